#include "Corvane/LinkWorkQueue.h"

#include "Platform/Core/Debug.h"
#include "Platform/Windowing/MessageLoop.h"

#include <algorithm>
#include <utility>

void CLinkWorkQueue::Post(Kind kind, Work work) {
    bool startsCoalescing = false;
    bool wake = false;
    {
        const std::lock_guard lock{m_mutex};
        if (m_waiting.size() >= (kind.event ? kEventCapacity : kCapacity)) {
            const auto older = std::find_if(m_waiting.begin() + kCapacity, m_waiting.end(),
                                            [&](const Piece& piece) { return piece.kind == kind; });
            if (older != m_waiting.end())
                m_waiting.erase(older);
        }
        if (m_waiting.size() >= kCapacity)
            startsCoalescing = !std::exchange(m_coalescing, true);
        m_waiting.push_back({kind, std::move(work)});
        wake = m_waiting.size() == 1; // Otherwise the UI thread knows already.
    }
    if (startsCoalescing)
        platform::Trace(u"The screen is %d records behind the link, and skips to the latest of each.\r\n",
                        static_cast<int>(kCapacity));
    if (wake)
        WakeUiThread();
}

void CLinkWorkQueue::Resume() {
    m_paused = false;
    WakeUiThread();
}

void CLinkWorkQueue::RunWaiting(platform::Tick deadline) {
    bool more = false;
    while (static_cast<std::int32_t>(deadline - platform::TickCount()) >= 0 && RunFirst(more)) {
    }
}

std::size_t CLinkWorkQueue::Drop() {
    const std::lock_guard lock{m_mutex};
    const std::size_t dropped = m_waiting.size();
    m_waiting.clear();
    m_coalescing = false;
    m_paused = false;
    return dropped;
}

void CLinkWorkQueue::WakeUiThread() {
    platform::MessageLoop::Current().Post([self = std::weak_ptr{m_self}] {
        if (const auto queue = self.lock())
            (*queue)->RunNext();
    });
}

// One piece for each wake-up, so that a long queue does not keep other programs' messages waiting.
void CLinkWorkQueue::RunNext() {
    bool more = false;
    if (RunFirst(more) && more)
        WakeUiThread();
}

bool CLinkWorkQueue::RunFirst(bool& more) {
    std::unique_lock lock{m_mutex};
    if (m_paused || m_waiting.empty())
        return false;
    const Work work = std::move(m_waiting.front().work);
    m_waiting.pop_front();
    if (m_waiting.size() < kCapacity)
        m_coalescing = false;
    more = !m_waiting.empty();
    lock.unlock();

    work();
    return true;
}
