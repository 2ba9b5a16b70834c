#include "CECommonFiles/StateMachine/StateMachineRunner.h"
#include "Corvane/FWDownloadForTypeA/FWDownloadForTypeA.h"
#include "ModuleSim/Module.h"
#include "Platform/Core/Descriptor.h"
#include "Platform/Core/ManualClock.h"
#include "Support/Sandbox.h"

#include <fcntl.h>
#include <gmock/gmock.h>

namespace {

using namespace std::chrono_literals;
using modulesim::Bytes;
using modulesim::Fault;
using modulesim::Request;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

const std::string kStarting = "F/W 업데이트를 시작 합니다.";
const std::string kPortFailed = "포트를 여는데 실패했습니다.";
const std::string kInProgress = "F/W 업데이트가 진행중입니다.";
const std::string kSucceeded = "F/W 업데이트를 무사히 마쳤습니다. 3초후에 재부팅됩니다.";
const std::string kFileInfoFailed = "화일 정보를 보내는데 실패했습니다.";
const std::string kDataFailed = "F/W 업데이트 도중 에러가 발생했습니다.";
const std::string kDataUnanswered = "응답이 없어서 F/W 업데이트에 실패 했습니다.";
const std::string kEndFailed = "F/W 업데이트 정보를 보내는데 실패했습니다.";
const std::string kAborted = "F/W 업데이트를 강제로 종료 했습니다.";

/// What the user is told when a request goes unanswered.
const struct {
    Request request;
    std::string beforeResend;
    std::string givingUp;
} kUnanswered[] = {
    {Request::FileInfo, kFileInfoFailed, kFileInfoFailed},
    {Request::Data, "패킷을 전송하는데 실패했습니다.", kDataUnanswered},
    {Request::End, kEndFailed, kEndFailed},
};

/// The real runner, manager and port against the simulated module, in lock step.
struct Rig final : IFWDownloadListener {
    static constexpr auto kPoll = 20ms;

    explicit Rig(std::size_t imageSize) : image(imageSize) {
        for (std::size_t i = 0; i < imageSize; ++i)
            image[i] = static_cast<std::uint8_t>(0x70 + i); // This takes in the flag and the escape.
        store.Write("image", std::string(image.begin(), image.end()));
        Manager().SetListener(this);
    }

    void OnProgress(std::uint8_t percent) override { progress.push_back(percent); }
    void OnMessage(std::u16string_view text) override { texts.push_back(platform::ToUtf8(text)); }

    CFWDownloadForTypeA& Manager() { return runner.GetManager(); }
    std::u16string StartString(int blockSize = 64) const {
        return platform::Format(u"3|%s|%d", store.ProductPath("image"), blockSize);
    }

    void Pass() {
        clock.Advance(kPoll, kPoll);
        module.Poll(now += kPoll);
        for (Bytes& request : module.TakeReceived())
            requests.push_back(std::move(request));
    }

    template <typename Condition>
    void RunUntil(Condition done) {
        for (const auto limit = now + 60s; !done() && now < limit;)
            Pass();
        EXPECT_TRUE(done());
    }

    /// Returns once the module has had `count` requests.
    void StartAndRunTo(std::size_t count) {
        EXPECT_TRUE(runner.Start(StartString()));
        RunUntil([&] { return requests.size() >= count; });
    }

    void Finish() {
        RunUntil([&] { return !runner.IsRunning(); });
        runner.Stop();
    }

    void Unplug() {
        module.Unplug();
        unplugged = true;
    }

    void Download(int blockSize = 64) {
        EXPECT_TRUE(runner.Start(StartString(blockSize)));
        Finish();
    }

    void ExpectEnd(const std::string& text) {
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back(), text);
        EXPECT_EQ(progress.back(), 100);
        EXPECT_EQ(Manager().Succeeded(), text == kSucceeded);
        // An unplugged line's tty name may already be another test's new one.
        if (!unplugged) {
            EXPECT_NE(CSerial::CheckPortNumber(3), CSerial::kPortInUse);
        }
        if (text == kSucceeded) {
            EXPECT_EQ(module.FlashedImage(), image);
        }
    }

    platform::ManualClock clock{0xFFFFF000}; // The tick wraps during the first wait that runs out.
    std::chrono::milliseconds now{0};
    bool unplugged = false;
    modulesim::Module module{{.baud = 0}};
    support::ScopedSetting port{"VELT_COM3", module.Path()};
    support::TempFolder store;
    Bytes image;
    std::vector<Bytes> requests;
    std::vector<std::string> texts;
    std::vector<int> progress;
    CStateMachineRunner<CFWDownloadForTypeA> runner;
};

TEST(Download, ReportsEachStepOfAGoodRun) {
    Rig rig{100};
    rig.StartAndRunTo(1);
    EXPECT_GE(rig.now, 3s);
    rig.Finish();
    rig.ExpectEnd(kSucceeded);
    EXPECT_THAT(rig.texts, ElementsAre(kStarting, kInProgress, kInProgress, kSucceeded));
    EXPECT_THAT(rig.progress, ElementsAre(0, 0, 64, 100));
}

TEST(Download, TheLastBlockIsAlwaysShort) {
    const struct {
        std::size_t imageSize;
        int blockSize;
        std::size_t dataRequests;
    } cases[] = {{1, 64, 1}, {63, 64, 1}, {64, 64, 2}, {130, 64, 3}, {600, 256, 3}, {300, 1, 301}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.imageSize);
        Rig rig{c.imageSize};
        rig.Download(c.blockSize);
        rig.ExpectEnd(kSucceeded);
        EXPECT_EQ(rig.requests.size(), c.dataRequests + 2);
    }
}

class DownloadFault : public testing::TestWithParam<Fault::Kind> {};

TEST_P(DownloadFault, AtEachPacketEndsInTheExactImageOrAFailureText) {
    const Fault::Kind kind = GetParam();
    const bool harmless = kind == Fault::Kind::Delay || kind == Fault::Kind::Repeat;

    for (const std::size_t size : {128, 130})
        for (const auto& row : kUnanswered)
            for (int packet = 0; packet < (row.request == Request::Data ? 3 : 1); ++packet)
                for (const int times : {1, 9, 10}) {
                    SCOPED_TRACE(testing::Message() << size << " bytes, tag " << static_cast<int>(row.request)
                                                    << ", packet " << packet << ", " << times << " times");
                    Rig rig{size};
                    rig.module.Inject({kind, row.request, packet, times});
                    rig.Download();
                    const bool survives = harmless || (kind != Fault::Kind::Silence && times < 10);
                    rig.ExpectEnd(survives ? kSucceeded : row.givingUp);
                    EXPECT_EQ(rig.store.Read("image"), std::string(rig.image.begin(), rig.image.end()));
                }
}

INSTANTIATE_TEST_SUITE_P(Download, DownloadFault,
                         testing::Values(Fault::Kind::Drop, Fault::Kind::Delay, Fault::Kind::Repeat,
                                         Fault::Kind::Corrupt, Fault::Kind::Refuse, Fault::Kind::Silence));

TEST(Download, SendsARequestTenTimesASecondApartAndCanThenStartAgain) {
    for (const auto& row : kUnanswered) {
        Rig rig{10};
        rig.module.Inject({Fault::Kind::Silence, row.request});
        const std::size_t answered = static_cast<std::size_t>(row.request);
        rig.StartAndRunTo(answered + 1);
        const auto firstSent = rig.now;
        rig.texts.clear();
        rig.RunUntil([&] { return rig.requests.size() == answered + 10; });
        EXPECT_EQ(rig.now - firstSent, 9s);
        rig.Finish();

        std::vector<std::string> expected;
        for (int left = 9; left >= 1; --left)
            expected.push_back(row.beforeResend + " 재전송 합니다. [" + std::to_string(left) + "]");
        expected.push_back(row.givingUp);
        EXPECT_EQ(rig.texts, expected);
        EXPECT_EQ(std::ranges::count(rig.requests, rig.requests.back()), 10);

        rig.module.ClearFaults();
        rig.Download();
        rig.ExpectEnd(kSucceeded);
    }
}

TEST(Download, AnAnswerJustBeforeTheLastTimeoutCounts) {
    for (const auto& row : kUnanswered) {
        Rig rig{10};
        rig.module.Inject({.kind = Fault::Kind::Drop, .request = row.request, .times = 9});
        const std::size_t lastAttempt = static_cast<std::size_t>(row.request) + 10;

        // Stepped by hand, so that the answer and the time-out can meet in one step.
        CFWDownloadForTypeA& manager = rig.Manager();
        manager.Configure(rig.StartString());
        manager.Start();
        rig.RunUntil([&] { return rig.requests.size() >= lastAttempt || !manager.Step(); });
        rig.clock.Advance(1s);
        rig.RunUntil([&] { return !manager.Step(); });
        manager.Finish();

        rig.ExpectEnd(kSucceeded);
        EXPECT_EQ(rig.requests.size(), 12u);
    }
}

// An answer that comes before its request, while the card is slow to give up the block, is no answer to
// it: every block is written, and the module gets the image whole.
TEST(Download, AnAnswerBeforeItsRequestIsWrittenDoesNotCount) {
    const std::pair<Request, int> cases[] = {{Request::FileInfo, 0}, {Request::Data, 0}, {Request::Data, 2}};
    for (const auto& [request, packet] : cases) {
        SCOPED_TRACE(testing::Message() << "tag " << static_cast<int>(request) << ", packet " << packet);
        Rig rig{200};
        rig.module.Inject({.kind = Fault::Kind::Early, .request = request, .packet = packet, .delay = 40ms});
        platform::SetFileReadDelay(200ms);
        rig.Download();
        platform::SetFileReadDelay(0ms);
        rig.ExpectEnd(kSucceeded);

        std::vector<int> numbers;
        for (const Bytes& sent : rig.requests)
            if (sent[2] == 1)
                numbers.push_back(sent[3]);
        EXPECT_THAT(numbers, ElementsAre(0, 1, 2, 3));
    }
}

TEST(Download, AnImageThatChangesOnTheWayIsNeverFlashed) {
    const std::pair<std::string, std::string> cases[] = {
        {"", kDataFailed},
        {std::string(199, 'x'), kDataFailed},
        {std::string(500, 'x'), kEndFailed},
    };
    for (const auto& [replacement, text] : cases) {
        Rig rig{200};
        rig.StartAndRunTo(2);
        rig.store.Write("image", replacement);
        rig.Finish();
        rig.ExpectEnd(text);
        EXPECT_EQ(rig.module.FlashedImage(), std::nullopt);
    }
}

TEST(Download, ALineThatIsPulledFailsTheNextWrite) {
    const struct {
        std::size_t requestsBefore;
        std::string text;
    } cases[] = {{1, kFileInfoFailed}, {2, "F/W 업데이트에 실패 했습니다."}, {3, kEndFailed}};
    for (const auto& c : cases) {
        Rig rig{10};
        rig.module.Inject({Fault::Kind::Silence, static_cast<Request>(c.requestsBefore - 1)});
        rig.StartAndRunTo(c.requestsBefore);
        rig.Unplug();
        rig.Finish();
        rig.ExpectEnd(c.text);
    }
}

TEST(Download, ASuccessIsNotRememberedForAMissingImageOrABusyPort) {
    Rig rig{10};
    rig.Download();
    rig.ExpectEnd(kSucceeded);
    rig.requests.clear();

    CSerial other;
    ASSERT_EQ(other.Open(u"COM3:"), 0);
    rig.Download();
    other.Close();
    rig.ExpectEnd(kPortFailed);

    std::filesystem::remove(rig.store.Path() / "image");
    rig.Download();
    rig.ExpectEnd(kFileInfoFailed);
    EXPECT_THAT(rig.requests, ElementsAre());
}

// However the port fails, the start ends at once with the text for it and one line that says which port and
// why, and the next start takes the port once it is there.
TEST(Download, APortThatCannotBeOpenedEndsTheStartAndIsNamed) {
    enum class Spoil { Absent, NotATty, Unplugged, Held };
    const std::pair<Spoil, std::string> cases[] = {
        {Spoil::Absent, "No such file or directory"},
        {Spoil::NotATty, "not a tty"},
        {Spoil::Unplugged, "No such file or directory"},
        {Spoil::Held, "held by another program"},
    };
    for (const auto& [spoil, reason] : cases) {
        SCOPED_TRACE(reason);
        Rig rig{10};
        std::string tty = rig.module.Path();
        std::optional<support::ScopedSetting> elsewhere;
        platform::Descriptor number; ///< Keeps an unplugged tty's name from going to a new one meanwhile.
        CSerial other;
        switch (spoil) {
        case Spoil::Absent: tty = rig.store.Path() / "absent"; break;
        case Spoil::NotATty: tty = rig.store.Path() / "image"; break;
        case Spoil::Unplugged:
            number = platform::Descriptor{open(tty.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK)};
            rig.module.Unplug();
            break;
        case Spoil::Held: ASSERT_EQ(other.Open(u"COM3:"), 0); break;
        }
        if (tty != rig.module.Path())
            elsewhere.emplace("VELT_COM3", tty);

        testing::internal::CaptureStderr();
        rig.Download();
        const std::string trace = testing::internal::GetCapturedStderr();
        EXPECT_THAT(rig.texts, ElementsAre(kStarting, kPortFailed));
        EXPECT_THAT(rig.progress, ElementsAre(0, 100));
        EXPECT_LT(rig.now, 3s) << "waited for a port that it does not have";
        EXPECT_THAT(trace,
                    HasSubstr("FW_DNLD_SERIAL : COM3: (" + tty + ") cannot be opened: " + reason + ".\r\n"));
        EXPECT_EQ(trace.find("FW_DNLD_SERIAL"), trace.rfind("FW_DNLD_SERIAL")) << "one line";
        EXPECT_THAT(trace, Not(HasSubstr("Nonblock serial thread")));

        other.Close();
        elsewhere.reset();
        rig.ExpectEnd(kPortFailed);
        if (spoil != Spoil::Unplugged) {
            rig.Download();
            rig.ExpectEnd(kSucceeded);
        }
    }
}

TEST(Download, QuittingOnTheWayAbortsAndFreesThePort) {
    Rig rig{1000};
    rig.StartAndRunTo(4);
    rig.runner.Stop();
    rig.ExpectEnd(kAborted);
    EXPECT_EQ(rig.module.FlashedImage(), std::nullopt);
}

// The pause for the line to fall quiet gives way to a stop at once, so the program ends without waiting it
// out.
TEST(Download, QuittingWhileThePortSettlesEndsAtOnce) {
    Rig rig{10};
    ASSERT_TRUE(rig.runner.Start(rig.StartString()));
    rig.RunUntil([&] { return rig.now >= 1s; });
    const platform::Tick stopped = platform::TickCount();
    rig.runner.Stop();
    EXPECT_LT(platform::TickCount() - stopped, 100u) << "waited out the settle";
    rig.ExpectEnd(kAborted);
    EXPECT_THAT(rig.texts, ElementsAre(kStarting, kAborted));
    EXPECT_THAT(rig.progress, ElementsAre(0, 100));
    EXPECT_THAT(rig.requests, ElementsAre());
}

TEST(Download, ABadStartStringStartsNothing) {
    Rig rig{10};
    for (const auto* text :
         {u"", u"3|a", u"3|a|", u"3|a|64|1", u"3|a|0", u"3|a|-1", u"3|a|257", u"3|a|x", u"3|a|4294967360"})
        EXPECT_FALSE(rig.runner.Start(text)) << platform::ToUtf8(text);
    EXPECT_THAT(rig.texts, ElementsAre());
}

} // namespace
