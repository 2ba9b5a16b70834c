#include "CECommonFiles/Serial/Serial.h"
#include "ModuleSim/PseudoTerminal.h"
#include "Platform/Core/Text.h"
#include "Support/Sandbox.h"

#include <gtest/gtest.h>
#include <numeric>
#include <thread>

namespace {

using namespace std::chrono_literals;
using modulesim::Bytes;

constexpr auto kInvalidArgument = static_cast<CSerial::ErrorCode>(0x80070057);

class SerialTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(port.Open8N1(u"COM3:", 115200), 0); }

    modulesim::PseudoTerminal line;
    support::ScopedSetting setting{"VELT_COM3", line.Path()};
    CSerial port;
};

TEST(SerialName, OnlyPortNamesLeadToADevice) {
    EXPECT_EQ(platform::SerialDevicePath(u"COM41:"), "/dev/ttyS40");
    {
        const support::ScopedSetting empty{"VELT_COM41", ""};
        EXPECT_EQ(platform::SerialDevicePath(u"COM41:"), "/dev/ttyS40") << "set but empty is unset";
    }
    for (const auto* name : {u"", u"COM:", u"COM3", u"COM-1:", u"COM3:x", u"/dev/tty"})
        EXPECT_EQ(platform::SerialDevicePath(name), "");
}

TEST_F(SerialTest, TheProbeTellsBusyFreeAbsentAndUnusableApart) {
    EXPECT_EQ(CSerial::CheckPortNumber(3), 2);
    EXPECT_EQ(CSerial{}.Open(u"COM3:"), 5);
    EXPECT_EQ(port.Open(u"COM3:"), 1247);
    EXPECT_TRUE(port.IsOpen());

    port.Close();
    EXPECT_EQ(CSerial::CheckPortNumber(3), 0);
    const support::ScopedSetting highest{"VELT_COM256", line.Path()};
    EXPECT_EQ(CSerial::CheckPortNumber(300), 0);

    const support::TempFolder folder;
    const support::ScopedSetting other{"VELT_COM4", folder.Path() / "tty"};
    EXPECT_EQ(CSerial::CheckPortNumber(4), 1);
    folder.Write("tty", "not a terminal");
    EXPECT_EQ(CSerial::CheckPortNumber(4), -1);
}

TEST_F(SerialTest, AFailedProbeNamesThePortTheTtyAndTheReason) {
    const support::TempFolder folder;
    folder.Write("file", "not a terminal");
    const std::string absent = (folder.Path() / "absent").string();
    const std::string file = (folder.Path() / "file").string();
    const support::ScopedSetting absentPort{"VELT_COM4", absent};
    const support::ScopedSetting filePort{"VELT_COM5", file};
    const std::pair<int, std::string> failures[] = {
        {3, "COM3: (" + line.Path() + ") cannot be opened: held by another program"},
        {4, "COM4: (" + absent + ") cannot be opened: No such file or directory"},
        {5, "COM5: (" + file + ") cannot be opened: not a tty"},
    };
    for (const auto& [number, expected] : failures) {
        std::u16string failure;
        EXPECT_NE(CSerial::CheckPortNumber(number, &failure), CSerial::kPortAvailable);
        EXPECT_EQ(platform::ToUtf8(failure), expected);
    }

    port.Close();
    std::u16string untouched = u"before";
    EXPECT_EQ(CSerial::CheckPortNumber(3, &untouched), CSerial::kPortAvailable);
    EXPECT_EQ(untouched, u"before");
}

// A port that opens but refuses the rate is closed again, so that whoever tries next finds it free.
TEST_F(SerialTest, AFailedOpeningSaysWhatFailed) {
    const std::string tty = "COM3: (" + line.Path() + ")";
    std::u16string failure;
    EXPECT_EQ(port.Open8N1(u"COM3:", 115200, &failure), platform::kErrorAlreadyOpen);
    EXPECT_EQ(platform::ToUtf8(failure), tty + " cannot be opened: open already");
    EXPECT_TRUE(port.IsOpen());

    port.Close();
    EXPECT_EQ(port.Open8N1(u"COM3:", 12345, &failure), kInvalidArgument);
    EXPECT_EQ(platform::ToUtf8(failure), tty + " cannot be set to 12345 baud");
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(CSerial::CheckPortNumber(3), CSerial::kPortAvailable);
}

TEST_F(SerialTest, EveryByteValuePassesUnchanged) {
    Bytes all(256);
    std::iota(all.begin(), all.end(), 0);
    Bytes buffer(300);
    std::size_t count = 99;
    EXPECT_EQ(port.Read(buffer, &count), 0);
    EXPECT_EQ(count, 0u);

    line.Write(all);
    EXPECT_EQ(port.WaitEvent(), 0);
    EXPECT_EQ(port.GetLastEvent(), 1u);
    EXPECT_EQ(port.Read(buffer, &count), 0);
    buffer.resize(count);
    EXPECT_EQ(buffer, all);

    EXPECT_EQ(port.Write(all, &count), 0);
    EXPECT_EQ(count, 256u);
    EXPECT_EQ(line.Read(5s), all);
    EXPECT_EQ(port.WriteString("a\n"), 0);
    EXPECT_EQ(line.Read(5s), (Bytes{'a', '\n'}));
}

TEST_F(SerialTest, ABlockingReadFillsItsBuffer) {
    ASSERT_EQ(port.SetupReadTimeouts(CSerial::ReadMode::Blocking), 0);
    line.Write(Bytes{1});
    const std::jthread late{[&] {
        std::this_thread::sleep_for(20ms);
        line.Write(Bytes{2});
    }};
    Bytes buffer(2);
    EXPECT_EQ(port.Read(buffer), 0);
    EXPECT_EQ(buffer, (Bytes{1, 2}));
}

TEST_F(SerialTest, SettingsReachTheDeviceAndBadOnesChangeNothing) {
    using Handshake = CSerial::Handshake;
    EXPECT_EQ(port.GetBaudrate(), 115200);
    EXPECT_EQ(port.GetDataBits(), 8);
    EXPECT_EQ(port.GetParity(), CSerial::Parity::None);
    EXPECT_EQ(port.GetEventMask(), 0xC1u);

    EXPECT_EQ(port.Setup(9600, 8, CSerial::Parity::None, CSerial::StopBits::Two), 0);
    EXPECT_EQ(port.SetEventChar('~'), 0);
    for (const Handshake mode : {Handshake::Hardware, Handshake::Off, Handshake::Software}) {
        EXPECT_EQ(port.SetupHandshaking(mode), 0);
        EXPECT_EQ(port.GetHandshaking(), mode);
    }

    EXPECT_EQ(port.Setup(12345, 8, CSerial::Parity::None, CSerial::StopBits::One), kInvalidArgument);
    EXPECT_EQ(port.SetupHandshaking(Handshake{3}), kInvalidArgument);
    EXPECT_EQ(port.SetupReadTimeouts(CSerial::ReadMode{2}), kInvalidArgument);
    EXPECT_EQ(port.GetLastError(), kInvalidArgument);

    EXPECT_EQ(port.GetBaudrate(), 9600);
    EXPECT_EQ(port.GetStopBits(), CSerial::StopBits::Two);
    EXPECT_EQ(port.GetHandshaking(), Handshake::Software);
    EXPECT_EQ(port.GetEventChar(), '~');
    EXPECT_EQ(port.GetEventMask(), 0xC3u);
    EXPECT_EQ(port.GetLastError(), 0);
}

TEST_F(SerialTest, AClosedPortRefusesEverything) {
    port.Close();
    Bytes buffer(1);
    for (const auto code :
         {port.Read(buffer), port.Write(buffer), port.WaitEvent(), port.PurgeRxTx(), port.SetMask(1),
          port.SetEventChar('a'), port.SetupHandshaking(CSerial::Handshake::Off),
          port.SetupReadTimeouts(CSerial::ReadMode::Blocking)}) {
        EXPECT_EQ(code, 6);
        EXPECT_FALSE(platform::IsDeviceLost(code)); // a port that we closed is not one that went away
    }
    EXPECT_EQ(port.Close(), 0);
    EXPECT_EQ(port.GetBaudrate(), -1);
    EXPECT_EQ(port.GetEventMask(), 0u);
    EXPECT_EQ(port.GetLastError(), 6);
}

// A device that is gone and a line that is only held up fail apart, so that only the first is called lost.
TEST_F(SerialTest, AVanishedDeviceGivesErrorsThatSayItIsLost) {
    port.SetupReadTimeouts(CSerial::ReadMode::Blocking);
    line.Unplug();
    Bytes buffer(1);
    for (const auto code : {port.Read(buffer), port.Write(buffer), port.WaitEvent()})
        EXPECT_TRUE(platform::IsDeviceLost(code)) << code;
}

TEST_F(SerialTest, AWriteThatNobodyDrainsGivesUp) {
    EXPECT_EQ(port.Write(Bytes(1 << 20)), platform::kErrorTimeout);
}

TEST(SerialDeathTest, ATimeoutEndsTheProcess) {
    Bytes buffer(1);
    EXPECT_EXIT(CSerial{}.Read(buffer, nullptr, nullptr, 5ms), testing::ExitedWithCode(0xFF),
                "time-outs are not supported");
}

} // namespace
