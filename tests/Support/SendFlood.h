#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace support {

/// Another program that sends one message to a window again and again and never waits for an answer,
/// as a navigation program that has run away may. It runs on a thread of its own from construction
/// until Stop, and takes in the answers as they come, so that they pile up neither in it nor in the
/// server.
class SendFlood {
public:
    using Words = std::array<std::uint32_t, 3>; ///< message, wParam, lParam

    /// Throws when there is no server.
    SendFlood(const std::string& display, std::uint32_t receiver, const Words& message);
    ~SendFlood() { Stop(); }
    SendFlood(const SendFlood&) = delete;
    SendFlood& operator=(const SendFlood&) = delete;

    /// Returns once the server has passed on all that was sent.
    void Stop();

    std::uint64_t Sent() const { return m_sent; }
    std::uint64_t Answered() const { return m_answered; }

private:
    void Run(std::stop_token stop);

    std::string m_display;
    std::uint32_t m_receiver;
    Words m_message;
    std::atomic<std::uint64_t> m_sent = 0;
    std::atomic<std::uint64_t> m_answered = 0;
    std::jthread m_thread;
};

} // namespace support
