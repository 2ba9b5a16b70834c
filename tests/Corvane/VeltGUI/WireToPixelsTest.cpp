// Screens of the real overlay, from the bytes on the line to the pixels in the window.
#include "Support/OverlayRig.h"

#include <gmock/gmock.h>

using modulesim::Relayed;
using platform::Color;
using platform::Point;
using platform::Rect;

namespace {

constexpr platform::Message kShowFull{0x59F, 11, 1};
/// The full screen's canvas begins 48 rows above the screen.
constexpr int kCanvasTop = -48;

// Skin pictures
constexpr int kBackground = 284;
constexpr int kListPagePanel = 286;
constexpr int kOutsideTempUnit = 433;
constexpr Point kListPagePanelAt{132, 136};

constexpr Rect OnScreen(const Rect& onCanvas) {
    return onCanvas.Translated(0, kCanvasTop);
}

constexpr Rect kOutsideCells[]{OnScreen({24, 381, 13, 19}), OnScreen({37, 381, 13, 19}),
                               OnScreen({50, 381, 13, 19})};
constexpr Rect kOutsideUnit = OnScreen({67, 381, 20, 19});
constexpr Rect kListHeader = OnScreen({212, 144, 402, 18}); ///< the title's place and the counter's

class WireToPixels : public testing::Test, public OverlayRig {
protected:
    void SetUp() override {
        Start();
        Identify();
    }

    void SetMode(std::uint8_t code) { Send(Relayed(0x3006, {code, 0, 0, 0, 0, 0, 0, 0x0C})); }
    void OutsideTemperature(std::uint8_t raw) { Send(Relayed(0x3531, {raw})); }

    /// For each column of that part of the screen, whether it differs there from a skin picture that
    /// lies under it with its top left at `pictureAt`, in canvas coordinates.
    std::vector<bool> InkedColumns(const Rect& onScreen, int picture, Point pictureAt) const {
        const platform::Surface screen = backend.Screen();
        const std::optional<platform::Bitmap> skin = platform::Bitmap::FromResource(picture);
        EXPECT_TRUE(skin);
        std::vector<bool> inked(onScreen.width);
        if (!skin)
            return inked;
        for (int x = 0; x < onScreen.width; ++x)
            for (int y = 0; y < onScreen.height; ++y) {
                const Point on{onScreen.x + x, onScreen.y + y};
                const Point in{on.x - pictureAt.x, on.y - kCanvasTop - pictureAt.y};
                if (screen.PixelAt(on) != skin->PixelAt(in))
                    inked[x] = true;
            }
        return inked;
    }

    bool ShowsBackground(const Rect& onScreen) const {
        const std::vector<bool> inked = InkedColumns(onScreen, kBackground, {0, 0});
        return std::ranges::none_of(inked, std::identity{});
    }

    bool ShowsPicture(const Rect& onScreen, int picture) const {
        const std::vector<bool> inked =
            InkedColumns(onScreen, picture, onScreen.TopLeft() + Point{0, -kCanvasTop});
        return std::ranges::none_of(inked, std::identity{});
    }
};

/// The runs of inked columns, as first and last column.
std::vector<std::pair<int, int>> InkRuns(const std::vector<bool>& inked) {
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < static_cast<int>(inked.size()); ++x) {
        if (!inked[x])
            continue;
        if (runs.empty() || runs.back().second != x - 1)
            runs.emplace_back(x, x);
        else
            runs.back().second = x;
    }
    return runs;
}

/// The widest stretch of clear columns between two inked ones.
int WidestGap(const std::vector<std::pair<int, int>>& runs) {
    int widest = 0;
    for (std::size_t i = 1; i < runs.size(); ++i)
        widest = std::max(widest, runs[i].first - runs[i - 1].second - 1);
    return widest;
}

} // namespace

TEST_F(WireToPixels, TheOutsideTemperatureShowsNoDigitsUntilTheUnitHasSentOne) {
    Post(kShowFull);
    for (const std::uint8_t mode : {0x00, 0x01}) { // the audio off, and the radio
        SCOPED_TRACE(mode);
        SetMode(mode);
        for (const Rect& cell : kOutsideCells)
            EXPECT_TRUE(ShowsBackground(cell));
        EXPECT_TRUE(ShowsPicture(kOutsideUnit, kOutsideTempUnit));
    }

    OutsideTemperature(0x48); // 5 below zero
    EXPECT_TRUE(ShowsBackground(kOutsideCells[0]));
    EXPECT_FALSE(ShowsBackground(kOutsideCells[1]));
    EXPECT_FALSE(ShowsBackground(kOutsideCells[2]));
    EXPECT_TRUE(ShowsPicture(kOutsideUnit, kOutsideTempUnit));
}

TEST_F(WireToPixels, TheMinusOfTheOutsideTemperatureStandsAgainstItsDigits) {
    Post(kShowFull);
    const Rect number{kOutsideCells[0].x, kOutsideCells[0].y, 39, 19};
    OutsideTemperature(0x34); // 15 below zero: minus, 1, 5
    const auto runs = InkRuns(InkedColumns(number, kBackground, {0, 0}));
    ASSERT_EQ(runs.size(), 3u);
    const int afterMinus = runs[1].first - runs[0].second - 1;
    const int betweenDigits = runs[2].first - runs[1].second - 1;
    EXPECT_LE(afterMinus, betweenDigits + 1);
}

TEST_F(WireToPixels, AListTitleEndsShortOfThePageCounter) {
    // A folder name far wider than its place, and a counter as wide as its own.
    Send(modulesim::Text422({0x02, 0x22, 0x51, 0x01},
                            {{"가나다라마바사아자차카타파하가나다라마바사아자차카타파하"}, {"01 새벽.mp3"}}));
    Send(Relayed(0x3019, {0x04, 0xD2, 0x16, 0x2E, 0, 0, 0x15, 2})); // 1234/5678
    SetMode(0x51);                                                  // USB list
    Post(kShowFull);

    const auto runs = InkRuns(InkedColumns(kListHeader, kListPagePanel, kListPagePanelAt));
    ASSERT_FALSE(runs.empty());
    EXPECT_GE(runs.back().second, kListHeader.width - 3);         // the counter, up to its right edge
    EXPECT_GE(runs.back().first, 533 - kListHeader.x);            // and within its place
    EXPECT_GE(WidestGap(runs), 6);                                // apart from the title
    EXPECT_GT(runs[runs.size() - 2].second, 480 - kListHeader.x); // which is cut, not left out
}
