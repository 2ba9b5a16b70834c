#include "Platform/Windowing/ForeignBound.h"

#include "Platform/Core/Debug.h"

#include <atomic>

namespace platform {
namespace {

std::atomic<bool> g_toldOfFlood = false;

} // namespace

bool ForeignBound::Admit(const BackendEvent& event) {
    DEBUGCHK(Counts(event));
    const Key key = KeyOf(event);
    if (m_waiting >= kBound && (m_waiting >= 2 * kBound || m_waitingOf.contains(key))) {
        if (!g_toldOfFlood.exchange(true))
            Trace(u"Messages from other programs come faster than they are served: beyond %d waiting, "
                  u"repeats are dropped and sent ones answered with 0\r\n",
                  kBound);
        return false;
    }
    ++m_waitingOf[key];
    ++m_waiting;
    return true;
}

void ForeignBound::Served(const BackendEvent& event) {
    const auto found = m_waitingOf.find(KeyOf(event));
    DEBUGCHK(found != m_waitingOf.end());
    if (--found->second == 0)
        m_waitingOf.erase(found);
    --m_waiting;
}

bool ForeignBound::TakeSent(std::deque<BackendEvent>& queue, const ServeSent& serve) {
    bool took = false;
    // What lies before `next` holds no send, and what `serve` does only takes sends out of the queue or adds
    // to its end; should it take out more, a send passed over waits for the loop.
    for (std::size_t next = 0; next < queue.size();) {
        if (queue[next].kind != BackendEvent::Kind::Sent) {
            ++next;
            continue;
        }
        const BackendEvent event = queue[next];
        queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(next));
        Served(event);
        serve(event);
        took = true;
    }
    return took;
}

} // namespace platform
