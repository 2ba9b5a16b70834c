#include "CECommonFiles/Serial/NonblockSerialCE.h"

#include "Platform/Core/Debug.h"

#include <array>

namespace {

constexpr const char16_t* kZone = u"KX_NB_SERIAL_CE";

constexpr platform::Milliseconds kProbePeriod{1000};
constexpr platform::Milliseconds kPollPeriod{20};
constexpr platform::Tick kWatchdogPeriod = 5000;
constexpr int kMissesAllowed = 3;

} // namespace

void CNonblockSerialCE::SetPort(int port, int baudRate) {
    m_port = port;
    m_baudRate = baudRate;
}

bool CNonblockSerialCE::ReadAndDispatch() {
    std::array<std::uint8_t, kQueueSize> buffer;
    std::size_t count = 0;
    return Read(buffer, &count) == platform::kSuccess && count > 0 && OnReceive({buffer.data(), count});
}

int CNonblockSerialCE::Run() {
    platform::Trace(u"%s : Nonblock serial thread is started.\r\n", kZone);
    // A SetPort meanwhile waits for the next start.
    const std::u16string name = PortName(m_port);
    const int baudRate = m_baudRate;

    while (!IsStopRequested()) {
        if (CheckPort(name) == kPortAvailable && Open8N1(name, baudRate) == platform::kSuccess) {
            Notify(&INonblockSerialListener::OnConnected);
            PollUntilStopped();
            ClosePort();
            Notify(&INonblockSerialListener::OnDisconnected);
        } else {
            ClosePort(); // It may have opened and then refused the settings.
        }
        WaitForStop(kProbePeriod);
    }

    platform::Trace(u"%s : Nonblock serial thread is stopped.\r\n", kZone);
    return 0;
}

void CNonblockSerialCE::PollUntilStopped() {
    platform::Tick periodStart = platform::TickCount();
    int missesLeft = kMissesAllowed;

    while (!IsStopRequested()) {
        const bool sawData = ReadAndDispatch();
        if (sawData)
            missesLeft = kMissesAllowed;

        if (platform::TickCount() - periodStart > kWatchdogPeriod) {
            if (!sawData && --missesLeft < 0) {
                Notify(&INonblockSerialListener::OnNoData);
                missesLeft = kMissesAllowed;
            }
            Notify(&INonblockSerialListener::OnWatchdog);
            periodStart = platform::TickCount();
        }
        WaitForStop(kPollPeriod);
    }
}

void CNonblockSerialCE::Notify(void (INonblockSerialListener::*event)()) {
    if (m_listener)
        (m_listener->*event)();
}
