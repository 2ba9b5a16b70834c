#pragma once

#include "Platform/Windowing/Messages.h"

#include <cstddef>
#include <deque>
#include <map>

namespace platform {

/// The windows of other programs that have let a send go unanswered, so that a program that hangs costs
/// the sender one wait and not one for each send. Until such a window answers again, it is sent to
/// without waiting, and the send gives 0 at once, as one that is turned away does. An answer to any send
/// made to it since, however late, shows that it answers again. For one thread.
class HungWindows {
public:
    /// Hands the message over with `deliver`, which is false when the window has gone, then waits for
    /// the answer to `serial` with `await`, which gives nothing when none came in time; a window that
    /// is hung is not waited for.
    template <typename Deliver, typename Await>
    std::optional<std::int32_t> Send(WindowId window, std::uint32_t serial, Deliver deliver, Await await) {
        if (IsHung(window))
            Expect(window, serial);
        if (!deliver()) {
            m_awaited.erase(window);
            return std::nullopt;
        }
        // An answer that came late may have arrived while the message was handed over.
        if (IsHung(window))
            return 0;
        const std::optional<std::int32_t> answer = await();
        if (!answer)
            Expect(window, serial);
        return answer;
    }

    /// An answer came to the send with that serial.
    void Answered(std::uint32_t serial);

    std::size_t HungCount() const { return m_awaited.size(); }

private:
    /// A program that wakes answers all that it was sent, so the latest sends are enough to hear it.
    static constexpr std::size_t kSendsKept = 16;
    /// Windows come and go, and one forgotten costs at most one more wait.
    static constexpr std::size_t kWindowsKept = 64;

    bool IsHung(WindowId window) const { return m_awaited.contains(window); }
    void Expect(WindowId window, std::uint32_t serial);

    std::map<WindowId, std::deque<std::uint32_t>> m_awaited; ///< of each hung window, the sends since
};

} // namespace platform
