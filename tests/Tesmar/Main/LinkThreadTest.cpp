// The link thread and its start-up burst over a pseudo-terminal, in lock step with a manual clock.

#include "ModuleSim/PseudoTerminal.h"
#include "Platform/Core/ManualClock.h"
#include "Support/Sandbox.h"
#include "Tesmar/Main/Hex.h"
#include "Tesmar/Main/LumoMain.h"

#include <gmock/gmock.h>

#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr IdentBlock kIdent{
    .messageId = 0, .vendorIndex = 22, .number = 1, .vehicleIndex = 57, .param6 = 4, .param7 = 150};

const Bytes kIdentFrame = modulesim::Frame(Hex("09 10 16 01 39 00 04 96 00"));
const Bytes kStatusRequestFrame = modulesim::Frame(Hex("03 10"));
const Bytes kRequestPair = [] {
    Bytes pair = kIdentFrame;
    modulesim::Append(pair, kStatusRequestFrame);
    return pair;
}();

class LinkThread : public testing::Test {
protected:
    /// What the link has written by the time the clock has moved on. The line is given a moment of real time
    /// to carry it, so that a frame written early is seen early.
    Bytes After(platform::Milliseconds time) {
        clock.Advance(time);
        Bytes wire = line.Read(50ms);
        for (Bytes more = line.Read(50ms); !more.empty(); more = line.Read(50ms))
            modulesim::Append(wire, more);
        return wire;
    }

    bool Send(const Bytes& packet) { return link.SendPacket(packet.data(), static_cast<int>(packet.size())); }

    /// Holds the line, moves the clock on so that what comes due then stalls, closes the link meanwhile and
    /// lets the line go: what the link wrote. The pauses in real time only give each thread its turn.
    Bytes CloseOnAStalledLine(platform::Milliseconds time, platform::Milliseconds grain = 1ms) {
        line.Hold();
        const platform::Tick due = platform::TickCount() + static_cast<platform::Tick>(time.count());
        std::thread sends{[&] { clock.Advance(time, grain); }};
        while (platform::TickCount() != due)
            std::this_thread::yield();
        std::this_thread::sleep_for(200ms);
        std::thread close{[this] { link.Close(); }};
        std::this_thread::sleep_for(200ms);
        line.Resume();
        close.join();
        sends.join();
        return After(0ms);
    }

    inline static const Bytes kPacket = Hex("0A 10 02");

    platform::ManualClock clock;
    modulesim::PseudoTerminal line;
    support::ScopedSetting port{"VELT_COM3", line.Path()};
    CLumoMain link;
};

TEST_F(LinkThread, TheStartUpBurstAndTheIdentificationKeepTheirTimes) {
    ASSERT_TRUE(link.Open(3, 115200, &kIdent));
    EXPECT_EQ(After(199ms), Bytes{});
    EXPECT_EQ(After(1ms), kIdentFrame);
    EXPECT_EQ(After(999ms), Bytes{});
    EXPECT_EQ(After(1ms), kRequestPair);
    for (int request = 0; request < 3; ++request) {
        EXPECT_EQ(After(99ms), Bytes{}) << request;
        EXPECT_EQ(After(1ms), kRequestPair) << request;
    }
    // Every five seconds from the opening.
    EXPECT_EQ(After(3499ms), Bytes{});
    EXPECT_EQ(After(1ms), kIdentFrame);
}

// A client may close the link at any moment of its start-up; the waits end at the stop, so the clock need
// not move on for the close to return.
TEST_F(LinkThread, ClosingDuringTheStartUpTakesNoTime) {
    for (const platform::Milliseconds moment : {50ms, 300ms, 1000ms, 1250ms}) {
        SCOPED_TRACE(moment.count());
        ASSERT_TRUE(link.Open(3, 115200, &kIdent));
        clock.Advance(moment);
        const platform::Tick before = platform::TickCount();
        EXPECT_TRUE(link.Close());
        EXPECT_EQ(platform::TickCount() - before, 0U);
        After(0ms);
    }
}

// The first link holds the port from its test on, so a second one finds it taken however soon it comes, and
// starts nothing. Each round gives the first link's thread another chance to be late.
TEST_F(LinkThread, ASecondLinkFindsThePortTakenHoweverSoonItComes) {
    CLumoMain rival;
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(link.Open(3, 115200, &kIdent));
        testing::internal::CaptureStderr();
        EXPECT_FALSE(rival.Open(3, 115200, &kIdent));
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    HasSubstr("KX_LUMO_MAIN : COM3: (" + line.Path() +
                              ") cannot be opened: held by another program.\r\n"));
        EXPECT_TRUE(link.Close());
    }
    ASSERT_TRUE(rival.Open(3, 115200, &kIdent));
    EXPECT_EQ(After(200ms), kIdentFrame);
}

// An Init on a running link fails and leaves it as it was: the burst and the identification every five
// seconds still carry the first block, and the other port stays untouched.
TEST_F(LinkThread, AFailedOpenLeavesTheRunningLinkAsItWas) {
    ASSERT_TRUE(link.Open(3, 115200, &kIdent));
    EXPECT_EQ(After(200ms), kIdentFrame);
    modulesim::PseudoTerminal otherLine;
    const support::ScopedSetting otherPort{"VELT_COM4", otherLine.Path()};
    IdentBlock other = kIdent;
    other.vendorIndex = 23;
    other.vehicleIndex = 58;
    EXPECT_FALSE(link.Open(4, 9600, &other));

    EXPECT_EQ(After(1000ms), kRequestPair);
    for (int request = 0; request < 3; ++request)
        EXPECT_EQ(After(100ms), kRequestPair) << request;
    EXPECT_EQ(After(3500ms), kIdentFrame);
    EXPECT_EQ(After(5000ms), kIdentFrame);
    EXPECT_TRUE(otherLine.Read(50ms).empty());
}

/// The lines of a trace that tell of a lost port.
std::vector<std::string> Losses(const std::string& trace) {
    std::vector<std::string> losses;
    std::istringstream lines{trace};
    for (std::string line; std::getline(lines, line);)
        if (line.find("lost") != std::string::npos)
            losses.push_back(line);
    return losses;
}

std::string Loss(const std::string& tty, const std::string& operation) {
    return "RQ Cantor serial : lost COM3: (" + tty + "), " + operation + " failed; it is not opened again.\r";
}

// Once the port is gone every pass fails; the trace says so once for each opening, whatever fails first. A
// port that is not open yet has not been lost.
TEST_F(LinkThread, ALostPortIsTracedOnceForEachOpening) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Send(kPacket));
    ASSERT_TRUE(link.Open(3, 115200, &kIdent));
    After(2s);
    line.Unplug();
    EXPECT_FALSE(Send(kPacket));
    clock.Advance(11s);
    EXPECT_THAT(Losses(testing::internal::GetCapturedStderr()), ElementsAre(Loss(line.Path(), "writing")));
    EXPECT_TRUE(link.Close());

    modulesim::PseudoTerminal other;
    const support::ScopedSetting otherPort{"VELT_COM3", other.Path()};
    ASSERT_TRUE(link.Open(3, 115200, &kIdent));
    clock.Advance(2s);
    testing::internal::CaptureStderr();
    other.Unplug();
    clock.Advance(11s);
    EXPECT_FALSE(Send(kPacket));
    EXPECT_THAT(Losses(testing::internal::GetCapturedStderr()), ElementsAre(Loss(other.Path(), "reading")));
}

// A line that takes no bytes for a while is still there: the send fails, but nothing is traced as lost, and
// the next send goes out once the line moves again.
TEST_F(LinkThread, AStalledLineIsNotLost) {
    ASSERT_TRUE(link.Open(3, 115200, &kIdent));
    After(2s);
    testing::internal::CaptureStderr();
    line.Hold();
    EXPECT_FALSE(Send(kPacket));
    line.Resume();
    EXPECT_TRUE(Send(kPacket));
    EXPECT_EQ(After(0ms), modulesim::Frame(kPacket));
    EXPECT_THAT(Losses(testing::internal::GetCapturedStderr()), IsEmpty());
}

// A close that comes while the line holds up a send of the start-up burst waits for that write, and the
// burst sends nothing after it.
TEST_F(LinkThread, AStalledBurstSendsNothingAfterTheClose) {
    ASSERT_TRUE(link.Open(3, 115200, &kIdent));
    EXPECT_EQ(After(1s), kIdentFrame);
    // The identification of the next pair is held up.
    EXPECT_EQ(CloseOnAStalledLine(200ms), kIdentFrame);
}

// On a line that takes no bytes, a close waits for the write under way and for no send that queued behind
// it. A grain as long as the period brings the burst's next send and the identification due at 5 s to the
// same moment, so that one of them writes while the other waits for it.
TEST_F(LinkThread, AClosingLinkWaitsForOneStalledWriteOnly) {
    ASSERT_TRUE(link.Open(3, 115200, &kIdent));
    EXPECT_EQ(After(200ms), kIdentFrame);
    EXPECT_EQ(CloseOnAStalledLine(5000ms, 5000ms), kIdentFrame);
}

} // namespace
