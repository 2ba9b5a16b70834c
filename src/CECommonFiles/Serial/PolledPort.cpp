#include "CECommonFiles/Serial/PolledPort.h"

namespace {

constexpr platform::Milliseconds kOpenRetryPeriod{1000};
constexpr platform::Milliseconds kPollPeriod{20};

} // namespace

void PollPort(CWorkerThread& thread, IPolledPort& port) {
    while (!thread.IsStopRequested()) {
        const bool opened = port.OpenToPoll();
        if (opened) {
            port.OnOpened();
            while (!thread.IsStopRequested()) {
                port.Poll();
                thread.WaitForStop(kPollPeriod);
            }
            port.OnPollingEnded();
        }
        port.CloseAfterPolling();
        if (opened)
            port.OnClosed();
        thread.WaitForStop(kOpenRetryPeriod);
    }
}
