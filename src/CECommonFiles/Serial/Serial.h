#pragma once

#include "Platform/Core/Clock.h"
#include "Platform/Core/SerialDevice.h"

#include <atomic>
#include <optional>

/// The state of a port.
using CDCB = platform::LineSettings;

/// A serial port. Every operation returns an error code, 0 for success, and keeps it as the last error.
///
/// One thread opens, configures and closes the port; one may read while another writes. There is no
/// overlapped I/O and no time-out for a single call: asking for either ends the process.
class CSerial {
public:
    using ErrorCode = platform::ErrorCode;
    using Parity = platform::Parity;
    using StopBits = platform::StopBits;
    using Handshake = platform::Handshake;
    using Timeout = std::optional<platform::Milliseconds>;
    struct Overlapped {};

    enum class ReadMode { NonBlocking, Blocking };
    enum PortStatus { kPortError = -1, kPortAvailable, kPortAbsent, kPortInUse };

    static constexpr Timeout kInfinite{};
    static constexpr std::size_t kQueueSize = 4096;

    virtual ~CSerial() = default;

    /// "COM<number>:"
    static std::u16string PortName(int number);
    /// For traces: the port's name and the tty behind it.
    static std::u16string DescribePort(std::u16string_view name);

    /// Opens the port and closes it again. When it cannot be opened, `failure` gets a line that names the
    /// port and gives the system's reason.
    static PortStatus CheckPort(std::u16string_view name, std::u16string* failure = nullptr);
    static PortStatus CheckPortNumber(int number, std::u16string* failure = nullptr);

    /// The port starts with non-blocking reads. The system chooses the queues' true sizes.
    ErrorCode Open(std::u16string_view name, std::size_t inQueue = kQueueSize,
                   std::size_t outQueue = kQueueSize, bool overlapped = false);
    /// Opens the port as both links use it: 8 data bits, no parity, one stop bit, non-blocking reads. A port
    /// that opens but refuses the settings is closed again. On failure `failure` gets a line that names the
    /// port and says what failed.
    ErrorCode Open8N1(std::u16string_view name, int baudRate, std::u16string* failure = nullptr);
    ErrorCode Close();
    bool IsOpen() const { return m_device.IsOpen(); }

    /// Also turns hardware handshaking off.
    ErrorCode Setup(int baudRate, int dataBits, Parity parity, StopBits stopBits);
    ErrorCode SetupHandshaking(Handshake mode);
    ErrorCode SetupReadTimeouts(ReadMode mode);
    ErrorCode SetMask(std::uint32_t mask);
    ErrorCode SetEventChar(char character, bool adjustMask = true);

    /// On failure these give -1, Unknown, or 0 for the mask and the character.
    int GetBaudrate();
    int GetDataBits();
    Parity GetParity();
    StopBits GetStopBits();
    Handshake GetHandshaking();
    std::uint32_t GetEventMask();
    char GetEventChar();

    ErrorCode Write(std::span<const std::uint8_t> bytes, std::size_t* written = nullptr,
                    const Overlapped* overlapped = nullptr, Timeout timeout = kInfinite);
    ErrorCode WriteString(std::string_view text, std::size_t* written = nullptr,
                          const Overlapped* overlapped = nullptr, Timeout timeout = kInfinite);
    ErrorCode Read(std::span<std::uint8_t> buffer, std::size_t* received = nullptr,
                   const Overlapped* overlapped = nullptr, Timeout timeout = kInfinite);
    ErrorCode WaitEvent(const Overlapped* overlapped = nullptr, Timeout timeout = kInfinite);
    ErrorCode PurgeRxTx();

    ErrorCode GetLastError() const { return m_lastError; }
    std::uint32_t GetLastEvent() const { return m_lastEvent; }

private:
    static std::u16string CannotBeOpened(std::u16string_view name, const platform::SerialDevice& device);
    static void CheckRequirements(const Overlapped* overlapped, Timeout timeout);

    ErrorCode Remember(ErrorCode result);
    std::optional<CDCB> ReadState();
    template <typename Change>
    ErrorCode ChangeState(Change change);

    std::atomic<ErrorCode> m_lastError = platform::kSuccess;
    platform::SerialDevice m_device;
    std::uint32_t m_lastEvent = 0;
    std::uint32_t m_eventMask = 0;
};
