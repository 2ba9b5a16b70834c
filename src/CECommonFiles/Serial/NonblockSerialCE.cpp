#include "CECommonFiles/Serial/NonblockSerialCE.h"

#include "Platform/Core/Debug.h"

#include <array>

namespace {

constexpr const char16_t* kZone = u"KX_NB_SERIAL_CE";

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
    m_openName = PortName(m_port);
    m_openBaudRate = m_baudRate;
    m_missesLeft = kMissesAllowed;
    PollPort(*this, *this);
    platform::Trace(u"%s : Nonblock serial thread is stopped.\r\n", kZone);
    return 0;
}

// The port that OpenPort opened before the start is ours already.
bool CNonblockSerialCE::OpenToPoll() {
    return IsOpen() || (CheckPort(m_openName) == kPortAvailable &&
                        Open8N1(m_openName, m_openBaudRate) == platform::kSuccess);
}

void CNonblockSerialCE::OnOpened() {
    m_watchdogStart = platform::TickCount();
    Notify(&INonblockSerialListener::OnConnected);
}

void CNonblockSerialCE::Poll() {
    const bool sawData = ReadAndDispatch();
    if (sawData)
        m_missesLeft = kMissesAllowed;

    if (platform::TickCount() - m_watchdogStart > kWatchdogPeriod) {
        if (!sawData && --m_missesLeft < 0) {
            Notify(&INonblockSerialListener::OnNoData);
            m_missesLeft = kMissesAllowed;
        }
        Notify(&INonblockSerialListener::OnWatchdog);
        m_watchdogStart = platform::TickCount();
    }
}

void CNonblockSerialCE::OnClosed() {
    Notify(&INonblockSerialListener::OnDisconnected);
}

void CNonblockSerialCE::Notify(void (INonblockSerialListener::*event)()) {
    if (m_listener)
        (m_listener->*event)();
}
