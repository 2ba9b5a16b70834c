#pragma once

#include "Platform/Core/Clock.h"

#include <ctime>
#include <vector>

namespace platform {

/// Takes the place of real time in this binary for as long as it lives, so that threaded code can be
/// tested in lock step.
///
/// A platform::Thread that sleeps or waits is parked until the clock reaches its deadline or its event
/// is set. Any other thread is a driver: when it sleeps, waits or joins, the clock moves on by itself.
/// Create the clock before the first platform::Thread starts and destroy it after the last has ended.
class ManualClock {
public:
    explicit ManualClock(Tick start = 1000);
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    /// Returns once every platform::Thread is parked with nothing due. Until the caller sets an event
    /// or moves the clock, it may then read and write those threads' data.
    void Settle();

    /// Moves the clock on, stopping at every deadline on the way to let the threads settle. A wait
    /// shorter than `grain` may be stretched to it, which makes a long advance past a fast poll cheap.
    void Advance(Milliseconds duration, Milliseconds grain = Milliseconds{1});

    /// Sets the calendar, which runs on with the clock. The day of the week follows from the date.
    void SetLocalTime(const LocalTime& time);

private:
    friend class Event;
    friend class Thread;
    friend Tick TickCount();
    friend LocalTime CurrentLocalTime();

    struct Sleeper;
    using Lock = std::unique_lock<std::mutex>;

    static ManualClock* Current();

    Tick Now();
    std::time_t CalendarTime();
    void Wait(const Event& event, std::optional<Milliseconds> timeout);
    void OnEventSet();
    void OnThreadCreated();
    static void OnThreadEntered();
    void OnThreadGone();

    void Drive(Lock& lock, const Event& event, Milliseconds end, Milliseconds grain);
    void Settle(Lock& lock);
    void WakeDueSleepers();

    std::mutex m_mutex;
    std::condition_variable m_activity;
    std::vector<Sleeper*> m_sleepers;
    int m_running = 0;
    Milliseconds m_now;
    Milliseconds m_calendarOffset{0};
};

} // namespace platform
