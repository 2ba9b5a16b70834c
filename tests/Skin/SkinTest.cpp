// The pictures as they are embedded, read the way the program reads them.
#include "Corvane/VeltGUI/Layout.h"
#include "Corvane/VeltGUI/SkinPictures.h"
#include "Corvane/VeltGUI/SkinResources.h"
#include "Platform/Graphics/Bitmap.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

using Id = PictureId;
using platform::Bitmap;
using platform::Color;
using platform::PixelFormat;
using platform::Rect;
using Pixels = std::vector<std::uint32_t>;

constexpr int kIconId = 128;

Bitmap Load(int id) {
    platform::SetResources(SkinResources());
    const auto bitmap = Bitmap::FromResource(id);
    if (!bitmap)
        throw std::runtime_error("resource " + std::to_string(id) + " is missing or malformed");
    return *bitmap;
}

Pixels PixelsOf(Id id, const Rect& part) {
    const Bitmap bitmap = Load(static_cast<int>(id));
    Pixels pixels;
    for (int y = part.y; y < part.Bottom(); ++y)
        for (int x = part.x; x < part.Right(); ++x)
            pixels.push_back(bitmap.PixelAt({x, y}).ToPixel());
    return pixels;
}

Pixels PixelsOf(Id id) {
    return PixelsOf(id, Rect::At({}, GetSkinPicture(id).size));
}

/// The outermost pixels of a part of a picture.
Pixels RimOf(Id id, const Rect& part) {
    Pixels rim;
    for (const Rect& side :
         {Rect{part.x, part.y, part.width, 1}, Rect{part.x, part.Bottom() - 1, part.width, 1},
          Rect{part.x, part.y, 1, part.height}, Rect{part.Right() - 1, part.y, 1, part.height}}) {
        const Pixels pixels = PixelsOf(id, side);
        rim.insert(rim.end(), pixels.begin(), pixels.end());
    }
    return rim;
}

TEST(Skin, HoldsEveryPictureAtItsSizeAndDepthAndTheIcon) {
    const std::map<PixelFormat, int> depthOf{
        {PixelFormat::Indexed8, 8}, {PixelFormat::Rgb555, 16}, {PixelFormat::Rgb888, 24}};
    std::map<int, int> countByDepth;
    for (const SkinPicture& picture : kSkinPictures) {
        SCOPED_TRACE(picture.ResourceId());
        const Bitmap bitmap = Load(picture.ResourceId());
        EXPECT_EQ(bitmap.size, picture.size);
        EXPECT_EQ(depthOf.at(bitmap.format), picture.depth);
        EXPECT_LT(bitmap.stride, 0) << "the rows are not bottom-up";
        ++countByDepth[depthOf.at(bitmap.format)];
    }
    EXPECT_EQ(countByDepth, (std::map<int, int>{{8, 1}, {16, 156}, {24, 22}}));
    EXPECT_EQ(Load(kIconId).size, (platform::Size{32, 32}));
    EXPECT_EQ(SkinResources().size(), 180U);
}

TEST(Skin, NoTwoFramesOfAPictureAreAlike) {
    for (const SkinPicture& picture : kSkinPictures) {
        std::set<Pixels> frames;
        for (int frame = 0; frame < picture.frames; ++frame)
            EXPECT_TRUE(frames.insert(PixelsOf(picture.id, picture.Frame(frame))).second)
                << picture.ResourceId() << ", frame " << frame;
    }
}

// This takes in every lit picture and its unlit twin.
TEST(Skin, NoTwoPicturesAreAlikeButThoseOfTheTwoSeats) {
    const std::set twinsOfTheDriver{Id::AhuPassengerHighLow, Id::AhuPassengerTempPanel};
    std::set<Pixels> seen;
    for (const SkinPicture& picture : kSkinPictures) {
        const bool isNew = seen.insert(PixelsOf(picture.id)).second;
        EXPECT_TRUE(isNew || twinsOfTheDriver.contains(picture.id)) << picture.ResourceId();
    }
}

TEST(Skin, TheKeyIsOnlyInKeyedPicturesAndNeverBlended) {
    const std::set keyed{Id::SpareDigits,
                         Id::OutsideTempDigits,
                         Id::DecimalDigits,
                         Id::AhuTempDigits,
                         Id::AhuTempUnit,
                         Id::ClockDigits,
                         Id::ClockAmPm,
                         Id::CornerClockDigits,
                         Id::ListIcons,
                         Id::PhoneListIcons,
                         Id::VoiceRecognitionIcons,
                         Id::TrackNumberDigits,
                         Id::PlayTimeDigits,
                         Id::CheckBoxes,
                         Id::RadioButtons,
                         Id::ValueBox,
                         Id::WideValueBox,
                         Id::ClockDateSetDateLit,
                         Id::ClockDateSetTimeLit,
                         Id::ClockDateSetAmPmLit,
                         Id::DateFieldsLit,
                         Id::TimeFieldsLit,
                         Id::ValueBoxLit,
                         Id::RadioDot,
                         Id::SquareMark,
                         Id::CallButtons,
                         Id::ProgressDot,
                         Id::VolumeDigits,
                         Id::MuteIcon,
                         Id::LockIcon};
    constexpr Color kKeyAt16Bits{115, 255, 0};
    for (const SkinPicture& picture : kSkinPictures) {
        const Color key = picture.depth == 16 ? kKeyAt16Bits : kSkinKeyColor;
        int keys = 0;
        int fringes = 0;
        for (const std::uint32_t pixel : PixelsOf(picture.id)) {
            const Color color = Color::FromPixel(pixel);
            // The theme has no yellowish green, so any that is not the key has been blended with it.
            if (color == key)
                ++keys;
            else if (color.green > color.red + 16 && color.red > color.blue + 8)
                ++fringes;
        }
        EXPECT_EQ(keys > 0, keyed.contains(picture.id)) << picture.ResourceId();
        EXPECT_EQ(fringes, 0) << picture.ResourceId();
    }
}

TEST(Skin, OpaquePicturesMeetTheirParentWithoutASeam) {
    using namespace layout;
    struct Case {
        Id picture;
        Rect place;
        Id parent;
        Rect parentPlace;
    };
    const Case cases[] = {
        {Id::ClockPanel, kClockPanel, Id::Background, kFullCanvas},
        {Id::AhuFanLeft, g_rcAhu.fanLeft, Id::Background, kFullCanvas},
        {Id::AhuFanRight, g_rcAhu.fanRight, Id::Background, kFullCanvas},
        {Id::AhuAirflow, g_rcAhu.airflow, Id::Background, kFullCanvas},
        {Id::AhuDriverTempPanel, g_rcAhu.driver.panel, Id::Background, kFullCanvas},
        {Id::Spinner, kSpinner, Id::PanelTall, kTallPanel},
        {Id::CallKeypad, kKeypad, Id::ValuePagePanel, kPanel},
        {Id::TonePanel, kPagePicture, Id::ValuePagePanel, kPanel},
        {Id::ToneRowsLit, kToneRows, Id::TonePanel, kPagePicture},
        {Id::BandLabels, kBandLabels[1], Id::BandPopup, kPanel},
        {Id::SourceLabelUsb, kSourceLabelUsb, Id::SourcePopup, kPanel},
        {Id::AhuBarFanSpeed, g_rcAhuSmall.fan, Id::AhuBarBackground, kBarCanvas},
        {Id::AudioBarTextField, kBarTextField, Id::AudioBarBackground, kBarCanvas},
    };
    for (const Case& c : cases) {
        const SkinPicture& picture = GetSkinPicture(c.picture);
        const Rect part = Rect::At({}, c.place.GetSize());
        const Rect under = part.Translated(c.place.x - c.parentPlace.x, c.place.y - c.parentPlace.y);
        for (int frame = 0; frame < picture.frames; ++frame) {
            const Rect source = part.Translated(picture.Frame(frame).x, picture.Frame(frame).y);
            EXPECT_TRUE(RimOf(c.picture, source) == RimOf(c.parent, under))
                << picture.ResourceId() << ", frame " << frame;
        }
    }
}

bool IsBare(Id id, const Rect& part) {
    const Pixels pixels = PixelsOf(id, part);
    return std::set(pixels.begin(), pixels.end()).size() == 1;
}

// The clock screen draws no status icons, so the row must not show any, lit or unlit.
TEST(Skin, TheStatusRowOfTheBackgroundIsBare) {
    using namespace layout;
    for (const Rect& slot : {kDiscIcon, kBluetoothIcon, kUsbIcon, kAuxIcon})
        EXPECT_TRUE(IsBare(Id::Background, slot)) << slot.x;
}

// A firmware popup is copied over the climate panel's left part: the caption and the unit sign of the
// outside temperature end clear of its edge.
TEST(Skin, TheOutsideTemperatureEndsClearOfTheFirmwarePopups) {
    constexpr int kClearance = 2;
    const Rect unit = g_rcAhu.outsideUnit;
    const int edge = g_rcFwPopup.x;
    const Rect captionRows{edge - kClearance, unit.y - 24, kClearance + 1, 24};
    EXPECT_TRUE(IsBare(Id::Background, captionRows));
    EXPECT_TRUE(IsBare(Id::OutsideTempUnit,
                       {edge - kClearance - unit.x, 0, unit.Right() - edge + kClearance, unit.height}));
}

} // namespace
