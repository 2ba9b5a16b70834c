#include "Platform/Core/ManualClock.h"
#include "Platform/Core/Thread.h"

#include <gmock/gmock.h>

using namespace platform;
using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(Clock, TickIsTheMonotonicClockThatOtherBinariesRead) {
    const auto monotonic = [] { return Tick(std::chrono::steady_clock::now().time_since_epoch() / 1ms); };
    const Tick before = monotonic();
    const Tick tick = TickCount();
    EXPECT_LE(Tick(tick - before), Tick(monotonic() - before));
}

TEST(Event, StaysSetUntilReset) {
    Event event;
    EXPECT_FALSE(event.Wait(1ms));
    Thread setter;
    ASSERT_TRUE(setter.Start([&] { event.Set(); }));
    EXPECT_TRUE(event.Wait());
    EXPECT_TRUE(event.Wait(0ms));
    event.Reset();
    EXPECT_FALSE(event.Wait(0ms));
}

TEST(ManualClock, StopsAtEveryDeadlineAcrossTheWrapOfTheTick) {
    ManualClock clock{0xFFFF'FFF0};
    Event stop;
    std::vector<Tick> passes;
    Thread poller;
    poller.Start([&] {
        while (!stop.Wait(20s))
            passes.push_back(TickCount());
    });

    clock.Advance(59'999ms);
    EXPECT_THAT(passes, ElementsAre(19'984, 39'984));
    stop.Set();
    poller.Join();
    EXPECT_EQ(TickCount(), 59'983u);
}

TEST(ManualClock, JoiningASleeperMovesTheClockAndTheCalendar) {
    ManualClock clock{0};
    clock.SetLocalTime({2015, 2, 28, 23, 59, 58});
    Thread sleeper;
    sleeper.Start([] { Sleep(3s); });
    sleeper.Join();
    EXPECT_EQ(TickCount(), 3000u);
    EXPECT_EQ(CurrentLocalTime(), (LocalTime{2015, 3, 1, 0, 0, 1, 1}));
}
