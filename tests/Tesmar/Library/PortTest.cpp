// Ports that are not there, taken, or pulled away.

#include "Tesmar/Library/LinkFixture.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <thread>

namespace {

using testing::HasSubstr;
using testing::Not;

/// Longer than a link thread takes to find a port that appears, open it and identify itself.
constexpr auto kLongerThanARetry = 1500ms;

std::chrono::microseconds CpuTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto time = [](const timeval& value) {
        return std::chrono::seconds{value.tv_sec} + std::chrono::microseconds{value.tv_usec};
    };
    return time(usage.ru_utime) + time(usage.ru_stime);
}

TEST_F(HalvernLink, AnAbsentPortFailsInitAndStartsNothing) {
    {
        const support::ScopedSetting absent{"VELT_COM3", line.Path() + "-absent"};
        EXPECT_EQ(Start(), TESMAR_ERROR_INIT);
    }
    // A link thread would find the port now.
    EXPECT_TRUE(line.Read(kLongerThanARetry).empty());
    StartAndAwaitOpen();
}

TEST_F(HalvernLink, ABusyPortFailsInitAndStartsNothing) {
    const int holder = open(line.Path().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(Start(), TESMAR_ERROR_INIT);
    close(holder);
    EXPECT_TRUE(line.Read(kLongerThanARetry).empty());
    StartAndAwaitOpen();
}

// The test sets the line up as the link thread will, so a rate that the tty refuses fails here, not on a
// thread that would try again every second.
TEST_F(HalvernLink, ARefusedRateFailsInitAndStartsNothing) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(halvern->Tesmar_Init(id, 3, 12345, &kClientIdent), TESMAR_ERROR_INIT);
    EXPECT_TRUE(line.Read(kLongerThanARetry).empty());
    const std::string trace = testing::internal::GetCapturedStderr();
    EXPECT_THAT(trace, HasSubstr("KX_LUMO_MAIN : Failed to open the port.\r\n"
                                 "KX_LUMO_MAIN : COM3: (" +
                                 line.Path() + ") cannot be set to 12345 baud.\r\n"));
    EXPECT_THAT(trace, Not(HasSubstr("RQ Cantor serial is started")));
    StartAndAwaitOpen();
}

TEST_F(HalvernLink, APulledPortLeavesTheLinkAliveAndIdle) {
    StartAndAwaitOpen();
    Write(kTwentyDegrees);
    ASSERT_TRUE(client.Await("OnAHUExternaltempInfo"));
    line.Unplug();

    const auto before = CpuTime();
    std::this_thread::sleep_for(1s);
    // Polling every 20 ms costs a few milliseconds a second; a loop that does not wait costs a hundred or
    // more.
    EXPECT_LT(CpuTime() - before, 50ms);
    EXPECT_EQ(halvern->Tesmar_SendPacket(id, kTwentyDegrees.data(), 3), TESMAR_ERROR_SEND);
    EXPECT_EQ(OutsideTemperature(), 20);
}

} // namespace
