#pragma once

#include "Platform/Core/Thread.h"

/// Base of every worker thread: the derived class supplies the body, the owner starts and stops it.
///
/// A derived class stops the thread in its own destructor, before its members go away. Stop waits for
/// the body, so the body must never wait for its owner.
class CWorkerThread {
public:
    CWorkerThread() = default;
    CWorkerThread(const CWorkerThread&) = delete;
    CWorkerThread& operator=(const CWorkerThread&) = delete;
    virtual ~CWorkerThread() { Stop(); }

    /// False when the thread already runs or cannot be created. The argument is not used.
    bool Start(void* unused = nullptr);

    /// Asks the body to end and waits until it has. False when no Start has come since the last Stop;
    /// after a Start that could not make its thread, true at once.
    bool Stop();

    /// For the owner: true until the body has returned.
    bool IsRunning() const { return m_thread.IsRunning(); }

    /// For the body, to test on every pass.
    bool IsStopRequested() const { return IsStopEventSet(); }

    /// For the body: a pause that Stop cuts short. True when it did.
    bool WaitForStop(platform::Milliseconds timeout) { return m_stopEvent.Wait(timeout); }

    /// The body's result, or -1 without a worker.
    static int ThreadEntry(CWorkerThread* worker) { return worker ? worker->Run() : -1; }

protected:
    virtual int Run() = 0;

    bool IsStopEventSet() const { return m_stopEvent.IsSet(); }

private:
    platform::Event m_stopEvent;
    platform::Thread m_thread;
    bool m_armed = false; ///< the stop event is ours, from a Start until the next Stop
};
