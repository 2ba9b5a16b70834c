#include "Platform/Core/ManualClock.h"

#include "Platform/Core/Debug.h"

#include <algorithm>

namespace platform {
namespace {

constexpr Milliseconds kForever = Milliseconds::max();

std::atomic<ManualClock*> g_current = nullptr;
thread_local bool t_isDriven = false;

} // namespace

struct ManualClock::Sleeper {
    const Event& event;
    Milliseconds since;
    Milliseconds deadline;
    std::condition_variable wake{};

    bool IsDue(Milliseconds now) const { return event.IsSet() || deadline <= now; }
};

ManualClock::ManualClock(Tick start) : m_now(start) {
    DEBUGCHK(g_current.exchange(this) == nullptr);
}

ManualClock::~ManualClock() {
    const std::lock_guard lock{m_mutex};
    DEBUGCHK(m_running == 0 && m_sleepers.empty());
    g_current = nullptr;
}

void ManualClock::Settle() {
    Lock lock{m_mutex};
    Settle(lock);
}

void ManualClock::Advance(Milliseconds duration, Milliseconds grain) {
    const Event never;
    Lock lock{m_mutex};
    Drive(lock, never, m_now + duration, grain);
}

void ManualClock::SetLocalTime(const LocalTime& time) {
    std::tm local{};
    local.tm_year = time.year - 1900;
    local.tm_mon = time.month - 1;
    local.tm_mday = time.day;
    local.tm_hour = time.hour;
    local.tm_min = time.minute;
    local.tm_sec = time.second;
    local.tm_isdst = -1;
    const std::lock_guard lock{m_mutex};
    m_calendarOffset = std::chrono::seconds{std::mktime(&local)} - m_now;
}

ManualClock* ManualClock::Current() {
    return g_current;
}

Tick ManualClock::Now() {
    const std::lock_guard lock{m_mutex};
    return static_cast<Tick>(m_now.count());
}

std::time_t ManualClock::CalendarTime() {
    const std::lock_guard lock{m_mutex};
    return static_cast<std::time_t>((m_now + m_calendarOffset) / std::chrono::seconds{1});
}

void ManualClock::Wait(const Event& event, std::optional<Milliseconds> timeout) {
    Lock lock{m_mutex};
    const Milliseconds deadline = timeout ? m_now + *timeout : kForever;
    if (!t_isDriven) {
        Drive(lock, event, deadline, Milliseconds{1});
        return;
    }

    Sleeper sleeper{event, m_now, deadline};
    m_sleepers.push_back(&sleeper);
    --m_running;
    m_activity.notify_all();
    sleeper.wake.wait(lock, [&] { return sleeper.IsDue(m_now); });
    ++m_running;
    std::erase(m_sleepers, &sleeper);
}

void ManualClock::OnEventSet() {
    const std::lock_guard lock{m_mutex};
    WakeDueSleepers();
    m_activity.notify_all();
}

void ManualClock::OnThreadCreated() {
    const std::lock_guard lock{m_mutex};
    ++m_running;
}

void ManualClock::OnThreadEntered() {
    t_isDriven = true;
}

void ManualClock::OnThreadGone() {
    const std::lock_guard lock{m_mutex};
    --m_running;
    m_activity.notify_all();
}

void ManualClock::Drive(Lock& lock, const Event& event, Milliseconds end, Milliseconds grain) {
    for (Settle(lock); !event.IsSet() && m_now < end; Settle(lock)) {
        Milliseconds next = end;
        for (const Sleeper* sleeper : m_sleepers)
            next = std::min(next, std::max(sleeper->deadline, sleeper->since + grain));
        if (next == kForever) {
            m_activity.wait(lock); // Only a thread outside this clock can help now.
            continue;
        }
        m_now = next;
        WakeDueSleepers();
    }
}

void ManualClock::Settle(Lock& lock) {
    const auto isDue = [this](const Sleeper* sleeper) { return sleeper->IsDue(m_now); };
    m_activity.wait(lock, [&] { return m_running == 0 && std::ranges::none_of(m_sleepers, isDue); });
}

void ManualClock::WakeDueSleepers() {
    for (Sleeper* sleeper : m_sleepers)
        if (sleeper->IsDue(m_now))
            sleeper->wake.notify_one();
}

} // namespace platform
