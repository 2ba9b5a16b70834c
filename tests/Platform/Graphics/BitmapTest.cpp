#include "Platform/Graphics/DrawContext.h"
#include "Platform/Graphics/Resources.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::ElementsAre;

constexpr Color kKey{114, 255, 0};
constexpr std::uint32_t kGround = 0x010203;

void Put32(Bytes& file, std::size_t offset, std::uint32_t value) {
    for (int index = 0; index < 4; ++index)
        file[offset + index] = static_cast<std::uint8_t>(value >> 8 * index);
}

Bytes Bmp(int width, int height, int depth, const Bytes& rows, const Bytes& palette = {}) {
    Bytes file(54 + palette.size() + rows.size());
    file[0] = 'B';
    file[1] = 'M';
    Put32(file, 10, 54 + palette.size());
    Put32(file, 14, 40);
    Put32(file, 18, width);
    Put32(file, 22, height);
    Put32(file, 26, 1 | depth << 16);
    Put32(file, 46, palette.size() / 4);
    std::ranges::copy(rows, std::ranges::copy(palette, file.begin() + 54).out);
    return file;
}

// Three by two, padded and bottom-up: red, the key, blue over white, black, the key.
const Bytes kBmp8 = Bmp(3, 2, 8, {3, 200, 1, 0, /**/ 0, 1, 2, 0},
                        {0, 0, 255, 9, /**/ 0, 255, 114, 9, /**/ 255, 0, 0, 9, /**/ 255, 255, 255, 9});
const Bytes kBmp16 =
    Bmp(3, 2, 16, {0xFF, 0x7F, 0, 0, 0xE0, 0xBB, 0, 0, /**/ 0, 0x7C, 0xE0, 0x3B, 0x1F, 0, 0, 0});
const Bytes kBmp24 = Bmp(3, 2, 24, {255, 255, 255, 0, 0,   0,   0,   255, 114, 0, 0, 0, //
                                    0,   0,   255, 0, 255, 114, 255, 0,   0,   0, 0, 0});

Surface Ground(Size size) {
    Surface surface{size};
    DrawContext{surface}.Fill({-5, -5, 100, 100}, Color::FromPixel(kGround));
    return surface;
}

std::vector<std::uint32_t> Pixels(const Surface& surface) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < surface.GetSize().height; ++y)
        std::ranges::copy(surface.Row(y), std::back_inserter(pixels));
    return pixels;
}

TEST(Blit, WidensEachDepthAndComparesTheKeyAtThatDepth) {
    for (const auto& [file, key] : {std::pair{kBmp8, 0x72FF00U}, {kBmp16, 0x73FF00U}, {kBmp24, 0x72FF00U}}) {
        SCOPED_TRACE(int{file[28]});
        const Bitmap picture = Bitmap::FromBmp(file).value();
        EXPECT_EQ(picture.PixelAt({2, 0}), (Color{0, 0, 255}));

        Surface copied = Ground({3, 2});
        DrawContext{copied}.Copy(copied.Bounds(), picture, {});
        EXPECT_THAT(Pixels(copied), ElementsAre(0xFF0000, key, 0x0000FF, 0xFFFFFF, 0, key));

        Surface keyed = Ground({3, 2});
        DrawContext{keyed}.CopyKeyed(keyed.Bounds(), picture, {}, kKey);
        EXPECT_THAT(Pixels(keyed), ElementsAre(0xFF0000, kGround, 0x0000FF, 0xFFFFFF, 0, kGround));
    }
}

TEST(Blit, IsClippedToSourceAndDestination) {
    Surface source{{2, 2}};
    std::ranges::copy(std::array{1, 2}, source.Row(0).begin());
    std::ranges::copy(std::array{3, 4}, source.Row(1).begin());
    const struct {
        Rect destination;
        Point origin;
        std::vector<std::uint32_t> expected;
    } cases[] = {
        {{-1, -1, 2, 2}, {0, 0}, {4, 0, 0, 0, 0, 0}}, {{2, 1, 2, 2}, {0, 0}, {0, 0, 0, 0, 0, 1}},
        {{0, 0, 3, 2}, {1, 1}, {4, 0, 0, 0, 0, 0}},   {{0, 0, 3, 2}, {-1, -1}, {0, 0, 0, 0, 1, 2}},
        {{1, 0, 1, 2}, {0, 0}, {0, 1, 0, 0, 3, 0}},   {{0, 0, 3, 2}, {0, 2}, {0, 0, 0, 0, 0, 0}},
        {{2, 0, -2, 2}, {0, 0}, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& blit : cases) {
        Surface copied{{3, 2}};
        Surface keyed{{3, 2}};
        DrawContext{copied}.Copy(blit.destination, source.AsBitmap(), blit.origin);
        DrawContext{keyed}.CopyKeyed(blit.destination, source.AsBitmap(), blit.origin, kKey);
        EXPECT_EQ(Pixels(copied), blit.expected);
        EXPECT_EQ(Pixels(keyed), blit.expected);
    }
}

TEST(Line, IsCentredAndStopsShortOfItsEnd) {
    Surface surface{{4, 4}};
    DrawContext dc{surface};
    dc.Line({3, 1}, {1, 1}, 3, Color::FromPixel(1));
    dc.Line({0, 2}, {0, 9}, 1, Color::FromPixel(2));
    dc.Line({1, 3}, {1, 3}, 1, Color::FromPixel(3));
    EXPECT_THAT(Pixels(surface), ElementsAre(0, 0, 1, 1, /**/ 0, 0, 1, 1, /**/ 2, 0, 1, 1, /**/ 2, 0, 0, 0));
}

TEST(Bitmap, ReadsTopDownRowsFromAResource) {
    Bytes file = kBmp24;
    Put32(file, 22, -2);
    const Resource table[] = {{7, file}};
    SetResources(table);
    EXPECT_EQ(Bitmap::FromResource(7).value().PixelAt({0, 0}), kWhite);
    EXPECT_FALSE(Bitmap::FromResource(8));
    SetResources({});
}

TEST(Bitmap, RefusesFilesThatAreCutShortOrMalformed) {
    for (std::size_t size = 0; size < kBmp8.size(); ++size)
        EXPECT_FALSE(Bitmap::FromBmp(std::span{kBmp8}.first(size))) << size;

    const std::pair<int, std::uint32_t> damages[] = {
        {0, 0},  {10, 0xFFFFFFFF}, {10, 54},         {14, 12}, {14, 0xFFFFFFF8},
        {18, 0}, {18, 0x20000000}, {22, 0x80000000}, {22, 3},  {26, 4 << 16},
        {30, 1}, {46, 0x40000001}, {46, 0},
    };
    for (const auto& [offset, value] : damages) {
        Bytes file = kBmp8;
        Put32(file, offset, value);
        EXPECT_FALSE(Bitmap::FromBmp(file)) << offset << ": " << value;
    }
}

} // namespace
} // namespace platform
