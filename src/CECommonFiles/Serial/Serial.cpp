#include "CECommonFiles/Serial/Serial.h"

#include "Platform/Core/Debug.h"

#include <algorithm>

namespace {

constexpr int kHighestPortNumber = 256;
constexpr std::size_t kSmallestQueue = 16;
constexpr int kUnsupportedCallExitCode = 0x0FFFFFFF;

} // namespace

std::u16string CSerial::PortName(int number) {
    return platform::Format(u"COM%d:", number);
}

std::u16string CSerial::DescribePort(std::u16string_view name) {
    return platform::Format(u"%s (%s)", name, platform::FromUtf8(platform::SerialDevicePath(name)));
}

CSerial::PortStatus CSerial::CheckPort(std::u16string_view name, std::u16string* failure) {
    platform::SerialDevice device;
    const ErrorCode error = device.Open(name);
    if (error != platform::kSuccess && failure != nullptr)
        *failure = CannotBeOpened(name, device);
    switch (error) {
    case platform::kSuccess: return kPortAvailable;
    case platform::kErrorNotFound: return kPortAbsent;
    case platform::kErrorAccessDenied: return kPortInUse;
    default: return kPortError;
    }
}

CSerial::PortStatus CSerial::CheckPortNumber(int number, std::u16string* failure) {
    return CheckPort(PortName(std::min(number, kHighestPortNumber)), failure);
}

CSerial::ErrorCode CSerial::Open(std::u16string_view name, std::size_t inQueue, std::size_t outQueue,
                                 bool overlapped) {
    DEBUGCHK(!overlapped);
    DEBUGCHK((inQueue == 0 && outQueue == 0) || std::min(inQueue, outQueue) >= kSmallestQueue);

    if (const ErrorCode error = m_device.Open(name))
        return Remember(error);
    SetMask(platform::kLineEventBreak | platform::kLineEventError | platform::kLineEventReceived);
    return SetupReadTimeouts(ReadMode::NonBlocking);
}

CSerial::ErrorCode CSerial::Open8N1(std::u16string_view name, int baudRate, std::u16string* failure) {
    if (const ErrorCode error = Open(name)) {
        if (failure != nullptr)
            *failure = CannotBeOpened(name, m_device);
        return error;
    }
    if (const ErrorCode error = Setup(baudRate, 8, Parity::None, StopBits::One)) {
        if (failure != nullptr)
            *failure = platform::Format(u"%s cannot be set to %d baud", DescribePort(name), baudRate);
        m_device.Close();
        return error;
    }
    return platform::kSuccess;
}

CSerial::ErrorCode CSerial::Close() {
    m_device.Close();
    return Remember(platform::kSuccess);
}

template <typename Change>
CSerial::ErrorCode CSerial::ChangeState(Change change) {
    CDCB state;
    if (const ErrorCode error = m_device.GetSettings(state))
        return Remember(error);
    change(state);
    return Remember(m_device.SetSettings(state));
}

CSerial::ErrorCode CSerial::Setup(int baudRate, int dataBits, Parity parity, StopBits stopBits) {
    return ChangeState([&](CDCB& state) {
        state.baudRate = baudRate;
        state.dataBits = dataBits;
        state.parity = parity;
        state.checkParity = true;
        state.stopBits = stopBits;
        if (state.handshake == Handshake::Hardware)
            state.handshake = Handshake::Off;
    });
}

CSerial::ErrorCode CSerial::SetupHandshaking(Handshake mode) {
    if (IsOpen() && (mode < Handshake::Off || mode > Handshake::Software))
        return Remember(platform::kErrorInvalidArgument);
    return ChangeState([&](CDCB& state) { state.handshake = mode; });
}

CSerial::ErrorCode CSerial::SetupReadTimeouts(ReadMode mode) {
    if (IsOpen() && mode != ReadMode::NonBlocking && mode != ReadMode::Blocking)
        return Remember(platform::kErrorInvalidArgument);
    return Remember(m_device.SetBlockingReads(mode == ReadMode::Blocking));
}

CSerial::ErrorCode CSerial::SetMask(std::uint32_t mask) {
    if (!IsOpen())
        return Remember(platform::kErrorNotOpen);
    m_eventMask = mask;
    return Remember(platform::kSuccess);
}

CSerial::ErrorCode CSerial::SetEventChar(char character, bool adjustMask) {
    return ChangeState([&](CDCB& state) {
        state.eventChar = character;
        if (adjustMask)
            SetMask(m_eventMask | platform::kLineEventEventChar);
    });
}

std::optional<CDCB> CSerial::ReadState() {
    CDCB state;
    if (Remember(m_device.GetSettings(state)) != platform::kSuccess)
        return std::nullopt;
    return state;
}

int CSerial::GetBaudrate() {
    const auto state = ReadState();
    return state ? state->baudRate : -1;
}

int CSerial::GetDataBits() {
    const auto state = ReadState();
    return state ? state->dataBits : -1;
}

CSerial::Parity CSerial::GetParity() {
    const auto state = ReadState();
    if (!state)
        return Parity::Unknown;
    return state->checkParity ? state->parity : Parity::None;
}

CSerial::StopBits CSerial::GetStopBits() {
    const auto state = ReadState();
    return state ? state->stopBits : StopBits::Unknown;
}

CSerial::Handshake CSerial::GetHandshaking() {
    const auto state = ReadState();
    return state ? state->handshake : Handshake::Unknown;
}

std::uint32_t CSerial::GetEventMask() {
    return ReadState() ? m_eventMask : 0;
}

char CSerial::GetEventChar() {
    const auto state = ReadState();
    return state ? state->eventChar : '\0';
}

CSerial::ErrorCode CSerial::Write(std::span<const std::uint8_t> bytes, std::size_t* written,
                                  const Overlapped* overlapped, Timeout timeout) {
    CheckRequirements(overlapped, timeout);
    std::size_t unwanted = 0;
    return Remember(m_device.Write(bytes, written ? *written : unwanted));
}

CSerial::ErrorCode CSerial::WriteString(std::string_view text, std::size_t* written,
                                        const Overlapped* overlapped, Timeout timeout) {
    return Write({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, written, overlapped,
                 timeout);
}

CSerial::ErrorCode CSerial::Read(std::span<std::uint8_t> buffer, std::size_t* received,
                                 const Overlapped* overlapped, Timeout timeout) {
    CheckRequirements(overlapped, timeout);
    std::size_t unwanted = 0;
    return Remember(m_device.Read(buffer, received ? *received : unwanted));
}

CSerial::ErrorCode CSerial::WaitEvent(const Overlapped* overlapped, Timeout timeout) {
    CheckRequirements(overlapped, timeout);
    return Remember(m_device.WaitEvent(m_eventMask, m_lastEvent));
}

CSerial::ErrorCode CSerial::PurgeRxTx() {
    return Remember(m_device.Purge());
}

std::u16string CSerial::CannotBeOpened(std::u16string_view name, const platform::SerialDevice& device) {
    return platform::Format(u"%s cannot be opened: %s", DescribePort(name),
                            platform::FromUtf8(device.OpenFailure()));
}

void CSerial::CheckRequirements(const Overlapped* overlapped, Timeout timeout) {
    if (overlapped || timeout)
        platform::FatalAlert(
            u"Serial library",
            u"Overlapped I/O and time-outs are not supported, when overlapped I/O is disabled.",
            kUnsupportedCallExitCode);
}

CSerial::ErrorCode CSerial::Remember(ErrorCode result) {
    m_lastError = result;
    return result;
}
