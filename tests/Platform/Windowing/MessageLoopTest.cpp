#include "Platform/Core/Thread.h"
#include "Probe.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Received = MemoryBackend::Received;

constexpr Color kRed{255, 0, 0};

class Loop : public WindowingTest {
protected:
    Loop() {
        window.Open();
        window.SetTitle(u"Ours");
        window.Move({10, -20, 100, 100});
    }

    WindowId Id() const { return backend.FindWindow(u"Ours"); }

    Probe window{log};
};

// What is sent goes first, though it came last: its sender waits.
TEST_F(Loop, ServesSendsThenPostsThenInputThenTimersAndPaintsOnce) {
    window.SetTimer(7, 5ms);
    clock.Advance(5ms);
    backend.Tap({15, 5});
    window.Post({1});
    loop.Post([&] { log.push_back("work after " + std::to_string(window.paints) + " paints"); });
    window.Post({Probe::kSwallowed});
    backend.InjectPost(Id(), {2});
    const std::uint32_t serial = backend.InjectSend(Id(), {Probe::kSwallowed, 3, 10});
    loop.RunPending();

    EXPECT_THAT(log, ElementsAre("message 99", "message 1", "work after 0 paints", "message 2", "down 5,25",
                                 "timer 7"));
    EXPECT_EQ(backend.AnswerTo(serial), -7);
    EXPECT_EQ(window.paints, 1);
}

TEST_F(Loop, TimersKeepTheirBeatAcrossTheWrapAndSkipWhatTheyMissed) {
    std::vector<Tick> beats;
    window.on["timer 1"] = [&] {
        beats.push_back(TickCount() - kStart);
        window.KillTimer(2);
        if (beats.size() == 3)
            Sleep(250ms);
    };
    window.SetTimer(1, 30ms);
    window.SetTimer(1, 100ms);
    window.SetTimer(2, 100ms);
    loop.RunUntil([&] { return beats.size() == 5; });

    EXPECT_THAT(beats, ElementsAre(100, 200, 300, 550, 600));
    EXPECT_THAT(log, testing::Each("timer 1"));
}

TEST_F(Loop, AFloodOfWorkStarvesNothing) {
    int served = 0;
    std::function<void()> flood = [&] {
        Sleep(1ms);
        if (++served < 1000) {
            loop.Post(flood);
            loop.Post(flood);
        }
    };
    loop.Post(flood);
    window.SetTimer(1, 50ms);
    backend.Tap({10, 0});
    loop.RunUntil([&] { return served == 90; });

    EXPECT_THAT(log, ElementsAre("down 0,20", "timer 1"));
    EXPECT_EQ(window.paints, 1);
}

TEST_F(Loop, OtherProgramsFloodOnlyWithRepeatsAndNeverCrowdOutOurWork) {
    constexpr int kMany = 3 * ForeignBound::kBound;
    int ours = 0;
    // Queued first, our work keeps all that other programs post waiting until it is done.
    for (int index = 0; index < kMany; ++index) {
        loop.Post([&] { ++ours; });
        window.Post({1});
    }
    for (int index = 0; index < kMany; ++index)
        backend.InjectPost(Id(), {2});
    backend.InjectPost(Id(), {3});
    // The posts count against sends too, and a send turned away is answered at once with nothing to say.
    std::vector<std::uint32_t> repeatedSends;
    for (int index = 0; index < kMany; ++index)
        repeatedSends.push_back(backend.InjectSend(Id(), {5, 7}));
    for (int index = 0; index < kMany; ++index)
        backend.InjectPost(Id(), {4, index});
    const std::uint32_t lateSend = backend.InjectSend(Id(), {6, 7});
    testing::internal::CaptureStderr();
    loop.RunPending();
    const std::string trace = testing::internal::GetCapturedStderr();

    EXPECT_EQ(ours, kMany);
    EXPECT_EQ(std::ranges::count(log, "message 1"), kMany);
    EXPECT_EQ(std::ranges::count(log, "message 2"), ForeignBound::kBound);
    EXPECT_EQ(std::ranges::count(log, "message 3"), 1);
    // Different ones wait up to twice the bound in all.
    EXPECT_EQ(std::ranges::count(log, "message 4"), ForeignBound::kBound - 1);
    EXPECT_EQ(std::ranges::count(log, "message 6"), 0);
    EXPECT_EQ(backend.AnswerTo(lateSend), 0);

    std::map<std::optional<std::int32_t>, long> answers;
    for (const std::uint32_t serial : repeatedSends)
        ++answers[backend.AnswerTo(serial)];
    EXPECT_EQ(answers[7], std::ranges::count(log, "message 5"));
    EXPECT_GT(answers[0], kMany / 2);
    EXPECT_EQ(answers[0] + answers[7], kMany) << "unanswered sends";

    EXPECT_THAT(trace, testing::HasSubstr("faster than they are served"));
    EXPECT_EQ(trace.find('\n'), trace.size() - 1) << trace;
}

TEST_F(Loop, WorkFromAnotherThreadWakesTheLoopAndRunsInOrder) {
    int next = 0;
    Thread poster;
    poster.Start([&] {
        for (int index = 0; index < 500; ++index) {
            if (index % 100 == 0)
                Sleep(1s);
            loop.Post([&next, index] { EXPECT_EQ(next++, index); });
        }
    });
    loop.RunUntil([&] { return next == 500; });
}

TEST_F(Loop, TheScreenTakesOverOnlyTheInvalidRegion) {
    window.ink = kWhite;
    loop.RunPending();
    window.ink = kRed;
    window.InvalidateRect({-9, 20, 19, 10});
    window.InvalidateRect({90, 90, 50, 50});
    loop.RunPending();

    const Surface screen = backend.Screen();
    EXPECT_EQ(screen.PixelAt({19, 9}), kRed);
    EXPECT_EQ(screen.PixelAt({109, 79}), kRed);
    EXPECT_EQ(screen.PixelAt({20, 9}), kWhite);
    EXPECT_EQ(screen.PixelAt({110, 79}), kBlack);

    window.Hide();
    window.InvalidateRect({0, 0, 1, 1});
    loop.RunPending();
    EXPECT_EQ(window.paints, 2);
    window.Show();
    loop.RunPending();
    EXPECT_EQ(backend.Screen().PixelAt({20, 9}), kRed);
}

TEST_F(Loop, ADestroyedWindowGetsNothingMore) {
    window.SetTimer(1, 1ms);
    clock.Advance(1ms);
    backend.Tap({15, 5});
    window.Post({WM_CLOSE});
    window.Post({1});
    window.on["destroy"] = [&] { window.Destroy(); };
    loop.RunPending();

    EXPECT_THAT(log, ElementsAre("message 16", "destroy"));
    EXPECT_EQ(window.SetTimer(1, 1ms), 0U);
    EXPECT_EQ(Id(), kNoWindow);
}

TEST_F(Loop, MessagesReachOurOwnWindowAndOtherPrograms) {
    const WindowId other = backend.AddForeignWindow(u"Other", 42);
    const TopLevelWindow peer = TopLevelWindow::Find(u"Other").value();
    EXPECT_FALSE(TopLevelWindow::Find(u"Othe"));
    EXPECT_EQ(TopLevelWindow{Id()}.Send({1, 5, 2}), 3);
    EXPECT_EQ(peer.Send({2}), 0);
    TopLevelWindow::Broadcast({3});
    loop.RunPending();

    EXPECT_THAT(log, ElementsAre("message 1", "message 3"));
    EXPECT_THAT(backend.TakeReceived(other), ElementsAre(Received{{2}, true}, Received{{3}, false}));
}

TEST_F(Loop, AWindowThatLetASendGoUnansweredIsNotWaitedForUntilItAnswersAgain) {
    const WindowId hung = backend.AddForeignWindow(u"Hung", 42);
    backend.SetAnswer(backend.AddForeignWindow(u"Answering", 43), 5);
    backend.SetAnswer(hung, std::nullopt);
    using Outcome = std::pair<std::optional<std::int32_t>, Tick>; // the answer, and how long it took
    const auto send = [](std::u16string_view to, MessageId id) {
        const Tick start = TickCount();
        const std::optional<std::int32_t> answer = TopLevelWindow::Find(to)->Send({id});
        return Outcome{answer, TickCount() - start};
    };

    EXPECT_EQ(send(u"Hung", 1), Outcome(std::nullopt, 500));
    for (MessageId id = 2; id <= 11; ++id)
        EXPECT_EQ(send(u"Hung", id), Outcome(0, 0)) << id;
    EXPECT_EQ(send(u"Answering", 12), Outcome(5, 0));
    // It answers, late, all that it was sent, and is waited for again.
    backend.SetAnswer(hung, 7);
    EXPECT_EQ(send(u"Hung", 13), Outcome(7, 0));
    backend.SetAnswer(hung, std::nullopt);
    EXPECT_EQ(send(u"Hung", 14), Outcome(std::nullopt, 500));
    EXPECT_EQ(send(u"Hung", 15), Outcome(0, 0));
    EXPECT_EQ(backend.TakeReceived(hung).size(), 14U);
}

// A program may ask something back before it answers. What is sent to us while our send waits is served
// then, what waited in the queue first; what is posted waits.
TEST_F(Loop, ASendThatWaitsServesWhatIsSentToUsMeanwhile) {
    const WindowId other = backend.AddForeignWindow(u"Other", 42);
    backend.SetAnswer(other, 4);
    backend.AskBeforeNextAnswer(other, Id(), {5, 9, 2});
    const std::uint32_t earlier = backend.InjectSend(Id(), {6, 1});
    backend.InjectPost(Id(), {7});
    loop.Post([&] {
        const Tick start = TickCount();
        const std::optional<std::int32_t> answer = TopLevelWindow{other}.Send({1});
        log.push_back("answered " + std::to_string(answer.value_or(-1)) + " after " +
                      std::to_string(TickCount() - start));
    });
    loop.RunPending();

    EXPECT_THAT(log, ElementsAre("message 6", "message 5", "answered 4 after 0", "message 7"));
    EXPECT_EQ(backend.AnswerTo(earlier), 1);
}

// Two programs that each answer a send with one of their own. The deepest send only waits, and what it
// left is served once it has given up.
TEST_F(Loop, SendsServedWhileOursWaitGoOnlyFourDeep) {
    const WindowId other = backend.AddForeignWindow(u"Other", 42);
    std::vector<std::optional<std::int32_t>> answers; // the innermost first
    const auto ask = [&] {
        backend.AskBeforeNextAnswer(other, Id(), {5});
        answers.push_back(TopLevelWindow{other}.Send({1}));
    };
    int depth = 0;
    int deepest = 0;
    window.on["message 5"] = [&] {
        deepest = std::max(deepest, ++depth);
        if (answers.empty() && depth < 10)
            ask();
        --depth;
    };
    const Tick start = TickCount();
    ask();

    EXPECT_EQ(deepest, 4);
    EXPECT_THAT(answers, ElementsAre(std::nullopt, 0, 0, 0, 0));
    EXPECT_EQ(TickCount() - start, 500U);
    EXPECT_EQ(std::ranges::count(log, "message 5"), 5);
}

TEST(RegisterMessage, GivesEachNameANumberOfItsOwn) {
    const MessageId first = RegisterMessage(u"first");
    EXPECT_GE(first, 0xC000U);
    EXPECT_NE(RegisterMessage(u"second"), first);
    EXPECT_EQ(RegisterMessage(u"first"), first);
}

} // namespace
} // namespace platform

// A program that makes window after window and answers none must not make the sender remember them all.
TEST(HungWindows, RemembersABoundedNumberOfWindowsAndTheLatestAmongThem) {
    platform::HungWindows hung;
    const auto unanswered = [] { return std::optional<std::int32_t>{}; };
    const auto delivered = [] { return true; };
    std::uint32_t serial = 0;
    for (platform::WindowId window = 1; window <= 1000; ++window)
        EXPECT_EQ(hung.Send(window, ++serial, delivered, unanswered), std::nullopt);
    EXPECT_LE(hung.HungCount(), 64U);

    bool waited = false;
    const auto answering = [&waited] {
        waited = true;
        return std::optional<std::int32_t>{3};
    };
    EXPECT_EQ(hung.Send(1000, ++serial, delivered, answering), 0) << "the latest is still known to hang";
    EXPECT_FALSE(waited);
    EXPECT_EQ(hung.Send(1, ++serial, delivered, answering), 3) << "one forgotten is waited for once more";
    EXPECT_TRUE(waited);
}

namespace {

/// Sends to a window of another program, which has let the first go unanswered.
class HungWindow : public testing::Test {
protected:
    static constexpr platform::WindowId kWindow = 7;

    HungWindow() {
        Send([] { return std::optional<std::int32_t>{}; });
    }

    template <typename Await, typename Deliver = bool (*)()>
    std::optional<std::int32_t> Send(
        Await await, Deliver deliver = [] { return true; }) {
        return hung.Send(kWindow, ++serial, deliver, await);
    }
    /// Whether the next send waits for the window's answer.
    bool IsWaitedFor() {
        bool waited = false;
        Send([&waited] {
            waited = true;
            return std::optional<std::int32_t>{3};
        });
        return waited;
    }

    platform::HungWindows hung;
    std::uint32_t serial = 0;
};

} // namespace

// The window's latest 16 sends are remembered: an answer to any of them, however late, is heard.
TEST_F(HungWindow, AnswersAgainByAnAnswerToAnyOfItsLatestSends) {
    const struct {
        std::uint32_t sendsInAll;
        std::uint32_t answered;
        bool heard;
    } cases[] = {{16, 1, true},  {16, 16, true}, {16, 9, true},
                 {17, 1, false}, {17, 2, true},  {40, 24, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.sendsInAll << " sends, answered " << test.answered);
        hung = {};
        serial = 0;
        Send([] { return std::optional<std::int32_t>{}; });
        while (serial < test.sendsInAll)
            EXPECT_EQ(Send([] { return std::optional<std::int32_t>{1}; }), 0) << "waited for a hung window";
        hung.Answered(test.answered);
        EXPECT_EQ(IsWaitedFor(), test.heard);
    }
}

// The window system may give a new window the id of one that has gone. Destroyed before a send, while
// one is handed over or while its answer is awaited, the window is waited for again.
TEST_F(HungWindow, IsForgottenWhenDestroyed) {
    hung.Forget(kWindow);
    EXPECT_TRUE(IsWaitedFor());
    for (const bool handingOver : {true, false}) {
        SCOPED_TRACE(handingOver ? "handed over" : "awaited");
        const auto destroyedIf = [this](bool now) {
            if (now)
                hung.Forget(kWindow);
        };
        const auto await = [&] {
            destroyedIf(!handingOver);
            return std::optional<std::int32_t>{};
        };
        const auto deliver = [&] {
            destroyedIf(handingOver);
            return true;
        };
        EXPECT_EQ(Send(await, deliver), std::nullopt);
        EXPECT_TRUE(IsWaitedFor()) << "the silence of a window that was destroyed meanwhile says nothing";
    }
    EXPECT_EQ(hung.HungCount(), 0U);
}
