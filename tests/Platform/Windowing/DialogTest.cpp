#include "Platform/Windowing/TextLayout.h"
#include "Probe.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr int kButton = 10;
constexpr int kBar = 11;
constexpr ControlTemplate kControls[] = {
    {ControlKind::PushButton, kButton, {10, 10, 60, 30}, u"시작"},
    {ControlKind::ProgressBar, kBar, {10, 50, 104, 20}},
};
// On the screen at (200, 140), with the button at (220, 160) and the bar's track from x 224 to 424.
constexpr DialogTemplate kTemplate{1, {200, 100}, u"굴림", 10, kControls};
constexpr Point kOnButton{225, 190};
constexpr Point kOffButton{210, 190};

class Dialogs : public WindowingTest {
protected:
    Color ColorAt(Point point) {
        loop.RunPending();
        return backend.Screen().PixelAt(point);
    }

    Probe owner{log, "owner ", {.size = {400, 240}}};
    Probe dialog{log, "", kTemplate};
};

TEST_F(Dialogs, OneThatHidesItselfAtTheStartIsNeverSeen) {
    dialog.on["init"] = [&] {
        dialog.SetTitle(u"Shy");
        dialog.Hide();
    };
    ASSERT_TRUE(dialog.Open());
    loop.RunPending();
    EXPECT_EQ(backend.TimesShown(backend.FindWindow(u"Shy")), 0);
}

TEST_F(Dialogs, AModalOneStaysInFrontAndTakesAllTouchesWhileTheOwnerRunsOn) {
    owner.Open();
    owner.SetTimer(1, 100ms);
    owner.on["timer 1"] = [&] {
        owner.BringToFront();
        EXPECT_EQ(backend.FrontDialog(), &dialog);
        backend.Tap({0, 0});
        backend.Tap(kOnButton);
    };
    dialog.on["command 10"] = [&] { dialog.Destroy(); };
    dialog.DoModal();
    backend.Tap(kOnButton);
    loop.RunPending();
    EXPECT_THAT(log,
                ElementsAre("owner timer 1", "down 25,50", "command 10", "destroy", "owner down 225,190"));
}

TEST_F(Dialogs, EndingTheOwnerUnwindsTheModalLoopsInItsHandler) {
    const std::function<void()> endings[] = {[&] { owner.Destroy(); }, [&] { backend.InjectQuit(); }};
    for (const auto& end : endings) {
        log.clear();
        owner.on["init"] = [&] { owner.Post({1}); };
        owner.on["message 1"] = [&] {
            dialog.DoModal();
            ShowMessageBox(u"Nobody is left to read this.");
            owner.Show();
            log.push_back("handler returns");
        };
        dialog.on["init"] = [&] { dialog.Post({2}); };
        dialog.on["message 2"] = [&] {
            loop.Post(end);
            ShowMessageBox(u"A third loop");
        };
        owner.DoModal();
        EXPECT_THAT(
            log, ElementsAre("owner message 1", "message 2", "destroy", "owner destroy", "handler returns"));
        EXPECT_EQ(backend.FrontDialog(), nullptr);
    }
}

TEST_F(Dialogs, AButtonFiresOnlyWhenPressedAndReleasedOnItWhileEnabled) {
    dialog.Open();
    const Color ready = ColorAt(kOnButton);
    backend.TouchDown(kOnButton);
    EXPECT_EQ(ColorAt(kOnButton), (Color{255, 176, 0}));
    backend.TouchUp({0, 0});
    EXPECT_EQ(ColorAt(kOnButton), ready);

    backend.TouchDown(kOffButton);
    backend.TouchUp(kOnButton);
    backend.TouchDown(kOnButton);
    loop.RunPending();
    dialog.EnableItem(kButton, false);
    backend.TouchUp(kOnButton);
    backend.Tap(kOnButton);
    EXPECT_NE(ColorAt(kOnButton), ready);
    EXPECT_THAT(log, testing::Not(testing::Contains("command 10")));

    dialog.EnableItem(kButton, true);
    backend.Tap(kOnButton);
    loop.RunPending();
    EXPECT_EQ(log.back(), "command 10");
}

TEST_F(Dialogs, TheProgressBarShowsItsShareOfTheRange) {
    constexpr Color kCyan{60, 200, 255};
    dialog.Open();
    dialog.SetProgressRange(kBar, 100, 500);
    EXPECT_NE(ColorAt({224, 260}), kCyan);
    dialog.SetProgressPosition(kBar, 200);
    EXPECT_EQ(ColorAt({273, 260}), kCyan);
    EXPECT_NE(ColorAt({274, 260}), kCyan);
    dialog.SetProgressPosition(kBar, 999);
    EXPECT_EQ(dialog.GetProgressPosition(kBar), 500);
}

TEST_F(Dialogs, AMessageBoxShowsItsTextUntilItsButtonIsTouched) {
    std::u16string shown;
    loop.Post([&] {
        shown = backend.FrontDialog()->GetItemText(kMessageBoxTextId);
        backend.Tap(backend.FrontDialog()->GetItemFrame(IDCANCEL).TopLeft());
    });
    ShowMessageBox(u"알림");
    EXPECT_EQ(shown, u"알림");
}

TEST(FitText, WrapsBeforeItShrinksAndLosesNoCharacter) {
    // At this height a digit is 10 pixels wide and a space 5.
    constexpr Font kFont{.height = 20};
    const struct {
        std::u16string_view text;
        Size box;
        int height;
        std::vector<std::u16string_view> lines;
    } cases[] = {
        {u"12 34 5", {45, 40}, 20, {u"12 34", u"5"}},
        {u"1 234567", {45, 60}, 20, {u"1", u"2345", u"67"}},
        {u"1\n\n2", {45, 60}, 20, {u"1", u"", u"2"}},
        {u"12345", {45, 20}, 19, {u"12345"}},
        {u"12", {0, 0}, 12, {u"1", u"2"}},
    };
    for (const auto& fit : cases) {
        const TextLayout layout = FitText(kFont, fit.text, fit.box);
        EXPECT_EQ(layout.lines, fit.lines);
        EXPECT_EQ(layout.font.height, fit.height);
    }
}

} // namespace
} // namespace platform
