#include "Platform/Core/Clock.h"

#include "Platform/Core/ManualClock.h"

#include <ctime>

namespace platform {

Tick TickCount() {
    if (ManualClock* manual = ManualClock::Current())
        return manual->Now();
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<Tick>(now.tv_sec) * 1000 + static_cast<Tick>(now.tv_nsec / 1'000'000);
}

void Sleep(Milliseconds duration) {
    Event never;
    never.Wait(duration);
}

LocalTime CurrentLocalTime() {
    ManualClock* manual = ManualClock::Current();
    const std::time_t now = manual ? manual->CalendarTime() : std::time(nullptr);
    tzset(); // The navigation program may have changed the time zone since the last call.
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,    local.tm_hour,
            local.tm_min,         local.tm_sec,     local.tm_wday + 1};
}

void Event::Set() {
    {
        const std::lock_guard lock{m_mutex};
        m_set = true;
        m_changed.notify_all();
    }
    if (ManualClock* manual = ManualClock::Current())
        manual->OnEventSet();
}

bool Event::Wait(std::optional<Milliseconds> timeout) {
    ManualClock* manual = ManualClock::Current();
    if (manual)
        manual->Wait(*this, timeout);

    // Taking the lock also lets Set finish, so that the caller is free to destroy the event.
    std::unique_lock lock{m_mutex};
    const auto isSet = [this] { return IsSet(); };
    if (manual)
        return isSet();
    if (timeout)
        return m_changed.wait_for(lock, *timeout, isSet);
    m_changed.wait(lock, isSet);
    return true;
}

} // namespace platform
