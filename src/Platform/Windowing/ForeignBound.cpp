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
    for (auto sent = queue.begin(); sent != queue.end();) {
        if (sent->kind != BackendEvent::Kind::Sent) {
            ++sent;
            continue;
        }
        const BackendEvent event = *sent;
        queue.erase(sent);
        Served(event);
        serve(event);
        took = true;
        sent = queue.begin(); // what `serve` did may have changed the queue
    }
    return took;
}

} // namespace platform
