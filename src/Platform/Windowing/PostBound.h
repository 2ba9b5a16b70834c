#pragma once

#include "Platform/Windowing/Messages.h"

#include <cstddef>
#include <map>
#include <tuple>

namespace platform {

/// Counts the messages that other programs have posted to us and that wait in one queue, and turns a
/// flood away. Below the bound every post waits. Beyond it a post waits only when no post of the same
/// message to the same window does, so that a program that repeats itself faster than we serve keeps
/// the memory flat yet crowds out no other message, the one that ends the program among them; and
/// however many different messages come, no more than twice the bound wait. The first post turned away
/// in the program's life is traced. For one thread.
class PostBound {
public:
    static constexpr std::size_t kBound = 10'000;

    /// Whether the post may wait. One that may is counted until Served is called for it.
    bool Admit(WindowId window, const Message& message);
    void Served(WindowId window, const Message& message);

private:
    using Key = std::tuple<WindowId, MessageId, std::int32_t, std::int32_t>;

    static Key KeyOf(WindowId window, const Message& message) {
        return {window, message.id, message.wParam, message.lParam};
    }

    std::map<Key, std::size_t> m_waitingOf;
    std::size_t m_waiting = 0;
};

} // namespace platform
