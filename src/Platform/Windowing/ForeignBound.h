#pragma once

#include "Platform/Windowing/Backend.h"

#include <cstddef>
#include <deque>
#include <map>
#include <tuple>

namespace platform {

/// Counts the messages that other programs have posted or sent to us and that wait in one queue, and
/// turns a flood away. Below the bound every message waits. Beyond it a message waits only when no
/// message posted (or sent, with an answer to the same window) alike, with the same id and parameters to
/// the same window, does; so a program
/// that repeats itself faster than we serve keeps the memory flat yet crowds out no other message, the
/// one that ends the program among them; and however many different messages come, no more than twice
/// the bound wait. The first message turned away in the program's life is traced. For one thread.
class ForeignBound {
public:
    static constexpr std::size_t kBound = 10'000;

    /// Posted and sent messages are counted; nothing else that the window system reports.
    static bool Counts(const BackendEvent& event) {
        return event.kind == BackendEvent::Kind::Posted || event.kind == BackendEvent::Kind::Sent;
    }

    /// Whether the message may wait. One that may is counted until Served is called for it; one sent
    /// that may not is to be answered at once.
    bool Admit(const BackendEvent& event);
    void Served(const BackendEvent& event);
    /// Takes the sent messages out of a queue that this counts, in order, and gives each to `serve`, which
    /// may change the queue. False when there were none.
    bool TakeSent(std::deque<BackendEvent>& queue, const ServeSent& serve);

private:
    using Key = std::tuple<BackendEvent::Kind, WindowId, MessageId, std::int32_t, std::int32_t, WindowId>;

    /// Whose the answer is counts too, so that one program's flood takes no other's send for a repeat.
    static Key KeyOf(const BackendEvent& event) {
        return {event.kind,           event.window,         event.message.id,
                event.message.wParam, event.message.lParam, event.replyWindow};
    }

    std::map<Key, std::size_t> m_waitingOf;
    std::size_t m_waiting = 0;
};

} // namespace platform
