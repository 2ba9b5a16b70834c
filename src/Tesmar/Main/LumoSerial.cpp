#include "Tesmar/Main/LumoSerial.h"

#include "CECommonFiles/Serial/FramedWrite.h"
#include "Platform/Core/Debug.h"
#include "Tesmar/Include/TesmarValidators.h"
#include "Tesmar/Main/LinkMessageId.h"

#include <algorithm>
#include <bit>
#include <utility>

using namespace std::chrono_literals;

static_assert(std::endian::native == std::endian::little,
              "the identification block is sent as it lies in memory");

namespace {

constexpr auto kSettleAfterOpen = 200ms;
constexpr auto kIdentPeriod = 5000ms;

constexpr auto kBurstLeadIn = 1000ms;
constexpr auto kBurstSpacing = 100ms;

/// One send of the start-up burst, and the pause before it.
struct BurstSend {
    platform::Milliseconds pause;
    bool (CLumoSerial::*send)();
};

constexpr BurstSend kStartUpBurst[] = {
    {0ms, &CLumoSerial::SendIdent}, // as soon as the port has settled
    {kBurstLeadIn, &CLumoSerial::SendIdent},  {0ms, &CLumoSerial::SendStatusRequest},
    {kBurstSpacing, &CLumoSerial::SendIdent}, {0ms, &CLumoSerial::SendStatusRequest},
    {kBurstSpacing, &CLumoSerial::SendIdent}, {0ms, &CLumoSerial::SendStatusRequest},
    {kBurstSpacing, &CLumoSerial::SendIdent}, {0ms, &CLumoSerial::SendStatusRequest},
};

constexpr std::size_t kReadSize = 2048;

} // namespace

CLumoSerial::CLumoSerial() : CAsync(true) {}

CLumoSerial::~CLumoSerial() {
    Stop();
}

CLumoSerial::Settings CLumoSerial::ExchangeSettings(const Settings& settings) {
    const std::lock_guard lock{m_settingsMutex};
    return std::exchange(m_settings, settings);
}

CLumoSerial::Settings CLumoSerial::CurrentSettings() {
    const std::lock_guard lock{m_settingsMutex};
    return m_settings;
}

int CLumoSerial::Run() {
    platform::SetCurrentThreadPriority(platform::kNormalThreadPriority);
    platform::Trace(u"RQ Cantor serial is started.\r\n");
    m_burstWorker.SetListener(this);
    PollPort(*this, *this);
    // A stop that comes before the first pass leaves open the port that TestPort kept for the thread.
    ClosePort();
    platform::Trace(u"RQ Cantor serial is stopped.\r\n");
    return 1;
}

bool CLumoSerial::TestPort(int port, int baud, std::u16string& failure) {
    const std::u16string name = PortName(port);
    // The running link's port is its own; another one is only tried, and the link goes on as it was.
    if (IsRunning())
        return CSerial{}.Open8N1(name, baud, &failure) == platform::kSuccess;
    return OpenPort(name, baud, &failure) == platform::kSuccess;
}

bool CLumoSerial::StartLink(int port, int baud, const IdentBlock& ident) {
    // A link that runs already goes on with its own port, rate and identification.
    if (IsRunning())
        return false;
    const Settings before = ExchangeSettings({.port = port, .baud = baud, .ident = ident});
    if (Start())
        return true;
    ExchangeSettings(before);
    ClosePort();
    return false;
}

bool CLumoSerial::OpenToPoll() {
    // The port that TestPort opened is ours already.
    if (IsOpen())
        return true;
    const Settings settings = CurrentSettings();
    const std::u16string name = PortName(settings.port);
    return CheckPort(name) == kPortAvailable && OpenPort(name, settings.baud) == platform::kSuccess;
}

platform::ErrorCode CLumoSerial::OpenPort(std::u16string_view name, int baud, std::u16string* failure) {
    const std::lock_guard lock{m_sendMutex};
    m_openName = name;
    m_openedAt = platform::TickCount();
    m_lossNoted = false;
    return Open8N1(name, baud, failure);
}

void CLumoSerial::ClosePort() {
    const std::lock_guard lock{m_sendMutex};
    Close();
}

// Both the burst and the identification count from the opening, which may have come before the thread.
void CLumoSerial::OnOpened() {
    m_lastIdent = m_openedAt;
    const platform::Milliseconds settling{platform::TickCount() - m_openedAt};
    // Waits on the stop, so that a client that closes the link at once is not held up.
    if (!WaitForStop(std::max(kSettleAfterOpen - settling, platform::Milliseconds{0})))
        m_burstWorker.Start();
}

void CLumoSerial::Poll() {
    ReceiveAndDispatch();
    if (platform::Milliseconds{platform::TickCount() - m_lastIdent} >= kIdentPeriod) {
        SendIdent();
        m_lastIdent = platform::TickCount();
    }
}

// The start-up burst. It has a thread to itself so that the module's answers are read while it waits.
// The link stops it before closing the port, and what is left of it would go nowhere.
void CLumoSerial::OnWorkerRun() {
    for (const auto& [pause, send] : kStartUpBurst) {
        if (m_burstWorker.WaitForStop(pause))
            return;
        (this->*send)();
    }
}

void CLumoSerial::ReceiveAndDispatch() {
    std::array<std::uint8_t, kReadSize> buffer;
    std::size_t count = 0;
    const ErrorCode result = Read(buffer, &count);
    if (result == platform::kSuccess)
        Deframe(std::span{buffer}.first(count));
    else if (platform::IsDeviceLost(result))
        NoteLoss(u"reading");
}

void CLumoSerial::Deframe(std::span<const std::uint8_t> received) {
    DecodeFrames(
        *this, received, [this](std::span<const std::uint8_t> frame) { DispatchFrame(frame); },
        [](AsyncRxResult) {});
}

bool CLumoSerial::DispatchFrame(std::span<const std::uint8_t> frame) {
    ILinkMessageListener* listener = m_listener;
    if (listener != nullptr && frame.size() >= kMessageIdSize)
        listener->OnMessage(LittleEndianAt(frame, 0), frame.subspan(kMessageIdSize));
    return true;
}

bool CLumoSerial::Send(std::span<const std::uint8_t> payload) {
    DEBUGCHK(!payload.empty());
    const std::lock_guard lock{m_sendMutex};
    // A send that waited here for a write on a stalled line would stall in turn: once the link is closing,
    // the write under way is the last one.
    if (IsStopRequested())
        return false;
    const ErrorCode result = WriteFrame(*this, *this, payload);
    // A write that times out has a line that is still there, only held up.
    if (platform::IsDeviceLost(result))
        NoteLoss(u"writing");
    return result == platform::kSuccess;
}

void CLumoSerial::NoteLoss(std::u16string_view operation) {
    if (!m_lossNoted.exchange(true))
        platform::Trace(u"RQ Cantor serial : lost %s, %s failed; it is not opened again.\r\n",
                        DescribePort(m_openName), operation);
}

bool CLumoSerial::SendIdent() {
    IdentBlock ident = CurrentSettings().ident;
    ident.messageId = LINK_MSG_IDENT;
    const auto payload = std::bit_cast<std::array<std::uint8_t, sizeof ident>>(ident);
    return IsValidIdentBlock(payload.data()) && Send(payload);
}

bool CLumoSerial::SendStatusRequest() {
    return Send(std::bit_cast<std::array<std::uint8_t, kMessageIdSize>>(LINK_MSG_STATUS_REQUEST));
}
