#include "CECommonFiles/Thread/WorkerThread.h"

#include <utility>

bool CWorkerThread::Start(void* /*unused*/) {
    if (IsRunning())
        return false;
    m_stopEvent.Reset();
    m_armed = true;
    return m_thread.Start([this] { ThreadEntry(this); });
}

bool CWorkerThread::Stop() {
    if (!std::exchange(m_armed, false))
        return false;
    m_stopEvent.Set();
    m_thread.Join();
    m_stopEvent.Reset();
    return true;
}
