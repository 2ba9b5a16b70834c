// Screens of the real overlay, from the bytes on the line to the pixels in the window.
#include "Support/OverlayRig.h"

#include <gmock/gmock.h>

using modulesim::Relayed;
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
constexpr Rect kListHeader = OnScreen({212, 144, 402, 18});    ///< the title's place and the counter's
constexpr Rect kRightOfCounter = OnScreen({614, 144, 54, 18}); ///< up to the panel's right edge
/// Between a list title and its counter, at the least.
constexpr int kTitleGap = 10;

/// Column after column, row after row.
using InkMask = std::vector<std::vector<bool>>;

class WireToPixels : public testing::Test, public OverlayRig {
protected:
    void SetUp() override {
        Start();
        Identify();
    }

    void SetMode(std::uint8_t code) { Send(Relayed(0x3006, {code, 0, 0, 0, 0, 0, 0, 0x0C})); }
    void OutsideTemperature(std::uint8_t raw) { Send(Relayed(0x3531, {raw})); }

    /// For each column of that part of the screen, for each of its rows, whether the screen differs there
    /// from a skin picture that lies under it with its top left at `pictureAt`, in canvas coordinates.
    InkMask InkOf(const Rect& onScreen, int picture, Point pictureAt) const {
        const platform::Surface screen = backend.Screen();
        const std::optional<platform::Bitmap> skin = platform::Bitmap::FromResource(picture);
        EXPECT_TRUE(skin);
        InkMask ink(onScreen.width, std::vector<bool>(onScreen.height));
        if (!skin)
            return ink;
        for (int x = 0; x < onScreen.width; ++x)
            for (int y = 0; y < onScreen.height; ++y) {
                const Point on{onScreen.x + x, onScreen.y + y};
                const Point in{on.x - pictureAt.x, on.y - kCanvasTop - pictureAt.y};
                ink[x][y] = screen.PixelAt(on) != skin->PixelAt(in);
            }
        return ink;
    }

    /// For each column of that part of the screen, whether it differs anywhere from the picture.
    std::vector<bool> InkedColumns(const Rect& onScreen, int picture, Point pictureAt) const {
        std::vector<bool> inked;
        for (const std::vector<bool>& column : InkOf(onScreen, picture, pictureAt))
            inked.push_back(std::ranges::any_of(column, std::identity{}));
        return inked;
    }

    InkMask ListHeaderInk() const { return InkOf(kListHeader, kListPagePanel, kListPagePanelAt); }

    /// A USB folder whose name is one character many times over, at a position in the list.
    void ShowUsbFolder(std::string_view character, int times, std::uint16_t position, std::uint16_t count) {
        std::string name;
        for (int i = 0; i < times; ++i)
            name += character;
        Send(modulesim::Text422({0x02, 0x22, 0x51, 0x01}, {{name}, {"01 새벽.mp3"}}));
        const auto high = [](std::uint16_t value) { return static_cast<std::uint8_t>(value >> 8); };
        const auto low = [](std::uint16_t value) { return static_cast<std::uint8_t>(value); };
        Send(Relayed(0x3019, {high(position), low(position), high(count), low(count), 0, 0, 0x15, 2}));
        SetMode(0x51); // USB list
        Post(kShowFull);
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

/// The index of the first run after the widest gap: where a list's counter begins.
std::size_t AfterWidestGap(const std::vector<std::pair<int, int>>& runs) {
    std::size_t after = 0;
    int widest = -1;
    for (std::size_t i = 1; i < runs.size(); ++i)
        if (runs[i].first - runs[i - 1].second - 1 > widest) {
            widest = runs[i].first - runs[i - 1].second - 1;
            after = i;
        }
    return after;
}

/// Whether `count` columns of one mask from `first` are those of another from `second`.
bool SameColumns(const InkMask& one, int first, const InkMask& other, int second, int count) {
    const auto within = [count](const InkMask& ink, int from) {
        return from >= 0 && from + count <= static_cast<int>(ink.size());
    };
    return within(one, first) && within(other, second) &&
           std::equal(one.begin() + first, one.begin() + first + count, other.begin() + second);
}

/// How far apart the characters stand in a text that repeats one of them from column 0; 0 when it does not.
int Period(const InkMask& ink) {
    for (int period = 4; 3 * period <= static_cast<int>(ink.size()); ++period)
        if (SameColumns(ink, 0, ink, period, 2 * period))
            return period;
    return 0;
}

/// Whether the last three of these runs are the dots of an ellipsis: narrow, and low on the line.
bool EndsWithDots(const InkMask& ink, std::span<const std::pair<int, int>> runs) {
    if (runs.size() < 3)
        return false;
    const int lineHeight = static_cast<int>(ink.front().size());
    return std::ranges::all_of(runs.last(3), [&](const std::pair<int, int>& run) {
        bool low = run.second - run.first < 3;
        for (int x = run.first; x <= run.second; ++x)
            low =
                low && std::ranges::none_of(ink[x].begin(), ink[x].begin() + lineHeight / 2, std::identity{});
        return low;
    });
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

TEST_F(WireToPixels, AClippedListTitleEndsOnAWholeCharacterAndAnEllipsis) {
    // Cut through, the last 노 showed only its left stroke, ㄴ. Counters of other widths cut it elsewhere.
    for (const std::uint16_t position : {1234, 123, 12, 1}) {
        SCOPED_TRACE(position);
        ShowUsbFolder("노", 40, position, 5678);
        const InkMask ink = ListHeaderInk();
        const std::vector<bool> inked = InkedColumns(kListHeader, kListPagePanel, kListPagePanelAt);
        const auto runs = InkRuns(inked);
        const std::size_t counter = AfterWidestGap(runs);
        const std::span title{runs.data(), counter};
        ASSERT_TRUE(EndsWithDots(ink, title));

        const int glyph = Period(ink);
        ASSERT_GT(glyph, 0);
        const int dots = title[counter - 3].first;
        const int ellipsis = dots / glyph * glyph; // where its pen stands, in the next character's place
        EXPECT_TRUE(SameColumns(ink, 0, ink, ellipsis - glyph, glyph)) << "the last 노 before it is whole";
        EXPECT_TRUE(std::none_of(inked.begin() + ellipsis, inked.begin() + dots, std::identity{}))
            << "and nothing of another stands between them";
        EXPECT_GE(runs[counter].first - title.back().second - 1, kTitleGap)
            << "the ellipsis is clear of the counter";
    }
}

TEST_F(WireToPixels, ACounterWiderThanItsBoxIsWholeAndTheTitleGivesWay) {
    // 10000/1 fits its box; 10000/10000, cut at its box, read as a sliver and 0000/10000.
    // A title of narrow letters ends close to where it has to.
    ShowUsbFolder("l", 120, 10000, 1);
    const InkMask fitting = ListHeaderInk();
    const auto fittingRuns = InkRuns(InkedColumns(kListHeader, kListPagePanel, kListPagePanelAt));
    ASSERT_GT(AfterWidestGap(fittingRuns), 0u);
    const int fittingFirst = fittingRuns[AfterWidestGap(fittingRuns)].first;
    const int fittingWidth = fittingRuns.back().second + 1 - fittingFirst;

    ShowUsbFolder("l", 120, 10000, 10000);
    const InkMask ink = ListHeaderInk();
    const auto runs = InkRuns(InkedColumns(kListHeader, kListPagePanel, kListPagePanelAt));
    const std::size_t counter = AfterWidestGap(runs);
    ASSERT_GT(counter, 0u);
    const int first = runs[counter].first;
    EXPECT_GE(runs.back().second, kListHeader.width - 3) << "the counter keeps its right edge";
    EXPECT_TRUE(std::ranges::none_of(InkedColumns(kRightOfCounter, kListPagePanel, kListPagePanelAt),
                                     std::identity{}))
        << "and grows no further to the right";
    EXPECT_TRUE(SameColumns(fitting, fittingFirst, ink, first, fittingWidth))
        << "and begins as 10000/1 does, with the whole 1";
    EXPECT_TRUE(EndsWithDots(ink, std::span{runs.data(), counter})) << "the title gives way";
    EXPECT_GE(first - runs[counter - 1].second - 1, kTitleGap);
}
