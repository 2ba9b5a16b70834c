#include "Platform/Windowing/PostBound.h"

#include "Platform/Core/Debug.h"

#include <atomic>

namespace platform {
namespace {

std::atomic<bool> g_toldOfFlood = false;

} // namespace

bool PostBound::Admit(WindowId window, const Message& message) {
    const Key key = KeyOf(window, message);
    if (m_waiting >= kBound && (m_waiting >= 2 * kBound || m_waitingOf.contains(key))) {
        if (!g_toldOfFlood.exchange(true))
            Trace(u"Messages from other programs come faster than they are served: beyond %d waiting, "
                  u"repeats are dropped\r\n",
                  kBound);
        return false;
    }
    ++m_waitingOf[key];
    ++m_waiting;
    return true;
}

void PostBound::Served(WindowId window, const Message& message) {
    const auto found = m_waitingOf.find(KeyOf(window, message));
    DEBUGCHK(found != m_waitingOf.end());
    if (--found->second == 0)
        m_waitingOf.erase(found);
    --m_waiting;
}

} // namespace platform
