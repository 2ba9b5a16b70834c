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
constexpr int kOutsideTempUnit = 433;

constexpr Rect OnScreen(const Rect& onCanvas) {
    return onCanvas.Translated(0, kCanvasTop);
}

constexpr Rect kOutsideCells[]{OnScreen({24, 381, 13, 19}), OnScreen({37, 381, 13, 19}),
                               OnScreen({50, 381, 13, 19})};
constexpr Rect kOutsideUnit = OnScreen({67, 381, 20, 19});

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
