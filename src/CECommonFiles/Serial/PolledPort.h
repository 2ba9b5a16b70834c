#pragma once

#include "CECommonFiles/Thread/WorkerThread.h"

/// What a serial port that its own thread polls does at each step of PollPort. Called on that thread.
class IPolledPort {
public:
    /// Probes the port and opens it; true when it is open.
    virtual bool OpenToPoll() = 0;
    virtual void OnOpened() {}
    /// One pass: takes what has arrived, and does what is due.
    virtual void Poll() = 0;
    /// The stop has come; the port is still open.
    virtual void OnPollingEnded() {}
    /// After a failed opening too.
    virtual void CloseAfterPolling() = 0;
    /// The port that was open is closed.
    virtual void OnClosed() {}

protected:
    ~IPolledPort() = default;
};

/// The body of a polled port's thread: tries to open the port every second until it opens, then polls
/// it every 20 ms until the thread is asked to stop, and closes it. A port that is lost once it is open
/// is not opened again. Every wait is on the stop event, so a stop ends it at once.
void PollPort(CWorkerThread& thread, IPolledPort& port);
