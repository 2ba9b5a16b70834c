#include "Platform/Graphics/DrawContext.h"
#include "Platform/Graphics/Glyphs.h"

#include <gtest/gtest.h>

#include <set>

namespace platform {
namespace {

constexpr Rect kSheet{0, 0, 200, 80};
constexpr Font kFont{.height = 40};

Surface Write(std::u16string_view text, TextAlign align = TextAlign::Left, const Rect& clip = kSheet) {
    Surface sheet{kSheet.GetSize()};
    DrawContext dc{sheet};
    dc.SetTextStyle({kFont, kWhite, align});
    dc.Text({100, 20}, clip, text);
    return sheet;
}

Rect InkOf(const Surface& sheet) {
    std::set<int> columns;
    std::set<int> rows;
    for (int y = 0; y < kSheet.height; ++y) {
        for (int x = 0; x < kSheet.width; ++x) {
            if (sheet.PixelAt({x, y}) != kBlack) {
                columns.insert(x);
                rows.insert(y);
            }
        }
    }
    if (rows.empty())
        return {};
    return {*columns.begin(), *rows.begin(), *columns.rbegin() + 1 - *columns.begin(),
            *rows.rbegin() + 1 - *rows.begin()};
}

// In the face's units the cell is 2288 high, the baseline 1854 down, a digit 1139 wide and an H 1479.
TEST(Text, HeightIsTheCellAndTheAnchorIsOnItsTopEdge) {
    ASSERT_TRUE(OpenFonts());
    EXPECT_EQ(MeasureText(kFont, u"0123"), 80);

    const Rect left = InkOf(Write(u"HH"));
    EXPECT_EQ(left.Bottom(), 20 + 32);
    EXPECT_TRUE((Rect{100, 20, 52, 40}.Contains(left)));
    EXPECT_EQ(InkOf(Write(u"HH", TextAlign::Center)), left.Translated(-26, 0));
    EXPECT_EQ(InkOf(Write(u"HH", TextAlign::Right)), left.Translated(-52, 0));
}

TEST(Text, IsAntiAliasedInItsExactColourAndClipped) {
    const Surface sheet = Write(u"O");
    const std::set<std::uint32_t> shades(sheet.Row(40).begin(), sheet.Row(40).end());
    EXPECT_TRUE(shades.contains(0xFFFFFF));
    EXPECT_GT(shades.size(), 2U);

    constexpr Rect kClip{105, 30, 40, 15};
    EXPECT_EQ(InkOf(Write(u"█████", TextAlign::Left, kClip)), kClip);
    EXPECT_EQ(InkOf(Write(std::u16string(40, u'█'), TextAlign::Center, {-99, 30, 999, 5})),
              (Rect{0, 30, 200, 5}));
}

TEST(Text, HangulComesFromTheFallbackAndStaysInTheCell) {
    const Rect flat = InkOf(Write(u"으"));
    const Rect tall = InkOf(Write(u"뷁"));
    EXPECT_LT(flat.height, tall.height) << "both are the box for a missing glyph";
    EXPECT_TRUE((Rect{100, 20, 40, 40}.Contains(tall)));
}

TEST(Text, TheFittingStartEndsBetweenCharacters) {
    const std::u16string_view text = u"01😀3"; // a digit is 20 wide; the face lacks the emoji
    const int emoji = MeasureText(kFont, u"😀");
    ASSERT_GT(emoji, 0);
    EXPECT_EQ(FittingStart(kFont, text, 0), u"");
    EXPECT_EQ(FittingStart(kFont, text, 39), u"0");
    EXPECT_EQ(FittingStart(kFont, text, 40), u"01");
    EXPECT_EQ(FittingStart(kFont, text, 40 + emoji - 1), u"01") << "not half of the emoji";
    EXPECT_EQ(FittingStart(kFont, text, 40 + emoji), u"01😀");
    EXPECT_EQ(FittingStart(kFont, text, 999), text);
}

TEST(Text, ControlCharactersLeaveNoMark) {
    EXPECT_TRUE(InkOf(Write({u"\r\n\0", 3})).IsEmpty());
}

TEST(Glyphs, TheCacheKeepsFontsApartAndStaysBounded) {
    const auto width = [](const Font& font) { return MeasureText(font, u"ill 1"); };
    const int plain = width(kFont);
    EXPECT_GT(width({.height = 40, .weight = kWeightBold}), plain);
    EXPECT_GT(width({.height = 40, .width = 40}), plain);
    EXPECT_NE(width({.face = u"굴림", .height = 40}), plain);
    {
        Glyphs glyphs{{.height = 100}};
        std::size_t rendered = 0;
        for (char32_t syllable = U'가'; rendered < 2 * Glyphs::kCacheLimit; ++syllable) {
            rendered += glyphs.Get(syllable).coverage.size() + 1;
            ASSERT_LE(glyphs.CachedBytes(), Glyphs::kCacheLimit);
        }
    }
    EXPECT_EQ(width(kFont), plain);
}

} // namespace
} // namespace platform
