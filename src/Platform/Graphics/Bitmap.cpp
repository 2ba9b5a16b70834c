#include "Platform/Graphics/Bitmap.h"

#include "Platform/Core/Debug.h"
#include "Platform/Graphics/PixelReaders.h"
#include "Platform/Graphics/Resources.h"

#include <cstdlib>

namespace platform {
namespace {

#pragma pack(push, 1)
struct BmpHeader {
    std::uint16_t signature;
    std::uint32_t fileSize;
    std::uint32_t reserved;
    std::uint32_t pixelsOffset;
    std::uint32_t infoSize;
    std::int32_t width;
    std::int32_t height; ///< negative when the rows are stored top-down
    std::uint16_t planes;
    std::uint16_t bitsPerPixel;
    std::uint32_t compression;
    std::uint32_t pixelsSize;
    std::int32_t resolution[2];
    std::uint32_t colorsUsed; ///< 0 for all that the depth can name
    std::uint32_t colorsImportant;
};
#pragma pack(pop)
static_assert(sizeof(BmpHeader) == 54);

constexpr std::uint16_t kSignature = 'B' | 'M' << 8;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kFullPalette = 256;
constexpr int kLargestSide = 0x7FFF;

std::optional<PixelFormat> FormatOfDepth(int bitsPerPixel) {
    switch (bitsPerPixel) {
    case 8: return PixelFormat::Indexed8;
    case 16: return PixelFormat::Rgb555;
    case 24: return PixelFormat::Rgb888;
    default: return std::nullopt;
    }
}

bool IsSoundSide(std::int64_t length) {
    return length >= 1 && length <= kLargestSide;
}

} // namespace

std::optional<Bitmap> Bitmap::FromBmp(std::span<const std::uint8_t> file) {
    if (file.size() < sizeof(BmpHeader))
        return std::nullopt;
    const auto header = pixels::LoadNumber<BmpHeader>(file.data());
    const auto format = FormatOfDepth(header.bitsPerPixel);
    const std::int64_t rows = std::abs(std::int64_t{header.height});
    if (header.signature != kSignature || header.compression != kUncompressed || !format ||
        !IsSoundSide(header.width) || !IsSoundSide(rows))
        return std::nullopt;

    // In 64 bits, so that no field can make a sum wrap.
    std::uint64_t colors = 0;
    if (format == PixelFormat::Indexed8)
        colors = header.colorsUsed == 0 ? kFullPalette : header.colorsUsed;
    const std::uint64_t paletteOffset = std::uint64_t{offsetof(BmpHeader, infoSize)} + header.infoSize;
    const std::uint64_t paletteSize = colors * pixels::kPaletteEntrySize;
    const int rowSize = (header.width * header.bitsPerPixel + 31) / 32 * 4;
    if (paletteOffset < sizeof header || paletteOffset + paletteSize > header.pixelsOffset ||
        header.pixelsOffset + static_cast<std::uint64_t>(rowSize * rows) > file.size())
        return std::nullopt;

    const bool bottomUp = header.height > 0;
    return Bitmap{{header.width, static_cast<int>(rows)},
                  *format,
                  file.data() + header.pixelsOffset + (bottomUp ? rowSize * (rows - 1) : 0),
                  bottomUp ? -rowSize : rowSize,
                  file.subspan(paletteOffset, paletteSize)};
}

std::optional<Bitmap> Bitmap::FromResource(int id) {
    return FromBmp(FindResource(id));
}

Color Bitmap::PixelAt(Point point) const {
    DEBUGCHK(Bounds().Contains(point));
    return Color::FromPixel(pixels::WithReader(
        *this, [&](auto reader) { return reader.Widen(reader.Load(topRow + point.y * stride, point.x)); }));
}

} // namespace platform
