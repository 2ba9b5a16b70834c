#pragma once

#include "Platform/Core/Clock.h"

#include <functional>
#include <thread>

namespace platform {

/// A thread that is joined, at the latest, when it is destroyed.
class Thread {
public:
    Thread() = default;
    ~Thread() { Join(); }

    /// Joins the previous body, then runs this one. False when the system has no thread to give.
    bool Start(std::function<void()> body);
    void Join();

    /// True from Start until the body has returned.
    bool IsRunning() const { return m_thread.joinable() && !m_ended.IsSet(); }

private:
    std::thread m_thread;
    Event m_ended;
};

std::uint32_t CurrentThreadId();

/// Priorities run from 0, the most urgent, to 255.
inline constexpr int kNormalThreadPriority = 251;

/// Best effort: the system may refuse a more urgent priority than the normal one.
void SetCurrentThreadPriority(int priority);

} // namespace platform
