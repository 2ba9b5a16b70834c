#pragma once

#include "ModuleSim/Framing.h"
#include "Tesmar/Main/LumoMain.h"

#include <cstdint>
#include <span>
#include <vector>

/// Halvern's receiving side without a port or a thread: the real framer, decoder and builders, run by the
/// caller. It starts from the state of a freshly loaded library, so use one at a time.
class InProcessLink {
public:
    explicit InProcessLink(const TesmarCallbackTable* table = nullptr, void* context = nullptr);

    /// Takes bytes as they would come from the line. The callbacks have run when it returns.
    void Feed(std::span<const std::uint8_t> wire) { m_serial.Deframe(wire); }

    /// Frames a message id and its data, and feeds the frame.
    void FeedPayload(std::span<const std::uint8_t> payload) { Feed(Frame(payload)); }

    /// A payload as it goes on the line, worked out without the product's codec.
    static std::vector<std::uint8_t> Frame(std::span<const std::uint8_t> payload) {
        return modulesim::Frame(payload);
    }

private:
    CLumoMain m_handler;
    CLumoDisplayDB m_decoder;
    CLumoSerial m_serial;
};
