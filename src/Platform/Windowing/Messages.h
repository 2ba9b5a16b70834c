#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace platform {

class Backend;

using WindowId = std::uint32_t;

inline constexpr WindowId kNoWindow = 0;

using MessageId = std::uint32_t;

inline constexpr MessageId WM_CLOSE = 0x10;
inline constexpr MessageId WM_COPYDATA = 0x4A; ///< carries its code in lParam
inline constexpr MessageId WM_KEYDOWN = 0x100;
inline constexpr MessageId WM_KEYUP = 0x101;

/// Only numbers, since another program may have sent it.
struct Message {
    MessageId id = 0;
    std::int32_t wParam = 0;
    std::int32_t lParam = 0;

    bool operator==(const Message&) const = default;
};

/// The number, from 0xC000 up, that stands for a name within this process.
MessageId RegisterMessage(std::u16string_view name);

/// A top-level window of any program that takes part in the exchange of messages. It may be gone by
/// the time it is used; nothing happens then. For the UI thread only.
class TopLevelWindow {
public:
    explicit TopLevelWindow(WindowId id) : m_id(id) {}

    /// Of those with that title, the one in front.
    static std::optional<TopLevelWindow> Find(std::u16string_view title);

    /// Visits the windows until `visit` returns false.
    static void Enumerate(const std::function<bool(TopLevelWindow)>& visit);

    /// Posts to every one of them, our own included.
    static void Broadcast(const Message& message);

    std::optional<int> ProcessId() const;
    void Show() const;
    void BringToFront() const;

    void Post(const Message& message) const;

    /// The receiver's answer; nothing when none came within 500 ms. While it waits, what other programs
    /// send to our windows is handled and answered. Once a receiver has let a send go unanswered, it is
    /// not waited for until it answers again, late or not, and this gives 0 at once.
    std::optional<std::int32_t> Send(const Message& message) const;

private:
    static Backend& System();

    WindowId m_id;
};

} // namespace platform
