#include "Platform/Core/Thread.h"

#include "Platform/Core/ManualClock.h"

#include <sys/resource.h>
#include <system_error>
#include <unistd.h>

namespace platform {

bool Thread::Start(std::function<void()> body) {
    Join();
    m_ended.Reset();

    ManualClock* manual = ManualClock::Current();
    if (manual)
        manual->OnThreadCreated();
    try {
        m_thread = std::thread{[this, manual, run = std::move(body)] {
            if (manual)
                ManualClock::OnThreadEntered();
            run();
            m_ended.Set();
            if (manual)
                manual->OnThreadGone();
        }};
    } catch (const std::system_error&) {
        if (manual)
            manual->OnThreadGone();
        return false;
    }
    return true;
}

void Thread::Join() {
    if (!m_thread.joinable())
        return;
    m_ended.Wait(); // Unlike the join itself, this wait is one that a manual clock can see.
    m_thread.join();
}

std::uint32_t CurrentThreadId() {
    return static_cast<std::uint32_t>(gettid());
}

void SetCurrentThreadPriority(int priority) {
    // The normal priority is the process's own; each step away from it is one step of niceness.
    const int normal = getpriority(PRIO_PROCESS, static_cast<id_t>(getpid()));
    setpriority(PRIO_PROCESS, CurrentThreadId(), normal + priority - kNormalThreadPriority);
}

} // namespace platform
