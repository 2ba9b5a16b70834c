#include "Support/InProcessLink.h"

#include "Tesmar/Main/VehicleRecords.h"

InProcessLink::InProcessLink(const TesmarCallbackTable* table, void* context) {
    g_decoderStates = {};
    g_records = {};
    m_handler.RegisterCallbacks(table, context);
    m_decoder.SetStateHandler(&m_handler);
    m_serial.SetListener(&m_decoder);
}

std::vector<std::uint8_t> InProcessLink::Frame(std::span<const std::uint8_t> payload) {
    std::vector<std::uint8_t> wire;
    const auto put = [&wire](std::uint8_t byte) {
        if (byte == 0x7D || byte == 0x7E) {
            wire.push_back(0x7D);
            byte ^= 0x20;
        }
        wire.push_back(byte);
    };

    // RFC 1662's check sequence, a bit at a time.
    unsigned fcs = 0xFFFF;
    for (const std::uint8_t byte : payload) {
        put(byte);
        fcs ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            fcs = (fcs >> 1) ^ ((fcs & 1) * 0x8408);
    }
    put(static_cast<std::uint8_t>(~fcs));
    put(static_cast<std::uint8_t>(~fcs >> 8));
    wire.push_back(0x7E);
    return wire;
}
