#include "Corvane/LinkWorkQueue.h"

#include "Platform/Windowing/MessageLoop.h"

void CLinkWorkQueue::Post(Work work) {
    {
        const std::lock_guard lock{m_mutex};
        if (m_waiting.size() == kCapacity)
            return;
        m_waiting.push_back(std::move(work));
        if (m_waiting.size() > 1)
            return; // The UI thread knows already.
    }
    WakeUiThread();
}

void CLinkWorkQueue::Resume() {
    m_paused = false;
    WakeUiThread();
}

void CLinkWorkQueue::Clear() {
    m_paused = false;
    const std::lock_guard lock{m_mutex};
    m_waiting.clear();
}

void CLinkWorkQueue::WakeUiThread() {
    platform::MessageLoop::Current().Post([self = std::weak_ptr{m_self}] {
        if (const auto queue = self.lock())
            (*queue)->RunNext();
    });
}

// One piece for each wake-up, so that a long queue does not keep other programs' messages waiting.
void CLinkWorkQueue::RunNext() {
    std::unique_lock lock{m_mutex};
    if (m_paused || m_waiting.empty())
        return;
    const Work work = std::move(m_waiting.front());
    m_waiting.pop_front();
    const bool more = !m_waiting.empty();
    lock.unlock();

    work();
    if (more)
        WakeUiThread();
}
