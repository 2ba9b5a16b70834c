#include "Corvane/Globals.h"
#include "Support/OverlayRig.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using modulesim::Bytes;
using modulesim::Relayed;
using platform::Color;
using platform::Message;
using platform::Rect;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Rect kHidden{};
constexpr Rect kFull{0, -48, 800, 528};
constexpr Rect kTopBar{0, 0, 800, 48};
constexpr Rect kBottomBar{0, 432, 800, 48};

constexpr Message kShowFull{0x59F, 11, 1};
constexpr Message kShowClimateBar{0x59F, 11, 0};
constexpr Message kHide{0x59F, 10, 0};
constexpr Message kCopyData{0x4A, 0, 1325};

// The head unit's mode codes
constexpr std::uint8_t kOff = 0, kRadio = 1, kUsb = 80, kUsbList = 81, kUsbReading = 86, kAux = 128,
                       kPhoneMenu = 144, kSetup = 224;

class Overlay : public testing::Test, public OverlayRig {
protected:
    explicit Overlay(platform::Tick start = 1000) : OverlayRig(start) {}

    void SetUp() override {
        Start();
        Identify();
    }

    void SetMode(std::uint8_t code, std::uint8_t popup = 0) { Send(Relayed(0x3006, {code, popup})); }
    void KeyCommand(std::uint8_t flagAndType) { Send(Relayed(0x363d, {0, 0, 0, 0, 0, 0, 0, flagAndType})); }

    void SendAll(const std::vector<Bytes>& payloads) {
        for (const Bytes& payload : payloads)
            Send(payload);
    }

    std::vector<int> TakeCommands() {
        std::vector<int> codes;
        for (const Message& message : TakeNaviMessages())
            if (message.id == 0x5A0)
                codes.push_back(message.wParam);
        return codes;
    }

    std::vector<std::uint32_t> Pixels(const Rect& onScreen) const {
        const platform::Surface screen = backend.Screen();
        std::vector<std::uint32_t> pixels;
        for (int y = onScreen.y; y < onScreen.Bottom(); ++y)
            for (const std::uint32_t pixel : screen.Row(y).subspan(onScreen.x, onScreen.width))
                pixels.push_back(pixel);
        return pixels;
    }

    /// Whether that part of the screen shows a piece of a skin picture from `from` on. A keyed piece is
    /// looked at only where it is not the key colour, and must have some such pixels.
    bool ShowsSkin(const Rect& onScreen, int picture, platform::Point from, bool keyed = false) const {
        const platform::Surface screen = backend.Screen();
        const std::optional<platform::Bitmap> skin = platform::Bitmap::FromResource(picture);
        if (!skin)
            return false;
        int looked = 0;
        for (int y = 0; y < onScreen.height; ++y) {
            for (int x = 0; x < onScreen.width; ++x) {
                const Color colour = skin->PixelAt({from.x + x, from.y + y});
                if (keyed && colour == Color{114, 255, 0})
                    continue;
                ++looked;
                if (screen.PixelAt({onScreen.x + x, onScreen.y + y}) != colour)
                    return false;
            }
        }
        return looked > 0;
    }

    /// A picture for the USB player shows on its cover until the next track's information comes.
    void ExpectUsbArtUntilTheNextTrack() {
        const auto art = testing::Each(Color{131, 129, 131}.ToPixel());
        constexpr Rect kCover{165, 145, 100, 100};
        SendAll(modulesim::Picture(kUsb, Bytes(10'000, 0x92)));
        Advance(40ms);
        EXPECT_THAT(Pixels(kCover), art);
        Send(modulesim::Text422({4, 0x50}, {{"next"}}));
        EXPECT_THAT(Pixels(kCover), testing::Not(art));
    }

    /// Whether `action` changes that part of the screen.
    bool Changes(const Rect& onScreen, const std::function<void()>& action) const {
        const auto before = Pixels(onScreen);
        action();
        return Pixels(onScreen) != before;
    }
};

/// Ten seconds before the millisecond tick wraps round to 0.
class OverlayBeforeTheWrap : public Overlay {
protected:
    OverlayBeforeTheWrap() : Overlay(0u - 10'000) {}
};

/// Starts in the test, on the files that it lays out.
class OverlayOnFiles : public Overlay {
protected:
    void SetUp() override {}

    bool ShowsAutoHideChoice(int index) const {
        constexpr Rect kAutoHideButton{10, 13, 95, 51};
        return ShowsSkin(kAutoHideButton, 437, {0, 51 * index});
    }
};

} // namespace

TEST_F(Overlay, StartsHiddenAndObeysTheNavigation) {
    EXPECT_THAT(TakeNaviMessages(), ElementsAre(Message{0x59E, 0, -1}, kCopyData));
    Post(kShowFull);
    EXPECT_EQ(Frame(), kFull);
    Post(kShowClimateBar);
    Post({0x59F, 11, 2});
    EXPECT_EQ(Frame(), kBottomBar);
    EXPECT_THAT(TakeNaviMessages(), ElementsAre(Message{0x59D, 1, -1}, Message{0x59D, 0, 0}, kCopyData));

    Post({0x59F, 12, 0});
    Post(kShowFull);
    EXPECT_EQ(Frame(), kBottomBar);
    Post(kHide);
    EXPECT_EQ(Frame(), kHidden);
}

// Each hide tells the navigation, and waits for its answer while it answers.
TEST_F(Overlay, ANavigationThatHangsHoldsUpOneHideNotEach) {
    const platform::WindowId navigation = backend.FindWindow(u"Zuli");
    backend.SetAnswer(navigation, std::nullopt);
    Post(kHide);
    Advance(500ms);
    for (int hide = 0; hide < 10; ++hide)
        Post(kHide);
    Post(kShowClimateBar);
    EXPECT_EQ(Frame(), kBottomBar);
    EXPECT_EQ(std::ranges::count(TakeNaviMessages(), kCopyData), 13);

    // Once it has answered, late, it is waited for again.
    backend.SetAnswer(navigation, 0);
    Post(kHide);
    backend.SetAnswer(navigation, std::nullopt);
    Post(kHide);
    Post(kShowClimateBar);
    EXPECT_EQ(Frame(), kHidden);
    Advance(500ms);
    EXPECT_EQ(Frame(), kBottomBar);
}

// The navigation may ask something of the overlay before it answers what the overlay sends it. What it
// asks is done at once, and has the last word.
TEST_F(Overlay, WhatTheNavigationAsksBeforeItAnswersHasTheLastWord) {
    constexpr Message kDisable{0x59F, 12, 0};
    constexpr Message kEnable{0x59F, 12, 1};
    const struct {
        std::vector<Message> orders;
        Message asked; ///< when the first copy-data message comes
        Rect frame;
        std::vector<Message> told;
    } cases[] = {
        {{kShowClimateBar}, kHide, kHidden, {{0x59D, 0, 0}, kCopyData, {0x59E, 0, -1}, kCopyData}},
        {{kShowClimateBar}, kShowFull, kFull, {{0x59D, 0, 0}, kCopyData, {0x59D, 1, -1}}},
        {{kDisable, kHide, kShowFull}, kEnable, kFull, {{0x59E, 0, -1}, kCopyData, {0x59D, 1, -1}}},
    };
    const platform::WindowId navigation = backend.FindWindow(u"Zuli");
    const platform::WindowId overlay = backend.FindWindow(u"VELT");
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        Post(kHide);
        TakeNaviMessages();
        backend.AskBeforeNextAnswer(navigation, overlay, test.asked);
        for (const Message& order : test.orders)
            Post(order);
        EXPECT_EQ(Frame(), test.frame);
        EXPECT_EQ(TakeNaviMessages(), test.told);
    }
}

TEST_F(Overlay, OnlyTheExpectedModuleOpensTheGate) {
    for (const modulesim::Identity other : {modulesim::Identity{.letter = 'C'}, {.vehicle = 18}}) {
        Identify(other);
        SetMode(kRadio);
        EXPECT_EQ(Frame(), kHidden);
    }
    KeyCommand(0x11);
    EXPECT_THAT(TakeCommands(), ElementsAre(256));

    Identify({.letter = 'K'});
    SetMode(kRadio);
    EXPECT_EQ(Frame(), kBottomBar);
}

TEST_F(Overlay, AudioStateDecidesWhatComesUpAndForHowLong) {
    const struct {
        std::uint8_t mode, popup;
        Rect frame;
        bool stays;
        std::vector<int> commands;
    } steps[] = {
        {kRadio, 0, kBottomBar, false, {139}}, {kRadio, 0, kHidden, false, {}},
        {kRadio, 8, kFull, false, {}},         {kUsbList, 0, kBottomBar, true, {139}},
        {kAux, 0, kBottomBar, false, {140}},   {kPhoneMenu, 0, kFull, true, {140}},
        {kOff, 0, kBottomBar, false, {139}},   {kSetup, 0, kFull, true, {139}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        Post(kHide);
        SetMode(step.mode, step.popup);
        Advance(4999ms);
        EXPECT_EQ(Frame(), step.frame);
        Advance(1ms);
        EXPECT_EQ(Frame(), step.stays ? step.frame : kHidden);
        EXPECT_EQ(TakeCommands(), step.commands);
    }
}

// The head unit shows the volume itself for a while; until that ends, the overlay does not come up again.
// The link's last work is still done when it closes, even a key command that waits, as at shut-down.
TEST_F(Overlay, ClosingTheLinkHandlesAllThatItDelivered) {
    Post(kShowFull);
    KeyCommand(0x01);
    KeyCommand(0x13);
    SetMode(kRadio);
    TakeCommands();
    Post({0x6EF}); // quit
    Advance(499ms);
    EXPECT_THAT(TakeCommands(), IsEmpty());
    Advance(1ms);
    EXPECT_THAT(TakeCommands(), ElementsAre(112, 257, 139));
}

// At the end nothing waits for long, whatever the link has left: the oldest key command still reaches the
// navigation, past a navigation that hangs, and the rest is dropped.
TEST_F(Overlay, EndingCutsTheLinksBacklogShort) {
    Post(kShowFull);
    for (int pair = 0; pair < 20; ++pair) {
        KeyCommand(0x04); // toggles the overlay
        KeyCommand(0x05); // hides it, and 514 follows after a wait
    }
    TakeNaviMessages();
    backend.SetAnswer(backend.FindWindow(u"Zuli"), std::nullopt);
    testing::internal::CaptureStderr();
    backend.InjectQuit();
    Advance(1000ms);
    EXPECT_EQ(backend.FindWindow(u"VELT"), platform::kNoWindow);
    const std::vector<Message> told = TakeNaviMessages();
    EXPECT_EQ(std::ranges::count(told, Message{0x5A0, 514, 0}), 1);
    EXPECT_EQ(std::ranges::count(told, kCopyData), 1);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("with 37 pieces of its work"));
}

// Nobody hears of it any more.
TEST_F(Overlay, ALostDisplayDropsTheLinksBacklog) {
    KeyCommand(0x05);
    for (int command = 0; command < 10; ++command)
        KeyCommand(0x04);
    TakeNaviMessages();
    testing::internal::CaptureStderr();
    backend.InjectLoss();
    clock.Settle();
    EXPECT_EQ(backend.FindWindow(u"VELT"), platform::kNoWindow);
    Advance(1000ms);
    EXPECT_THAT(TakeNaviMessages(), IsEmpty());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("with 11 pieces of its work"));
}

TEST_F(Overlay, AVolumeChangeRaisesTheBarUnlessTheVolumeIsShownAlready) {
    SetMode(kRadio);
    const struct {
        Bytes payload;
        Rect frame;
    } steps[] = {
        {Relayed(0x303A, {0, 0, 0, 0, 0, 0, 0, 0x10}), kBottomBar},
        {Relayed(0x3006, {kRadio, 0, 0, 0, 0, 0, 0, 5}), kHidden},
        {Relayed(0x303A, {0, 0, 0, 0, 0, 0, 0, 0x00}), kHidden},
        {Relayed(0x3006, {kRadio, 0, 0, 0, 0, 0, 0, 6}), kBottomBar},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        Post(kHide);
        Send(step.payload);
        EXPECT_EQ(Frame(), step.frame);
    }
}

TEST_F(Overlay, OnlyWhatTheDriverDidRaisesTheBar) {
    const struct {
        std::uint8_t mode;
        Bytes payload;
        Rect frame;
    } steps[] = {
        {kUsb, Relayed(0x3104, {4, 0, 0xA0, 0}), kBottomBar}, // starts playing
        {kUsb, Relayed(0x3104, {8, 0, 0xA0, 0}), kHidden},    // a second later
        {kUsb, Relayed(0x3104, {8, 0, 0x20, 0}), kBottomBar}, // paused
        {kUsb, Relayed(0x3107, {0x01, 10}), kHidden},         // the radio, while it is not heard
        {kRadio, Relayed(0x3107, {0x01, 20}), kBottomBar},    // tuned
        {kRadio, modulesim::Message(0x2001, {0, 0, 0, 0, 1, 0, 100, 0}), kHidden}, // the lights
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        SetMode(step.mode);
        Post(kHide);
        Send(step.payload);
        EXPECT_EQ(Frame(), step.frame);
    }
    // The brightness alone is news for the navigation, which dims its map.
    TakeNaviMessages();
    Send(modulesim::Message(0x2001, {0, 0, 0, 0, 1, 0, 0xE8, 0x03}));
    EXPECT_THAT(TakeNaviMessages(), ElementsAre(Message{0x5A1, 255, 1}));
}

TEST_F(Overlay, KeysSteerTheNavigationOnlyWhileTheHeadUnitHasNoUseForThem) {
    const std::pair<Bytes, int> keys[] = {
        {{0, 0, 2, 0, 0}, 118}, {{0, 1, 2, 0, 0}, 119}, {{0, 4, 2, 0, 0}, 120}, {{0, 5, 2, 0, 0}, 121},
        {{1, 4, 0, 0, 0}, 118}, {{1, 3, 0, 0, 0}, 119}, {{2, 8, 0, 0, 0}, 112}, {{2, 9, 0, 0, 0}, 113},
        {{3, 0, 0, 0, 0}, 114}, {{3, 1, 0, 0, 0}, 115}, {{3, 2, 0, 0, 0}, 512}, {{3, 7, 0, 0, 0}, 513},
        {{4, 0, 0, 0, 0}, 121}, {{4, 0, 0, 1, 0}, 120},
    };
    for (const auto& [key, command] : keys) {
        Send(modulesim::Message(0x2003, key));
        EXPECT_THAT(TakeCommands(), ElementsAre(command));
        EXPECT_EQ(Frame(), kHidden);
    }
    SetMode(kRadio);
    TakeCommands();
    for (const auto& [key, command] : keys) {
        Post(kHide);
        Send(modulesim::Message(0x2003, key));
        EXPECT_THAT(TakeCommands(), IsEmpty());
        EXPECT_EQ(Frame(), kBottomBar);
    }
}

TEST_F(Overlay, ADelayedKeyCommandHoldsBackTheLinkButNotTheScreen) {
    Post(kShowFull);
    for (const std::uint8_t command : {0x01, 0x02, 0x13})
        KeyCommand(command);
    EXPECT_EQ(Frame(), kHidden);
    Post(kShowClimateBar);
    EXPECT_EQ(Frame(), kBottomBar);
    Advance(499ms);
    EXPECT_THAT(TakeCommands(), IsEmpty());
    Advance(1ms);
    EXPECT_THAT(TakeCommands(), ElementsAre(112, 126, 257));
}

TEST_F(Overlay, KeyCommandsWaitOnlyForWhatTheyHide) {
    const struct {
        std::uint8_t command;
        bool full;
        std::vector<int> atOnce, later;
    } commands[] = {
        {0x03, false, {113}, {}}, {0x03, true, {}, {113}},  {0x05, false, {}, {514}},
        {0x16, true, {}, {}},     {0x02, false, {126}, {}},
    };
    for (const auto& step : commands) {
        SCOPED_TRACE(step.command);
        Post(step.full ? kShowFull : kHide);
        TakeCommands();
        KeyCommand(step.command);
        EXPECT_EQ(TakeCommands(), step.atOnce);
        Advance(500ms);
        EXPECT_EQ(TakeCommands(), step.later);
        EXPECT_EQ(Frame(), step.command == 0x16 ? kFull : kHidden);
    }
}

// While the link's work is held back, a module that keeps talking must not leave a stale screen behind.
TEST_F(Overlay, ABacklogBeyondTheQueueSkipsToTheLatestState) {
    KeyCommand(0x05);
    Bytes wire;
    for (int i = 0; i <= 1100; ++i) {
        const std::uint8_t mode = i == 1100 ? kSetup : i % 2 == 0 ? kRadio : kUsb;
        const Bytes frame = modulesim::Frame(Relayed(0x3006, {mode, 0}));
        wire.insert(wire.end(), frame.begin(), frame.end());
        // Key presses are actions, not states: each one counts, also beyond the queue's bound.
        if (i == 1050)
            for (const std::uint8_t command : {0x11, 0x13, 0x11}) {
                const Bytes key = modulesim::Frame(Relayed(0x363d, {0, 0, 0, 0, 0, 0, 0, command}));
                wire.insert(wire.end(), key.begin(), key.end());
            }
    }
    // Two pages of text: one text does not stand for the other.
    for (const std::uint8_t page : {0x20, 0x21})
        for (const Bytes& segment : modulesim::CanText({page, kUsb, 0, 0, 0, 0}, {{"a"}, {"봄날"}})) {
            const Bytes frame = modulesim::Frame(segment);
            wire.insert(wire.end(), frame.begin(), frame.end());
        }
    testing::internal::CaptureStderr();
    Feed(wire);
    Advance(500ms);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("records behind the link"));
    EXPECT_EQ(Frame(), kFull);
    EXPECT_EQ(g_textPageStore.GetCanPage(PAGE_CAN_USB_FILE).GetLine(1), u"봄날");
    EXPECT_EQ(g_textPageStore.GetCanPage(PAGE_CAN_USB_TAGS).GetLine(1), u"봄날");
    const std::vector<int> commands = TakeCommands();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.front(), 514);
    EXPECT_EQ(commands.back(), 139);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), 256), 2);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), 257), 1);
}

TEST_F(Overlay, TouchesMoveBetweenTheModes) {
    Post(kShowFull);
    const std::pair<platform::Point, Rect> touches[] = {
        {{400, 200}, kBottomBar}, {{400, 450}, kFull}, {{400, 420}, kBottomBar},
        {{760, 450}, kTopBar},    {{400, 20}, kFull},  {{740, 40}, kHidden},
    };
    for (const auto& [point, frame] : touches) {
        Tap(point);
        EXPECT_EQ(Frame(), frame) << point.x << ',' << point.y;
    }
    SetMode(kSetup);
    Tap({740, 40});
    EXPECT_EQ(Frame(), kFull);
    TakeNaviMessages();
    Tap({400, 200}); // the setup screen has no audio bar
    EXPECT_EQ(Frame(), kFull);
    EXPECT_THAT(TakeNaviMessages(), ElementsAre(kCopyData));
    Tap({400, 420});
    EXPECT_EQ(Frame(), kTopBar);
}

TEST_F(Overlay, TheAutoHideButtonGoesRoundFourChoices) {
    Post(kShowFull);
    for (const auto& [file, stays] : {std::pair{"2", 7s}, {"3", 60s}, {"0", 3s}, {"1", 5s}}) {
        SCOPED_TRACE(file);
        Tap({50, 40});
        EXPECT_EQ(programFolder.Read("Corvane.cfg"), std::string{file} + "\r\n0\r\n0\r\n0\r\n");
        Advance(stays - 1ms);
        EXPECT_EQ(Frame(), kFull);
        if (stays < 60s) {
            Advance(1ms);
            EXPECT_EQ(Frame(), kHidden);
            Post(kShowFull);
        }
    }
}

// The file's choice is taken at a show that may hide by itself; one that stays up goes on from the choice
// in force, and the button shows that.
TEST_F(OverlayOnFiles, AShowThatStaysUpGoesOnFromTheAutoHideChoiceInForce) {
    programFolder.Write("Corvane.cfg", "3\r\n0\r\n0\r\n0\r\n");
    Start();
    Identify();
    KeyCommand(0x04);
    ASSERT_EQ(Frame(), kFull);
    EXPECT_TRUE(ShowsAutoHideChoice(1));
    Tap({50, 40});
    EXPECT_EQ(programFolder.Read("Corvane.cfg"), "2\r\n0\r\n0\r\n0\r\n");
    EXPECT_TRUE(ShowsAutoHideChoice(2));
    Advance(60s);
    EXPECT_EQ(Frame(), kFull);
}

TEST_F(OverlayOnFiles, APendingUpdateShowsTheAutoHideChoiceOfTheFile) {
    programFolder.Write("Corvane.cfg", "3\r\n0\r\n0\r\n0\r\n");
    store.Write("DEVEZUDA.cfg", "");
    Start();
    ASSERT_EQ(Frame(), kFull);
    EXPECT_TRUE(ShowsAutoHideChoice(3));
}

TEST_F(Overlay, AHoldLetGoEarlyOpensNothingAndRestartsTheAutoHide) {
    constexpr platform::Point kInHoldArea{150, 110};
    Post(kShowFull);
    backend.TouchDown(kInHoldArea);
    Advance(2999ms);
    backend.TouchUp(kInHoldArea);
    Advance(4999ms);
    EXPECT_EQ(Frame(), kFull);
    Advance(1ms);
    EXPECT_EQ(Frame(), kHidden);
}

TEST_F(Overlay, AHoldOpensTheSystemDialogOnlyWhileTheAudioIsOff) {
    for (const auto& [mode, opens] : {std::pair{kRadio, false}, {kPhoneMenu, false}, {kOff, true}}) {
        SetMode(mode);
        Post(kShowFull);
        platform::Dialog* const dialog = HoldOnSystemArea();
        EXPECT_EQ(dialog != nullptr, opens) << int{mode};
        if (dialog != nullptr)
            Tap(dialog->GetItemFrame(platform::IDCANCEL).TopLeft());
    }
}

TEST_F(Overlay, SavingOneSettingKeepsTheOther) {
    EXPECT_EQ(programFolder.Read("Corvane.cfg"), "1\r\n0\r\n0\r\n0\r\n");
    Post(kShowClimateBar);
    Tap({760, 450});
    Post(kHide);
    KeyCommand(0x04);
    Advance(8s);
    ASSERT_EQ(Frame(), kFull);
    Tap({50, 40});
    EXPECT_EQ(programFolder.Read("Corvane.cfg"), "2\r\n1\r\n0\r\n0\r\n");
}

TEST_F(Overlay, SettingsSurviveGarbageAndAFailedSaveIsReported) {
    CConfigFile config;
    programFolder.Write("Corvane.cfg", "junk\n5\n-4\n7");
    EXPECT_TRUE(config.Load());
    EXPECT_TRUE(config.Save());
    EXPECT_EQ(programFolder.Read("Corvane.cfg"), "0\r\n0\r\n-4\r\n0\r\n");

    const std::filesystem::path draft = programFolder.Path() / ".Corvane.cfg.new";
    std::filesystem::create_directory(draft); // blocks the draft
    config.SetAutoHideIndex(2);
    EXPECT_FALSE(config.Save());
    EXPECT_EQ(programFolder.Read("Corvane.cfg"), "0\r\n0\r\n-4\r\n0\r\n");
    std::filesystem::remove(draft);

    // A read-only file is left as it is, and still read.
    const std::filesystem::path file = programFolder.Path() / "Corvane.cfg";
    std::filesystem::permissions(file, std::filesystem::perms::all & ~std::filesystem::perms::owner_write &
                                           ~std::filesystem::perms::group_write &
                                           ~std::filesystem::perms::others_write);
    EXPECT_FALSE(config.Save());
    EXPECT_EQ(programFolder.Read("Corvane.cfg"), "0\r\n0\r\n-4\r\n0\r\n");
    EXPECT_TRUE(config.Load());
    EXPECT_EQ(config.GetAutoHideIndex(), 0);

    std::filesystem::permissions(file, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    config.SetAutoHideIndex(2);
    EXPECT_TRUE(config.Save());
    EXPECT_EQ(programFolder.Read("Corvane.cfg"), "2\r\n0\r\n-4\r\n0\r\n");
}

// A line is read to its end, or to its 127th character at most; what is left of it is the next line.
TEST_F(Overlay, SettingsAreReadLineByLine) {
    CConfigFile config;
    programFolder.Write("Corvane.cfg", std::string(126, ' ') + "2" + "1\r\n\n1\n");
    EXPECT_TRUE(config.Load());
    EXPECT_EQ(config.GetAutoHideIndex(), 2);
    EXPECT_TRUE(config.GetBarAtTop());
}

TEST_F(Overlay, TimersTurnTheSpinnerAndTheClock) {
    KeyCommand(0x04);
    constexpr Rect kClock{253, 158, 294, 92};
    EXPECT_FALSE(Changes(kClock, [&] { Advance(59s); }));
    EXPECT_TRUE(Changes(kClock, [&] { Advance(1s); }));

    SetMode(kUsbReading);
    constexpr Rect kSpinner{332, 142, 136, 118};
    for (int turn = 0; turn < 2; ++turn) {
        EXPECT_FALSE(Changes(kSpinner, [&] { Advance(499ms); }));
        EXPECT_TRUE(Changes(kSpinner, [&] { Advance(1ms); }));
    }

    Send(Relayed(0x3016, {0x34, 0x01})); // the phonebook download
    SetMode(kSetup);
    constexpr Rect kDots{350, 153, 100, 14};
    for (int turn = 0; turn < 2; ++turn) {
        EXPECT_FALSE(Changes(kDots, [&] { Advance(499ms); }));
        EXPECT_TRUE(Changes(kDots, [&] { Advance(1ms); }));
    }
}

TEST_F(Overlay, ANewListOfPresetsReachesThePresetPanel) {
    KeyCommand(0x04);
    SetMode(2);
    Send(Relayed(0x3107, {0x11, 0x10, 0x00, 0x00})); // FM 1 on preset 1
    constexpr Rect kPresetTexts{155, 137, 491, 123};
    EXPECT_TRUE(Changes(kPresetTexts, [&] {
        Send(Relayed(0x3106, {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0}));
    }));
}

TEST_F(Overlay, APlayerFollowsEachFieldItShowsAlone) {
    KeyCommand(0x04);
    SetMode(112); // iPod
    Send(Relayed(0x3103, {0, 0, 0xA0, 90, 0, 12, 0, 7}));
    constexpr Rect kCounter{533, 98, 81, 13};
    EXPECT_TRUE(Changes(kCounter, [&] { Send(Relayed(0x3103, {0, 0, 0xA0, 90, 0, 15, 0, 7})); }));

    SetMode(64); // CD
    Send(Relayed(0x3111, {0, 0, 0xA0, 90, 0, 0, 0, 3}));
    constexpr Rect kProgress{331, 288, 223, 10};
    EXPECT_TRUE(Changes(kProgress, [&] { Send(Relayed(0x3111, {0, 0, 0xA0, 150, 0, 0, 0, 3})); }));
}

TEST_F(Overlay, ShowsAKoreanTitleAndAlbumArtUntilTheNextTrack) {
    KeyCommand(0x04);
    SetMode(kUsb);
    Send(Relayed(0x3104, {0, 0, 0xA0, 90}));
    constexpr Rect kTitle{285, 212, 383, 31};
    for (const char* title : {"봄날", "가을"})
        EXPECT_TRUE(Changes(kTitle, [&] {
            SendAll(modulesim::CanText({32, kUsb, 0, 0, 0, 0}, {{"a"}, {title}}));
        }));
    ExpectUsbArtUntilTheNextTrack();
}

TEST_F(OverlayBeforeTheWrap, ShowsTheAlbumArtOfATrackThatBeganBeforeTheWrap) {
    KeyCommand(0x04);
    SetMode(kUsb);
    Send(Relayed(0x3104, {0, 0, 0xA0, 90}));
    ASSERT_GT(platform::TickCount(), 0x8000'0000u);
    Send(modulesim::Text422({4, 0x50}, {{"track"}}));
    Advance(platform::Milliseconds{0u - platform::TickCount()} + 100ms);
    ASSERT_LT(platform::TickCount(), 1000u);
    ExpectUsbArtUntilTheNextTrack();
}

// At most ten pictures a second are painted, but none that comes meanwhile is lost.
TEST_F(Overlay, AlbumArtThatComesWhileTheLastIsShownFollowsIt) {
    KeyCommand(0x04);
    SetMode(kUsb);
    Send(Relayed(0x3104, {0, 0, 0xA0, 90}));
    constexpr Rect kCover{165, 145, 100, 100};
    const auto second = testing::Each(Color{131, 129, 131}.ToPixel());
    EXPECT_TRUE(Changes(kCover, [&] { SendAll(modulesim::Picture(kUsb, Bytes(10'000, 0x30))); }));
    SendAll(modulesim::Picture(kUsb, Bytes(10'000, 0x92)));
    Advance(99ms);
    EXPECT_THAT(Pixels(kCover), testing::Not(second));
    Advance(1ms);
    EXPECT_THAT(Pixels(kCover), second);
}

TEST_F(Overlay, TextsShowAsTheyArriveOnTheScreensThatReadThem) {
    KeyCommand(0x04);
    SetMode(kRadio);
    // The phone's screens are drawn once the call record has come.
    constexpr Rect kCallerLine{204, 143, 269, 25};
    SetMode(0x95); // keypad
    Send(Relayed(0x3102, {}));
    EXPECT_TRUE(Changes(kCallerLine, [&] { Send(modulesim::Text422({0x02, 0x31}, {{"민준"}})); }));
    SetMode(0x94); // call
    Send(Relayed(0x3102, {}));
    EXPECT_TRUE(Changes(kCallerLine, [&] { SendAll(modulesim::CanText({0x30, 0x94}, {{"서연"}})); }));

    constexpr Rect kFirstInfoLine{217, 165, 396, 21};
    SetMode(0x52); // USB information
    EXPECT_TRUE(Changes(kFirstInfoLine, [&] {
        SendAll(modulesim::CanText({0x20, 0x52, 0, 0, 0, 0}, {{"폴더"}, {"노래.mp3"}}));
    }));
}

TEST_F(Overlay, ATickOnTheEditListReachesItsBox) {
    KeyCommand(0x04);
    Send(modulesim::Text422({0x02, 0x22, 0x62, 0x01},
                            {{"My Music"}, {"01 Morning Light.mp3"}, {"02 빗소리.mp3"}}));
    Send(Relayed(0x3019, {0, 1, 0, 9, 0, 0x04, 0x15, 2}));
    Send(Relayed(0x3006, {0x62, 0, 0x24, 0, 0, 8, 0, 0x0C}));
    constexpr Rect kFirstBox{586, 144, 26, 26};
    EXPECT_TRUE(Changes(kFirstBox, [&] { Send(Relayed(0x3019, {0, 1, 0, 9, 0, 0x05, 0x15, 2})); }));
}

TEST_F(Overlay, ShowsASetTemperatureOnThePanelAndOnTheBar) {
    Send(Relayed(0x316a, {0, 0x30}));
    Send(Relayed(0x3132, {1, 0x10, 0, 0x10})); // on, and asks to be shown
    ASSERT_EQ(Frame(), kBottomBar);
    Send(Relayed(0x3131, {12, 0, 0, 0, 12}));
    EXPECT_TRUE(Changes({145, 444, 14, 20}, [&] { Send(Relayed(0x3131, {13, 0, 0, 0, 255})); }));
    EXPECT_EQ(Pixels({112, 444, 14, 20}), Pixels({126, 444, 14, 20})); // 22.5
    // The bar's digits, 14 wide, and its point at 140: 2, 2, point, 5
    EXPECT_TRUE(ShowsSkin({112, 444, 14, 20}, 453, {28, 0}));
    EXPECT_TRUE(ShowsSkin({126, 444, 14, 20}, 453, {28, 0}));
    EXPECT_TRUE(ShowsSkin({140, 444, 5, 20}, 453, {140, 0}));
    EXPECT_TRUE(ShowsSkin({145, 444, 14, 20}, 453, {70, 0}));
    EXPECT_FALSE(ShowsSkin({145, 444, 14, 20}, 453, {0, 0}));

    Post(kShowFull);
    EXPECT_FALSE(Changes({43, 410, 19, 26}, [&] { Send(Relayed(0x3131, {14, 0, 0, 0, 255})); }));
    EXPECT_TRUE(Changes({62, 410, 19, 26}, [&] { Send(Relayed(0x3131, {16, 0, 0, 0, 255})); }));
    // The panel's digits, 19 wide, and its point at 190, keyed over the background: 2, 4, point, 0, and
    // the degree sign
    EXPECT_TRUE(ShowsSkin({43, 410, 19, 26}, 344, {38, 0}, true));
    EXPECT_TRUE(ShowsSkin({62, 410, 19, 26}, 344, {76, 0}, true));
    EXPECT_TRUE(ShowsSkin({81, 410, 7, 26}, 344, {190, 0}, true));
    EXPECT_TRUE(ShowsSkin({88, 410, 19, 26}, 344, {0, 0}, true));
    EXPECT_TRUE(ShowsSkin({115, 410, 28, 26}, 432, {0, 0}, true));
    EXPECT_FALSE(ShowsSkin({62, 410, 19, 26}, 344, {57, 0}, true));
}

TEST_F(Overlay, APhoneScreenComesUpWholeFromAnotherSourceAndTheBarKeepsItsPhoneView) {
    constexpr Rect kTitle{176, 46, 143, 37};
    constexpr platform::Point kPhoneFrame{0, 8 * 37};
    constexpr Rect kPanelEdge{132, 128, 4, 60}; // the list panel's left side, canvas (132, 176)
    constexpr Rect kBarMessage{217, 432 + 15, 448, 18};
    Post(kShowFull);
    SetMode(kRadio);
    SetMode(0x91); // recent calls, and no call record yet
    EXPECT_TRUE(ShowsSkin(kTitle, 438, kPhoneFrame));
    EXPECT_TRUE(ShowsSkin(kPanelEdge, 286, {0, 40}));

    Tap({400, 200});
    ASSERT_EQ(Frame(), kBottomBar);
    EXPECT_TRUE(ShowsSkin({67, 432 + 9, 121, 28}, 455, {0, 9 * 28})); // PHONE
    EXPECT_FALSE(ShowsSkin(kBarMessage, 452, {20, 15}));              // "최신통화목록" on the field
}

TEST_F(Overlay, APhoneScreenComesWithItsTitle) {
    // A call record or a list move selects the phone's screen again, and repaints the title's place too.
    constexpr Rect kTitle{176, 46, 143, 37};
    constexpr platform::Point kPhoneFrame{0, 8 * 37};
    Post(kShowFull);
    SetMode(0x91); // recent calls
    Send(Relayed(0x302b, {}));
    EXPECT_TRUE(ShowsSkin(kTitle, 438, kPhoneFrame));

    SetMode(0x92); // phonebook
    Send(Relayed(0x3019, {0, 2, 0, 9}));
    EXPECT_TRUE(ShowsSkin(kTitle, 438, kPhoneFrame));
}
