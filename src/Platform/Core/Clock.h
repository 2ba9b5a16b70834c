#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>

namespace platform {

using Milliseconds = std::chrono::milliseconds;

/// Milliseconds of the monotonic clock. It wraps after 49 days, so compare differences.
using Tick = std::uint32_t;

Tick TickCount();

void Sleep(Milliseconds duration);

struct LocalTime {
    int year = 1970;
    int month = 1; ///< 1..12
    int day = 1;   ///< 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfWeek = 5; ///< 1 is Sunday

    bool operator==(const LocalTime&) const = default;
};

LocalTime CurrentLocalTime();

/// A flag that threads can wait for. It stays set until it is reset.
class Event {
public:
    void Set();
    void Reset() { m_set = false; }
    bool IsSet() const { return m_set; }

    /// True when the event is set, false when the time ran out first.
    bool Wait(std::optional<Milliseconds> timeout = std::nullopt);

private:
    std::atomic<bool> m_set = false;
    std::mutex m_mutex;
    std::condition_variable m_changed;
};

} // namespace platform
