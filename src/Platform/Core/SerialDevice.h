#pragma once

#include "Platform/Core/Descriptor.h"

#include <atomic>
#include <cstdint>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>

namespace platform {

/// The outcome of an operation on a device.
using ErrorCode = std::int32_t;

inline constexpr ErrorCode kSuccess = 0;
inline constexpr ErrorCode kErrorNotFound = 2;
inline constexpr ErrorCode kErrorAccessDenied = 5; ///< Also: held by someone else.
inline constexpr ErrorCode kErrorNotOpen = 6;
inline constexpr ErrorCode kErrorDeviceFailure = 31;
inline constexpr ErrorCode kErrorAlreadyOpen = 1247;
inline constexpr ErrorCode kErrorTimeout = 1460;
inline constexpr ErrorCode kErrorInvalidArgument = static_cast<ErrorCode>(0x80070057);

/// Whether a read or a write failed because the device has gone (pulled, hung up), rather than because the
/// line is slow to take bytes (kErrorTimeout) or the call was refused.
constexpr bool IsDeviceLost(ErrorCode error) {
    return error == kErrorDeviceFailure || error == kErrorNotFound;
}

enum class Parity { Unknown = -1, None, Odd, Even, Mark, Space };
enum class StopBits { Unknown = -1, One = 0, Two = 2 };
enum class Handshake { Unknown = -1, Off, Hardware, Software };

struct LineSettings {
    int baudRate = 0;
    int dataBits = 8;
    Parity parity = Parity::None;
    bool checkParity = false;
    StopBits stopBits = StopBits::One;
    Handshake handshake = Handshake::Off;
    char eventChar = 0;
};

inline constexpr std::uint32_t kLineEventReceived = 0x01;
inline constexpr std::uint32_t kLineEventEventChar = 0x02;
inline constexpr std::uint32_t kLineEventBreak = 0x40;
inline constexpr std::uint32_t kLineEventError = 0x80;

/// The tty behind "COM<n>:": the setting VELT_COM<n>, or where it is unset or empty /dev/ttyS<n-1>.
/// Empty for any other name.
std::string SerialDevicePath(std::u16string_view name);

/// A tty in raw mode, locked against other users for as long as it is open.
///
/// One thread may open and close it while others read and write: they find it either open or closed.
/// Close waits for the operations under way, so a blocking read or a wait holds it off until it returns.
class SerialDevice {
public:
    ErrorCode Open(std::u16string_view name);
    void Close();
    bool IsOpen() const;

    /// Why the last Open failed, in the system's words; empty after one that succeeded.
    const std::string& OpenFailure() const { return m_openFailure; }

    ErrorCode GetSettings(LineSettings& settings) const;
    ErrorCode SetSettings(const LineSettings& settings);

    /// A blocking read fills its buffer; the other kind returns at once with what has arrived.
    ErrorCode SetBlockingReads(bool blocking);

    ErrorCode Read(std::span<std::uint8_t> buffer, std::size_t& count);

    /// Queues all the bytes, or fails with kErrorTimeout when the line takes none for a second: the line is
    /// still there, and may take bytes again.
    ErrorCode Write(std::span<const std::uint8_t> bytes, std::size_t& count);

    /// Waits for input, if the mask asks for it. A tty shows its event character and a break only as
    /// input, so they are reported as kLineEventReceived. The loss of the device always ends the wait.
    ErrorCode WaitEvent(std::uint32_t mask, std::uint32_t& events);

    /// Discards what is queued in both directions.
    ErrorCode Purge();

private:
    mutable std::shared_mutex m_lifetime;
    Descriptor m_tty;
    std::atomic<bool> m_blockingReads = false;
    std::string m_openFailure; ///< the opening thread's own
};

} // namespace platform
