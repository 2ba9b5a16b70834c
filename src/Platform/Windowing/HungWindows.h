#pragma once

#include "Platform/Windowing/Messages.h"

#include <cstddef>
#include <deque>
#include <map>
#include <vector>

namespace platform {

/// The windows of other programs that have let a send go unanswered, so that a program that hangs costs
/// the sender one wait and not one for each send. Until such a window answers again, it is sent to
/// without waiting, and the send gives 0 at once, as one that is turned away does. An answer to any of
/// the latest sends made to it since, however late, shows that it answers again. A window that is
/// destroyed is forgotten: the window system may give its id to a new one. For one thread.
class HungWindows {
public:
    /// Hands the message over with `deliver`, which is false when the window has gone, then waits for
    /// the answer to `serial` with `await`, which gives nothing when none came in time; a window that
    /// is hung is not waited for. `await` may send again.
    template <typename Deliver, typename Await>
    std::optional<std::int32_t> Send(WindowId window, std::uint32_t serial, Deliver deliver, Await await) {
        if (IsHung(window))
            Expect(window, serial);
        // The window may be destroyed while the message is handed over, as well as while it is answered.
        const std::size_t wait = m_waits.size();
        m_waits.push_back({window});
        const bool delivered = deliver();
        // An answer that came late may have arrived while the message was handed over.
        const bool awaited = delivered && !IsHung(window);
        const std::optional<std::int32_t> answer = awaited ? await() : std::nullopt;
        const bool gone = m_waits[wait].gone;
        m_waits.pop_back();
        if (!delivered) {
            m_awaited.erase(window);
            return std::nullopt;
        }
        if (!awaited)
            return 0;
        if (!answer && !gone)
            Expect(window, serial);
        return answer;
    }

    /// An answer came to the send with that serial.
    void Answered(std::uint32_t serial);
    /// The window has been destroyed.
    void Forget(WindowId window);

    std::size_t HungCount() const { return m_awaited.size(); }

private:
    /// A program that wakes answers all that it was sent, so the latest sends are enough to hear it.
    static constexpr std::size_t kSendsKept = 16;
    /// Windows come and go, and one forgotten costs at most one more wait.
    static constexpr std::size_t kWindowsKept = 64;

    /// A send that waits for its answer.
    struct Wait {
        WindowId window;
        bool gone = false; ///< the window was destroyed meanwhile, so its silence says nothing
    };

    bool IsHung(WindowId window) const { return m_awaited.contains(window); }
    void Expect(WindowId window, std::uint32_t serial);

    std::map<WindowId, std::deque<std::uint32_t>> m_awaited; ///< of each hung window, the sends since
    std::vector<Wait> m_waits; ///< the innermost last, as a send may be made while another waits
};

} // namespace platform
