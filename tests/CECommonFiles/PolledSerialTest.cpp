#include "CECommonFiles/Serial/HDLCSerialCE.h"
#include "ModuleSim/PseudoTerminal.h"
#include "Platform/Core/ManualClock.h"
#include "Support/Sandbox.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using modulesim::Bytes;

/// Writes down everything that its thread reports.
class LoggingPort : public CHDLCSerialCE, INonblockSerialListener {
public:
    LoggingPort() : CHDLCSerialCE(3, 115200) { SetListener(this); }
    ~LoggingPort() override { Stop(); }

    std::string TakeLog() { return std::exchange(m_log, {}); }

private:
    bool OnFrame(Payload payload) override { return Log({payload.begin(), payload.end()}); }
    bool OnFrameError(Payload) override { return Log("error"); }
    bool OnOverflow(Payload) override { return Log("overflow"); }
    void OnConnected() override { Log("connected"); }
    void OnNoData() override { Log("silent"); }
    void OnWatchdog() override { Log("watchdog"); }
    void OnDisconnected() override { Log("disconnected"); }

    bool Log(const std::string& entry) {
        m_log += (m_log.empty() ? "" : " ") + entry;
        return true;
    }

    std::string m_log;
};

class PolledSerialTest : public testing::Test {
protected:
    std::string After(platform::Milliseconds time, const Bytes& wire = {}) {
        line.Write(wire);
        clock.Advance(time);
        return port.TakeLog();
    }

    void Connect() {
        ASSERT_TRUE(port.Start());
        ASSERT_EQ(After(0ms), "connected");
    }

    platform::ManualClock clock{0xFFFFF000}; // The tick wraps during these tests.
    modulesim::PseudoTerminal line;
    support::ScopedSetting setting{"VELT_COM3", line.Path()};
    LoggingPort port;
};

TEST_F(PolledSerialTest, WaitsForThePortAndLetsGoOfItAtOnce) {
    CSerial other;
    ASSERT_EQ(other.Open(u"COM3:"), 0);
    port.Start();
    EXPECT_EQ(After(1500ms), "");
    EXPECT_FALSE(port.SendFrame(Bytes{1}));
    EXPECT_TRUE(port.GetTxFrame().empty());

    other.Close();
    EXPECT_EQ(After(499ms), "");
    EXPECT_EQ(After(1ms), "connected");
    EXPECT_TRUE(port.SendFrame(Bytes{0x0A, 0x10, 0x02}));
    EXPECT_EQ(line.Read(5s), (Bytes{0x0A, 0x10, 0x02, 0x35, 0x03, 0x7E}));

    const platform::Tick before = platform::TickCount();
    port.Stop();
    EXPECT_EQ(platform::TickCount(), before);
    EXPECT_EQ(port.TakeLog(), "disconnected");
    EXPECT_EQ(CSerial::CheckPortNumber(3), CSerial::kPortAvailable);
}

TEST_F(PolledSerialTest, ProbesAndOpensThePortItWasStartedFor) {
    const support::ScopedSetting absent{"VELT_COM4", line.Path() + ".absent"};
    CSerial other;
    ASSERT_EQ(other.Open(u"COM3:"), 0);
    port.Start();
    EXPECT_EQ(After(500ms), "");

    port.SetPort(4, 9600);
    other.Close();
    EXPECT_EQ(After(1000ms), "connected");
    EXPECT_TRUE(port.SendFrame(Bytes{0x0A}));
    EXPECT_EQ(line.Read(5s).size(), 4U);
    port.Stop();
    EXPECT_EQ(port.TakeLog(), "disconnected");
}

TEST_F(PolledSerialTest, APortThatRefusesItsSettingsIsNotHeld) {
    port.SetPort(3, 12345);
    port.Start();
    EXPECT_EQ(After(1500ms), "");
    EXPECT_EQ(CSerial::CheckPortNumber(3), CSerial::kPortAvailable);
}

TEST_F(PolledSerialTest, FramesArriveInOrderHoweverTheyAreCut) {
    Connect();
    Bytes wire = modulesim::Frame(Bytes{'a'});
    modulesim::Append(wire, Bytes{1, 2, 3, 0x7E});
    modulesim::Append(wire, modulesim::Frame(Bytes{'b'}));
    modulesim::Append(wire, modulesim::Frame(Bytes{'c', 'd'}));

    EXPECT_EQ(After(20ms, {wire.begin(), wire.end() - 4}), "a error b");
    EXPECT_EQ(After(19ms, {wire.end() - 4, wire.end()}), "");
    EXPECT_EQ(After(1ms), "cd");

    for (int piece = 0; piece < 7; ++piece)
        EXPECT_EQ(After(20ms, Bytes(2048, 0x55)), "");
    EXPECT_EQ(After(20ms, Bytes(2048, 0x55)), "overflow");
    EXPECT_EQ(After(20ms, modulesim::Frame(Bytes{'e'})), "e");
}

TEST_F(PolledSerialTest, TheWatchdogReportsFourSilentPeriodsInARow) {
    Connect();
    EXPECT_EQ(After(16s), "watchdog watchdog watchdog");
    EXPECT_EQ(After(15s, {0x55}), "watchdog watchdog watchdog");
    EXPECT_EQ(After(5s), "silent watchdog");
}

} // namespace
