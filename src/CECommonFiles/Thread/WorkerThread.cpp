#include "CECommonFiles/Thread/WorkerThread.h"

#include <utility>

bool CWorkerThread::Start() {
    if (IsRunning())
        return false;
    m_started = m_thread.Start([this] { ThreadEntry(this); });
    return m_started;
}

bool CWorkerThread::Stop() {
    if (!std::exchange(m_started, false))
        return false;
    m_stopEvent.Set();
    m_thread.Join();
    m_stopEvent.Reset();
    return true;
}
