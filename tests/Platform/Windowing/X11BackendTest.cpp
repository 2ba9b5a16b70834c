#include "Platform/Windowing/X11Backend.h"

#include "Probe.h"
#include "Support/Sandbox.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <condition_variable>
#include <csignal>
#include <future>
#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Words = std::array<std::uint32_t, 5>;

template <typename Block>
auto Own(Block* block) {
    return std::unique_ptr<Block, void (*)(void*)>{block, std::free};
}

class Server {
public:
    Server() {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const std::string descriptor = std::to_string(ends[1]);
        m_process = fork();
        if (m_process == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", "800x480x24", "-noreset",
                   nullptr);
            _exit(1);
        }
        close(ends[1]);
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
            name += digit;
        close(ends[0]);
    }
    ~Server() { Stop(); }

    void Stop() {
        if (m_process > 0 && kill(m_process, SIGTERM) == 0)
            waitpid(std::exchange(m_process, 0), nullptr, 0);
    }

    /// The server reads nothing until the pause that this returns ends.
    auto Pause() {
        kill(m_process, SIGSTOP);
        waitpid(m_process, nullptr, WUNTRACED);
        return std::unique_ptr<Server, void (*)(Server*)>{
            this, [](Server* server) { kill(server->m_process, SIGCONT); }};
    }

    std::string name = ":";

private:
    pid_t m_process;
};

/// Another program, written from the protocol's description alone.
class Peer {
public:
    ~Peer() { xcb_disconnect(m_x); }

    xcb_atom_t Atom(std::string_view name) {
        return Own(xcb_intern_atom_reply(m_x, xcb_intern_atom(m_x, 0, name.size(), name.data()), nullptr))
            ->atom;
    }

    xcb_window_t Create(xcb_window_t parent) {
        const xcb_window_t window = xcb_generate_id(m_x);
        xcb_create_window(m_x, 0, window, parent, 0, 0, 800, 480, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, 0, 0,
                          nullptr);
        return window;
    }

    /// Unmapped, and inside a frame unless told otherwise.
    xcb_window_t CreateTakingPart(std::string_view title, std::uint32_t processId, bool framed = true) {
        const xcb_window_t window = Create(framed ? Create(root) : root);
        const std::uint32_t one = 1;
        xcb_change_property(m_x, 0, window, Atom("_VELT_WINDOW"), XCB_ATOM_CARDINAL, 32, 1, &one);
        xcb_change_property(m_x, 0, window, Atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &processId);
        xcb_change_property(m_x, 0, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, title.size(), title.data());
        Sync();
        return window;
    }

    void Map(xcb_window_t window) { xcb_map_window(m_x, window); }

    /// Puts the window, with its frame, in front of all others.
    void Raise(xcb_window_t window) {
        for (;;) {
            const auto tree = Own(xcb_query_tree_reply(m_x, xcb_query_tree(m_x, window), nullptr));
            if (tree->parent == root)
                break;
            window = tree->parent;
        }
        const std::uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(m_x, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        Sync();
    }

    /// Returns once the server has destroyed the window.
    void AwaitGone(xcb_window_t window) {
        while (Own(xcb_get_window_attributes_reply(m_x, xcb_get_window_attributes(m_x, window), nullptr)))
            std::this_thread::sleep_for(1ms);
    }

    void Say(xcb_window_t to, std::string_view type, const Words& words, std::uint8_t format = 32) {
        xcb_client_message_event_t event{XCB_CLIENT_MESSAGE, format, 0, to, Atom(type), {}};
        std::ranges::copy(words, event.data.data32);
        xcb_send_event(m_x, 0, to, 0, reinterpret_cast<const char*>(&event));
        Sync();
    }

    /// All in a row, without a round trip for each.
    void SayAll(xcb_window_t to, std::string_view type, std::span<const Words> messages) {
        const xcb_atom_t atom = Atom(type);
        for (const Words& words : messages) {
            xcb_client_message_event_t event{XCB_CLIENT_MESSAGE, 32, 0, to, atom, {}};
            std::ranges::copy(words, event.data.data32);
            xcb_send_event(m_x, 0, to, 0, reinterpret_cast<const char*>(&event));
        }
        Sync();
    }

    /// The messages of that type that have come, once the server has passed on what it had for us.
    std::vector<Words> HeardSoFar(std::string_view type) {
        const xcb_atom_t atom = Atom(type);
        std::vector<Words> heard;
        while (const auto event = Own(reinterpret_cast<xcb_client_message_event_t*>(xcb_poll_for_event(m_x))))
            if ((event->response_type & 0x7F) == XCB_CLIENT_MESSAGE && event->type == atom)
                heard.push_back(std::to_array(event->data.data32));
        return heard;
    }

    /// An event of the window system's own kinds, made up and sent as a message is.
    template <typename Event>
    void Forge(xcb_window_t to, const Event& event) {
        static_assert(sizeof event == 32);
        xcb_send_event(m_x, 0, to, 0, reinterpret_cast<const char*>(&event));
        Sync();
    }

    Words Hear(std::string_view type) {
        const auto event = Own(reinterpret_cast<xcb_client_message_event_t*>(xcb_wait_for_event(m_x)));
        EXPECT_EQ(event->type, Atom(type));
        EXPECT_EQ(event->format, 32);
        return std::to_array(event->data.data32);
    }

    std::uint32_t PixelAt(Point point) {
        const auto image = Own(xcb_get_image_reply(
            m_x, xcb_get_image(m_x, XCB_IMAGE_FORMAT_Z_PIXMAP, root, point.x, point.y, 1, 1, ~0U), nullptr));
        return *reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image.get())) & 0xFFFFFF;
    }

    xcb_window_t Foremost() {
        const auto tree = Own(xcb_query_tree_reply(m_x, xcb_query_tree(m_x, root), nullptr));
        return xcb_query_tree_children(tree.get())[tree->children_len - 1];
    }

    void Sync() { Atom("WM_NAME"); }

private:
    xcb_connection_t* m_x = xcb_connect(nullptr, nullptr);

public:
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data->root;
};

class X11 : public testing::Test {
protected:
    X11() {
        window.on["init"] = [this] { window.SetTitle(u"Ours"); };
    }

    WindowId Open() {
        window.Open();
        return backend->ListWindows().at(0);
    }

    /// Serves what the server has sent so far, and lets it catch up with what that caused.
    void Settle() {
        backend->ListWindows();
        loop.RunPending();
        backend->ListWindows();
    }

    Server server;
    support::ScopedSetting display{"DISPLAY", server.name};
    Peer peer;
    std::unique_ptr<Backend> backend = X11Backend::Connect();
    MessageLoop loop{*backend};
    Log log;
    Probe window{log};
};

TEST(X11Connect, GivesNothingWithoutADisplay) {
    const support::ScopedSetting display{"DISPLAY", ""};
    EXPECT_EQ(X11Backend::Connect(), nullptr);
}

TEST_F(X11, PostsAndSendsToAFramedWindowAndKeepsWhatArrivesMeanwhile) {
    const WindowId ours = Open();
    peer.CreateTakingPart("Other", 4242);
    const TopLevelWindow other = TopLevelWindow::Find(u"Other").value();
    EXPECT_EQ(other.ProcessId(), 4242);
    EXPECT_EQ(TopLevelWindow{ours}.ProcessId(), getpid());

    other.Post({5, -1, 2});
    EXPECT_EQ(peer.Hear("_VELT_POST"), (Words{5, 0xFFFFFFFF, 2}));

    // Another window lets a send go unanswered: its late answer must not be taken for the next one.
    peer.CreateTakingPart("Silent", 4343);
    EXPECT_EQ(TopLevelWindow::Find(u"Silent")->Send({6}), std::nullopt);
    const Words late = peer.Hear("_VELT_SEND");
    auto answering = std::async(std::launch::async, [&] {
        const Words sent = peer.Hear("_VELT_SEND");
        peer.Say(ours, "_VELT_POST", {8});
        peer.Say(late[3], "_VELT_REPLY", {late[4], 111});
        peer.Say(sent[3], "_VELT_REPLY", {sent[4], 0xFFFFFFFE});
        return sent;
    });
    EXPECT_EQ(other.Send({WM_COPYDATA, 0, 1325}), -2);
    EXPECT_THAT(answering.get(), ElementsAre(0x4A, 0, 1325, testing::_, testing::_));
    EXPECT_THAT(log, ElementsAre());
    loop.RunUntil([&] { return !log.empty(); });
    EXPECT_THAT(log, ElementsAre("message 8"));
}

TEST_F(X11, AnswersSendsAndIgnoresNonsense) {
    const WindowId ours = Open();
    const xcb_window_t replies = peer.Create(peer.root);
    constexpr WindowId kVanished = 0x7654321;
    peer.Say(ours, "_VELT_POST", {1}, 8);
    peer.Say(ours, "WM_PROTOCOLS", {2});
    peer.Say(ours, "_VELT_SEND", {3, 0, 0, kVanished, 1});
    peer.Say(ours, "_VELT_SEND", {4, 0xFFFFFFFF, 2, replies, 77});
    loop.RunUntil([&] { return log.size() == 2; });

    EXPECT_THAT(log, ElementsAre("message 3", "message 4"));
    EXPECT_EQ(peer.Hear("_VELT_REPLY"), (Words{77, 0xFFFFFFFD}));
    EXPECT_EQ(TopLevelWindow{kVanished}.Send({1}), std::nullopt);
    EXPECT_EQ(TopLevelWindow{kVanished}.ProcessId(), std::nullopt);
}

TEST_F(X11, TakesNoTouchThatAnotherProgramMakesUp) {
    const WindowId ours = Open();
    window.Move({0, 0, 100, 100});
    window.Show();
    Settle();
    for (const std::uint8_t kind : {XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE}) {
        xcb_button_press_event_t touch{};
        touch.response_type = kind;
        touch.detail = XCB_BUTTON_INDEX_1;
        touch.root = peer.root;
        touch.event = ours;
        touch.event_x = 10;
        touch.event_y = 10;
        touch.same_screen = 1;
        peer.Forge(ours, touch);
    }
    peer.Say(ours, "_VELT_POST", {5});
    loop.RunUntil([&] { return std::ranges::count(log, "message 5") > 0; });
    loop.RunPending();
    EXPECT_THAT(log, ElementsAre("message 5"));
}

TEST_F(X11, ATopMostWindowIsPaintedWholeAndComesBackInFront) {
    const WindowId ours = Open();
    window.ink = Color{1, 2, 3};
    window.Move({0, -48, 800, 528});
    window.MakeTopMost();
    Settle();
    EXPECT_EQ(peer.PixelAt({0, 0}), 0x010203U);
    EXPECT_EQ(peer.PixelAt({799, 479}), 0x010203U);

    window.ink = Color{4, 5, 6};
    peer.Map(peer.Create(peer.root));
    peer.Sync();
    Settle();
    Settle();
    EXPECT_EQ(peer.Foremost(), ours);
    EXPECT_EQ(peer.PixelAt({400, 200}), 0x040506U);
}

class X11Quit : public X11, public testing::WithParamInterface<int> {};

// A display that goes while the windows close after a signal was not lost: the end had been asked for.
TEST_P(X11Quit, EndsTheModalDialogsInOrder) {
    Probe inner{log, "inner "};
    window.on["init"] = [&] { window.Post({1}); };
    window.on["message 1"] = [&] { inner.DoModal(); };
    inner.on["init"] = [&] { GetParam() != 0 ? void(raise(GetParam())) : server.Stop(); };
    inner.on["destroy"] = [&] { server.Stop(); };
    window.DoModal();
    EXPECT_THAT(log, ElementsAre("message 1", "inner destroy", "destroy"));
    EXPECT_EQ(loop.HasLostTheWindowSystem(), GetParam() == 0);
}

INSTANTIATE_TEST_SUITE_P(SignalOrLostDisplay, X11Quit, testing::Values(SIGTERM, SIGINT, 0));

// A program that hangs ------------------------------------------------------------------------------

/// Answers the next send that the peer hears, on a thread of its own.
std::future<void> AnswerNextSend(Peer& peer, std::uint32_t result) {
    return std::async(std::launch::async, [&peer, result] {
        const Words sent = peer.Hear("_VELT_SEND");
        peer.Say(sent[3], "_VELT_REPLY", {sent[4], result});
    });
}

// Each send that waited in vain would give nothing; one that is not waited for gives 0 at once.
TEST_F(X11, AWindowThatLetASendGoUnansweredIsNotWaitedForUntilItAnswersAgain) {
    Open();
    peer.CreateTakingPart("Hung", 1);
    peer.CreateTakingPart("Answering", 2);
    const TopLevelWindow hung = TopLevelWindow::Find(u"Hung").value();

    EXPECT_EQ(hung.Send({1}), std::nullopt);
    const Words first = peer.Hear("_VELT_SEND");
    for (std::uint32_t id = 2; id <= 11; ++id) {
        EXPECT_EQ(hung.Send({id}), 0);
        EXPECT_EQ(peer.Hear("_VELT_SEND")[0], id);
    }
    std::future<void> answering = AnswerNextSend(peer, 5);
    EXPECT_EQ(TopLevelWindow::Find(u"Answering")->Send({12}), 5);
    answering.get();

    // A late answer shows that it answers again.
    peer.Say(first[3], "_VELT_REPLY", {first[4], 0});
    answering = AnswerNextSend(peer, 7);
    EXPECT_EQ(hung.Send({13}), 7);
    answering.get();
}

// The server gives a new program the ids of one that has gone. Killed while the send waits, or after.
// The new one answers nothing either, so that no answer of its own can show that it answers.
class X11Restart : public X11, public testing::WithParamInterface<bool> {};

TEST_P(X11Restart, AWindowThatIsDestroyedIsForgottenThoughTheNextGetsItsId) {
    Open();
    auto navigation = std::make_unique<Peer>();
    const xcb_window_t first = navigation->CreateTakingPart("Zuli", 1);
    std::future<void> killed = std::async(std::launch::async, [&] {
        navigation->Hear("_VELT_SEND");
        if (GetParam())
            navigation.reset();
    });
    EXPECT_EQ(TopLevelWindow{first}.Send({1}), std::nullopt);
    killed.get();
    navigation.reset();
    peer.AwaitGone(first);

    navigation = std::make_unique<Peer>();
    ASSERT_EQ(navigation->CreateTakingPart("Zuli", 2), first) << "the window did not get the same id";
    EXPECT_EQ(TopLevelWindow{first}.Send({2}), std::nullopt) << "not waited for";
}

INSTANTIATE_TEST_SUITE_P(AfterOrWhileASendWaits, X11Restart, testing::Bool());

// The program asks something back before it answers, as a navigation program may, and what we are asked
// sends to it in turn.
TEST_F(X11, ServesWhatIsSentToItWhileItWaitsForAnAnswer) {
    const WindowId ours = Open();
    peer.CreateTakingPart("Asking", 1);
    const TopLevelWindow asking = TopLevelWindow::Find(u"Asking").value();
    const xcb_window_t replies = peer.Create(peer.root);
    std::optional<std::int32_t> inner;
    window.on["message 5"] = [&] { inner = asking.Send({6}); };
    std::future<Words> answering = std::async(std::launch::async, [&] {
        const Words sent = peer.Hear("_VELT_SEND");
        peer.Say(ours, "_VELT_SEND", {5, 9, 2, replies, 1});
        const Words again = peer.Hear("_VELT_SEND");
        peer.Say(again[3], "_VELT_REPLY", {again[4], 3});
        const Words answer = peer.Hear("_VELT_REPLY");
        peer.Say(sent[3], "_VELT_REPLY", {sent[4], 4});
        return answer;
    });
    const std::optional<std::int32_t> outer = asking.Send({1});
    loop.RunUntil([&] { return inner.has_value(); }); // what was not served meanwhile is served now

    EXPECT_EQ(outer, 4);
    EXPECT_EQ(inner, 3);
    EXPECT_EQ(answering.get(), (Words{1, 7}));
}

TEST_F(X11, FindsTheFrontWindowOfATitle) {
    Open();
    const xcb_window_t framed = peer.CreateTakingPart("Twin", 1);
    const xcb_window_t bare = peer.CreateTakingPart("Twin", 2, false);
    peer.CreateTakingPart("Other", 3);
    EXPECT_EQ(TopLevelWindow::Find(u"Twin")->ProcessId(), 2);
    peer.Raise(framed);
    EXPECT_EQ(TopLevelWindow::Find(u"Twin")->ProcessId(), 1);
    peer.Raise(bare);
    EXPECT_EQ(TopLevelWindow::Find(u"Twin")->ProcessId(), 2);
}

// Answers to other programs' sends: what waits for the server, and when it is written.

class X11Answers : public X11 {
protected:
    X11Answers() { Settle(); } // so that nothing is painted meanwhile

    /// The back end takes in all that came before the reply, and writes the answers that fit.
    void RoundTrip() { backend->ProcessId(ours); }
    X11Backend::Held Held() { return X11Backend::HeldBy(*backend); }

    const WindowId ours = Open();
};

TEST_F(X11Answers, AnAnswerHeldBehindWhatTheServerHasYetToReadGoesOutWhileTheLoopIsIdle) {
    peer.Say(ours, "_VELT_SEND", {5, 7, 0, peer.Create(peer.root), 1});
    RoundTrip();
    {
        const auto paused = server.Pause();
        const Surface pixels{{80, 80}}; // 25 KB, which the socket takes at once
        backend->Present(ours, pixels, pixels.Bounds());
        loop.RunPending();
        ASSERT_THAT(log, ElementsAre("message 5"));
        ASSERT_EQ(Held().answers, 1U);

        // The server reading what we wrote will wake nothing, so the wait ends by itself while an answer
        // waits. Nothing else can end it but the waker, which only ends a wait that would never end.
        std::atomic<bool> woken = false;
        {
            const std::jthread waker{[&](const std::stop_token& stop) {
                std::mutex mutex;
                std::unique_lock lock{mutex};
                if (!std::condition_variable_any{}.wait_for(lock, stop, 30s,
                                                            [&] { return stop.stop_requested(); })) {
                    woken = true;
                    backend->Wake();
                }
            }};
            backend->Wait(std::nullopt);
        }
        ASSERT_FALSE(woken);
    }

    // The loop, idle, writes it once the server has read what came before. It may do so just before it
    // waits, so only the answer's arrival may end the wait.
    std::optional<Words> answer;
    const std::jthread listener{[&] {
        const Words heard = peer.Hear("_VELT_REPLY");
        loop.Post([&answer, heard] { answer = heard; });
    }};
    loop.RunUntil([&] { return answer.has_value(); });
    EXPECT_EQ(answer, (Words{1, 7}));
}

TEST_F(X11Answers, TakesInSendsNoFasterThanItServesThem) {
    // Fewer than may wait before any is turned away, so that all are served.
    constexpr int kSends = 8'000;
    static_assert(kSends < ForeignBound::kBound);
    const xcb_window_t replies = peer.Create(peer.root);
    std::vector<Words> sends;
    for (std::uint32_t serial = 1; serial <= kSends; ++serial)
        sends.push_back({5, 7, 0, replies, serial});
    // Looked at now and then, since taking in what the library keeps empties its queue. What waits with
    // us is counted and bounded; what waits in the library is neither.
    int served = 0;
    std::size_t mostKept = 0;
    window.on["message 5"] = [&] {
        if (++served % 500 == 0)
            mostKept = std::max(mostKept, Held().keptByLibrary);
    };
    peer.SayAll(ours, "_VELT_SEND", sends);
    loop.RunUntil([&] { return served == kSends; });
    // The library reads as it writes, 4 KiB or 128 events at a time, so an answer written for each send
    // served would take in far more than is served. A few such reads may wait, never the flood.
    EXPECT_LE(mostKept, 512U);
}

struct TurnedAway {
    int windows; ///< that the answers go to
    int sendsEach;
    std::size_t answered;

    friend void PrintTo(const TurnedAway& sends, std::ostream* out) {
        *out << sends.sendsEach << " sends for each of " << sends.windows << " reply windows";
    }
};

class X11TurnedAway : public X11Answers, public testing::WithParamInterface<TurnedAway> {};

TEST_P(X11TurnedAway, AreAnsweredWithNothingToSayUpToABound) {
    // Beyond twice its bound, every message is turned away.
    std::vector<Words> posts;
    for (std::uint32_t index = 0; index < 2 * ForeignBound::kBound; ++index)
        posts.push_back({1, index});
    peer.SayAll(ours, "_VELT_POST", posts);
    const xcb_window_t frame = peer.Create(peer.root);
    std::vector<Words> sends;
    for (int replying = 0; replying < GetParam().windows; ++replying) {
        const xcb_window_t replies = peer.Create(frame);
        for (int index = 0; index < GetParam().sendsEach; ++index)
            sends.push_back({2, 3, 0, replies, static_cast<std::uint32_t>(sends.size() + 1)});
    }
    peer.SayAll(ours, "_VELT_SEND", sends);
    RoundTrip();
    ASSERT_EQ(Held().answers, GetParam().answered);

    // As fast as the server reads them.
    while (Held().answers > 0)
        RoundTrip();
    const std::vector<Words> heard = peer.HeardSoFar("_VELT_REPLY");
    EXPECT_EQ(heard.size(), GetParam().answered);
    EXPECT_TRUE(std::ranges::all_of(heard, [](const Words& answer) { return answer[1] == 0; }));
}

INSTANTIATE_TEST_SUITE_P(ForOneProgramOrInAll, X11TurnedAway,
                         testing::Values(TurnedAway{1, 100, 16}, TurnedAway{3, 20, 48},
                                         TurnedAway{5'000, 1, 4'096}));

} // namespace
} // namespace platform
