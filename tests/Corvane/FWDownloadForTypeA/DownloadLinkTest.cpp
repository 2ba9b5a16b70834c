#include "Corvane/FWDownloadForTypeA/FWDownloadSerial.h"
#include "ModuleSim/PseudoTerminal.h"
#include "Platform/Core/ManualClock.h"
#include "Support/Sandbox.h"

#include <gmock/gmock.h>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Result = CFWDownloadSerial::Result;
using testing::ElementsAre;

const Bytes kFileInfoAck = {0x0A, 0x20, 0, 0, 0};
const Bytes kEndAck = {0x0A, 0x20, 2, 0, 0};

Bytes DataAck(std::uint8_t number) {
    return {0x0A, 0x20, 1, number, 0, 0, 0};
}

/// The link with the test in place of its line, so that an answer can come at any chosen moment.
struct ScriptedLink : CFWDownloadSerial {
    using CFWDownloadSerial::OnFrame;

    // The port's thread may still be in a virtual call: it must stop while this class is whole.
    ~ScriptedLink() override { Close(); }

    bool SendFrame(Payload payload) override {
        sent.emplace_back(payload.begin(), payload.end());
        OnFrame(std::exchange(promptAnswer, {}));
        return true;
    }

    std::vector<Bytes> sent;
    Bytes promptAnswer; ///< Arrives before the next write returns.
};

class DownloadLinkTest : public testing::Test {
protected:
    void Open(std::string_view image, int blockSize) {
        store.Write("image", image);
        link.Close();
        ASSERT_TRUE(link.Open(3, store.ProductPath("image"), blockSize));
    }

    platform::ManualClock clock;
    support::TempFolder store;
    modulesim::PseudoTerminal line; ///< Only opened: the link's writes go to the test.
    support::ScopedSetting port{"VELT_COM3", line.Path()};
    ScriptedLink link;
};

// The port is the link's from the opening on, and its thread takes it over, so that nothing takes it while
// the line settles. Each round gives the thread another chance to be late.
TEST_F(DownloadLinkTest, HoldsThePortFromTheOpeningOn) {
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        Open("123456789", 64);
        EXPECT_EQ(CSerial::CheckPortNumber(3), CSerial::kPortInUse);
        clock.Settle();
        EXPECT_EQ(CSerial::CheckPortNumber(3), CSerial::kPortInUse) << "after the thread's first pass";
        link.Close();
        EXPECT_EQ(CSerial::CheckPortNumber(3), CSerial::kPortAvailable);
    }
}

TEST_F(DownloadLinkTest, SendsTheRightBytesAndHearsPromptAnswers) {
    Open("123456789", 6);
    link.promptAnswer = kFileInfoAck;
    EXPECT_EQ(link.SendFileInfo(), Result::Sent);
    EXPECT_TRUE(link.IsAckOK());
    for (const std::uint8_t number : {0, 1}) {
        EXPECT_FALSE(link.IsEndOfImage());
        link.promptAnswer = DataAck(number);
        EXPECT_EQ(link.SendData(), Result::Sent);
        EXPECT_TRUE(link.IsAckOK());
    }
    EXPECT_TRUE(link.IsEndOfImage());
    link.promptAnswer = kEndAck;
    EXPECT_EQ(link.SendEnd(), Result::Sent);
    EXPECT_TRUE(link.IsAckOK());

    // 0x2189 is the published check value of CRC-16/KERMIT.
    EXPECT_THAT(link.sent,
                ElementsAre(Bytes{0x0A, 0x10, 0, 9, 0, 0, 0, 0x89, 0x21, 6, 0},
                            Bytes{0x0A, 0x10, 1, 0, 0, 6, 0, '1', '2', '3', '4', '5', '6'},
                            Bytes{0x0A, 0x10, 1, 1, 0, 6, 0, '7', '8', '9', 0, 0, 0}, Bytes{0x0A, 0x10, 2}));
}

TEST_F(DownloadLinkTest, AnAnswerJustBeforeAResendIsKept) {
    Open("123456789", 64);
    const struct {
        Result (CFWDownloadSerial::*send)();
        Result (CFWDownloadSerial::*resend)();
        Bytes answer;
    } requests[] = {
        {&CFWDownloadSerial::SendFileInfo, &CFWDownloadSerial::SendFileInfo, kFileInfoAck},
        {&CFWDownloadSerial::SendData, &CFWDownloadSerial::ResendData, DataAck(0)},
        {&CFWDownloadSerial::SendEnd, &CFWDownloadSerial::SendEnd, kEndAck},
    };
    for (const auto& request : requests) {
        (link.*request.send)();
        EXPECT_FALSE(link.IsAckOK());
        link.OnFrame(request.answer);
        link.OnFrame(Bytes{0x0A, 0x20, 7, 0, 0}); // Nor does a stray frame wipe it.
        EXPECT_EQ((link.*request.resend)(), Result::Sent);
        EXPECT_TRUE(link.IsAckOK());
    }
    EXPECT_EQ(link.sent.size(), 3u);
}

TEST_F(DownloadLinkTest, ShortForeignAndRefusingAnswersAcceptNothing) {
    const auto expectOnlyAccepted = [&](const Bytes& good, std::initializer_list<Bytes> others) {
        for (std::size_t length = 0; length < good.size(); ++length)
            link.OnFrame(std::span{good}.first(length));
        for (const Bytes& other : others)
            link.OnFrame(other);
        EXPECT_FALSE(link.IsAckOK());
        link.OnFrame(good);
        EXPECT_TRUE(link.IsAckOK());
    };

    Open("123456789", 6);
    link.OnFrame(kFileInfoAck); // before it was asked for
    link.SendFileInfo();
    expectOnlyAccepted(kFileInfoAck,
                       {{0x0A, 0x10, 0, 0, 0}, {0x0B, 0x20, 0, 0, 0}, {0x0A, 0x20, 0, 0, 1}, kEndAck});
    link.SendData();
    expectOnlyAccepted(DataAck(0),
                       {DataAck(1), {0x0A, 0x20, 1, 0, 1, 0, 0}, {0x0A, 0x20, 1, 0, 0, 1, 0}, kFileInfoAck});
    link.SendData();
    expectOnlyAccepted(DataAck(1), {DataAck(0), {0x0A, 0x20, 0xFF, 0, 0, 0, 0}});
    link.SendEnd();
    expectOnlyAccepted(kEndAck, {DataAck(0), {0x0A, 0x20, 2, 1, 0}});
}

TEST_F(DownloadLinkTest, AnImageThatCannotBeSentIsRefusedBeforeTheModuleHearsOfIt) {
    const std::pair<std::string, Result> cases[] = {
        {"", Result::BadImage},
        {"123456789\x89\x21", Result::ZeroChecksum},
        {std::string(65536, 'x'), Result::BadImage}, // With its padding block, one packet too many.
    };
    for (const auto& [image, result] : cases) {
        Open(image, 1);
        EXPECT_EQ(link.SendFileInfo(), result);
        EXPECT_EQ(link.SendData(), Result::NoImage);
    }
    EXPECT_THAT(link.sent, ElementsAre());

    Open(std::string(65535, 'x'), 1);
    EXPECT_EQ(link.SendFileInfo(), Result::Sent);
}

} // namespace
