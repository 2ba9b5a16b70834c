#include "Platform/Core/SerialDevice.h"

#include "Platform/Core/Text.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int kWriteStallMs = 1000;
constexpr int kForever = -1;

/// A setting and the terminal's code for it.
template <typename Value>
struct Coding {
    Value value;
    tcflag_t code;
};

constexpr Coding<int> kSpeeds[] = {{110, B110},       {300, B300},      {600, B600},       {1200, B1200},
                                   {2400, B2400},     {4800, B4800},    {9600, B9600},     {19200, B19200},
                                   {38400, B38400},   {57600, B57600},  {115200, B115200}, {230400, B230400},
                                   {460800, B460800}, {921600, B921600}};
constexpr Coding<int> kDataBits[] = {{5, CS5}, {6, CS6}, {7, CS7}, {8, CS8}};
constexpr Coding<StopBits> kStopBits[] = {{StopBits::One, 0}, {StopBits::Two, CSTOPB}};
constexpr tcflag_t kParityFlags = PARENB | PARODD | CMSPAR;
constexpr Coding<Parity> kParities[] = {{Parity::None, 0},
                                        {Parity::Odd, PARENB | PARODD},
                                        {Parity::Even, PARENB},
                                        {Parity::Mark, PARENB | PARODD | CMSPAR},
                                        {Parity::Space, PARENB | CMSPAR}};
constexpr tcflag_t kSoftwareFlow = IXON | IXOFF;

template <typename Value, std::size_t N>
std::optional<tcflag_t> Encode(const Coding<Value> (&table)[N], Value value) {
    const auto row = std::ranges::find(table, value, &Coding<Value>::value);
    return row != std::end(table) ? std::optional{row->code} : std::nullopt;
}

template <typename Value, std::size_t N>
Value Decode(const Coding<Value> (&table)[N], tcflag_t code, Value otherwise) {
    const auto row = std::ranges::find(table, code, &Coding<Value>::code);
    return row != std::end(table) ? row->value : otherwise;
}

void SetFlags(tcflag_t& flags, tcflag_t field, tcflag_t value) {
    flags = (flags & ~field) | value;
}

ErrorCode LastError() {
    switch (errno) {
    case ENOENT:
    case ENODEV:
    case ENXIO: return kErrorNotFound;
    case EACCES:
    case EBUSY:
    case EWOULDBLOCK: return kErrorAccessDenied;
    case EBADF: return kErrorNotOpen;
    case EINVAL: return kErrorInvalidArgument;
    default: return kErrorDeviceFailure;
    }
}

/// errno, after a failed step of an opening, in words that point at the cause.
std::string OpenFailureText() {
    switch (errno) {
    case EWOULDBLOCK: return "held by another program"; // by the lock, not by the system
    case ENOTTY: return "not a tty";
    default: return std::strerror(errno);
    }
}

ErrorCode Await(const Descriptor& tty, short events, int timeoutMs) {
    pollfd request{tty.Get(), events, 0};
    int ready = 0;
    do
        ready = poll(&request, 1, timeoutMs);
    while (ready < 0 && errno == EINTR);
    if (ready == 0)
        return kErrorTimeout;
    return ready < 0 || (request.revents & (POLLERR | POLLHUP | POLLNVAL)) ? kErrorDeviceFailure : kSuccess;
}

} // namespace

std::string SerialDevicePath(std::u16string_view name) {
    const int number = name.starts_with(u"COM") ? ParseLeadingInt(name.substr(3)) : -1;
    if (number < 0 || name != Format(u"COM%d:", number))
        return {};
    // Set but empty is unset, as a shell's "VELT_COM3=" means: it names no tty.
    if (const char* setting = std::getenv(("VELT_COM" + std::to_string(number)).c_str()); setting && *setting)
        return setting;
    return "/dev/ttyS" + std::to_string(number - 1);
}

ErrorCode SerialDevice::Open(std::u16string_view name) {
    const std::unique_lock lock{m_lifetime};
    if (m_tty) {
        m_openFailure = "open already";
        return kErrorAlreadyOpen;
    }

    const auto fail = [this] {
        m_openFailure = OpenFailureText();
        return LastError();
    };
    // Not as our controlling terminal, or pulling the device would send us SIGHUP.
    Descriptor tty{open(SerialDevicePath(name).c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    termios mode{};
    // flock, since TIOCEXCL does not stop root.
    if (!tty || flock(tty.Get(), LOCK_EX | LOCK_NB) != 0 || tcgetattr(tty.Get(), &mode) != 0)
        return fail();

    cfmakeraw(&mode);
    SetFlags(mode.c_iflag, kSoftwareFlow | IXANY, 0);
    SetFlags(mode.c_cflag, CRTSCTS | CLOCAL | CREAD, CLOCAL | CREAD);
    if (tcsetattr(tty.Get(), TCSANOW, &mode) != 0)
        return fail();
    m_openFailure.clear();
    m_tty = std::move(tty);
    m_blockingReads = false;
    return kSuccess;
}

void SerialDevice::Close() {
    const std::unique_lock lock{m_lifetime};
    m_tty = {};
}

bool SerialDevice::IsOpen() const {
    const std::shared_lock lock{m_lifetime};
    return static_cast<bool>(m_tty);
}

ErrorCode SerialDevice::GetSettings(LineSettings& settings) const {
    const std::shared_lock lock{m_lifetime};
    termios mode{};
    if (tcgetattr(m_tty.Get(), &mode) != 0)
        return LastError();

    const bool softwareFlow = (mode.c_iflag & kSoftwareFlow) == kSoftwareFlow;
    settings = {
        .baudRate = Decode(kSpeeds, cfgetospeed(&mode), 0),
        .dataBits = Decode(kDataBits, mode.c_cflag & CSIZE, 8),
        .parity = Decode(kParities, mode.c_cflag & kParityFlags, Parity::None),
        .checkParity = (mode.c_iflag & INPCK) != 0,
        .stopBits = Decode(kStopBits, mode.c_cflag & CSTOPB, StopBits::One),
        .handshake = (mode.c_cflag & CRTSCTS) ? Handshake::Hardware
                     : softwareFlow           ? Handshake::Software
                                              : Handshake::Off,
        .eventChar = static_cast<char>(mode.c_cc[VEOL]),
    };
    return kSuccess;
}

ErrorCode SerialDevice::SetSettings(const LineSettings& settings) {
    const std::shared_lock lock{m_lifetime};
    termios mode{};
    if (tcgetattr(m_tty.Get(), &mode) != 0)
        return LastError();

    const auto speed = Encode(kSpeeds, settings.baudRate);
    const auto dataBits = Encode(kDataBits, settings.dataBits);
    const auto parity = Encode(kParities, settings.parity);
    const auto stopBits = Encode(kStopBits, settings.stopBits);
    if (!speed || !dataBits || !parity || !stopBits)
        return kErrorInvalidArgument;

    const bool hardwareFlow = settings.handshake == Handshake::Hardware;
    cfsetspeed(&mode, *speed);
    SetFlags(mode.c_cflag, CSIZE | kParityFlags | CSTOPB, *dataBits | *parity | *stopBits);
    SetFlags(mode.c_cflag, CRTSCTS, hardwareFlow ? CRTSCTS : 0);
    SetFlags(mode.c_iflag, kSoftwareFlow, settings.handshake == Handshake::Software ? kSoftwareFlow : 0);
    SetFlags(mode.c_iflag, INPCK, settings.checkParity ? INPCK : 0);
    mode.c_cc[VEOL] = static_cast<cc_t>(settings.eventChar); // Raw mode has no other use for it.
    if (tcsetattr(m_tty.Get(), TCSANOW, &mode) != 0)
        return LastError();

    // Not every tty has these lines, so a refusal is no error.
    const int controlLines = TIOCM_DTR | TIOCM_RTS;
    ioctl(m_tty.Get(), hardwareFlow ? TIOCMBIS : TIOCMBIC, &controlLines);
    return kSuccess;
}

ErrorCode SerialDevice::SetBlockingReads(bool blocking) {
    if (!IsOpen())
        return kErrorNotOpen;
    m_blockingReads = blocking;
    return kSuccess;
}

ErrorCode SerialDevice::Read(std::span<std::uint8_t> buffer, std::size_t& count) {
    const std::shared_lock lock{m_lifetime};
    count = 0;
    if (!m_tty)
        return kErrorNotOpen;

    while (count < buffer.size()) {
        const ssize_t received = read(m_tty.Get(), &buffer[count], buffer.size() - count);
        if (received > 0)
            count += static_cast<std::size_t>(received);
        else if (received == 0) // Only a line that was hung up has an end.
            return kErrorDeviceFailure;
        else if (errno != EAGAIN && errno != EINTR)
            return LastError();

        if (!m_blockingReads || count == buffer.size())
            break;
        if (const ErrorCode error = Await(m_tty, POLLIN, kForever))
            return error;
    }
    return kSuccess;
}

ErrorCode SerialDevice::Write(std::span<const std::uint8_t> bytes, std::size_t& count) {
    const std::shared_lock lock{m_lifetime};
    count = 0;
    if (!m_tty)
        return kErrorNotOpen;

    while (count < bytes.size()) {
        const ssize_t sent = write(m_tty.Get(), &bytes[count], bytes.size() - count);
        if (sent > 0)
            count += static_cast<std::size_t>(sent);
        else if (sent < 0 && errno != EAGAIN && errno != EINTR)
            return LastError();
        else if (const ErrorCode error = Await(m_tty, POLLOUT, kWriteStallMs))
            return error;
    }
    return kSuccess;
}

ErrorCode SerialDevice::WaitEvent(std::uint32_t mask, std::uint32_t& events) {
    const std::shared_lock lock{m_lifetime};
    events = 0;
    if (!m_tty)
        return kErrorNotOpen;

    const bool wantsInput = (mask & (kLineEventReceived | kLineEventEventChar | kLineEventBreak)) != 0;
    const ErrorCode error = Await(m_tty, wantsInput ? POLLIN : 0, kForever);
    events = error == kSuccess ? kLineEventReceived : kLineEventError;
    return error;
}

ErrorCode SerialDevice::Purge() {
    const std::shared_lock lock{m_lifetime};
    return tcflush(m_tty.Get(), TCIOFLUSH) == 0 ? kSuccess : LastError();
}

} // namespace platform
