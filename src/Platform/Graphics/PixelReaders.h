#pragma once

#include "Platform/Graphics/Bitmap.h"

#include <bit>
#include <cstring>

/// One reader for each pixel format. `Load` gives a pixel at the format's own depth, `Narrow` brings a
/// colour to that depth, and `Widen` makes a surface's pixel of it. None branches where the compiler can
/// vectorise a row, and none needs aligned pixels.
namespace platform::pixels {

static_assert(std::endian::native == std::endian::little);

template <typename Number>
Number LoadNumber(const std::uint8_t* bytes) {
    Number number;
    std::memcpy(&number, bytes, sizeof number);
    return number;
}

inline constexpr std::size_t kPaletteEntrySize = 4;
inline constexpr std::uint32_t kColorBits = 0xFFFFFF;

struct TrueColor {
    static std::uint32_t Narrow(Color color) { return color.ToPixel(); }
    static std::uint32_t Widen(std::uint32_t pixel) { return pixel; }
};

struct Indexed8 : TrueColor {
    std::span<const std::uint8_t> palette;

    /// An index beyond the palette is black.
    std::uint32_t Load(const std::uint8_t* row, int x) const {
        const std::size_t entry = row[x] * kPaletteEntrySize;
        if (entry + kPaletteEntrySize > palette.size())
            return 0;
        return LoadNumber<std::uint32_t>(palette.data() + entry) & kColorBits;
    }
};

struct Rgb555 {
    static std::uint16_t Load(const std::uint8_t* row, int x) {
        return LoadNumber<std::uint16_t>(row + 2 * x) & 0x7FFF;
    }
    static std::uint16_t Narrow(Color color) {
        return (color.red >> 3) << 10 | (color.green >> 3) << 5 | color.blue >> 3;
    }
    /// Each channel's top bits are repeated below it, so that white stays white.
    static std::uint32_t Widen(std::uint32_t pixel) {
        const std::uint32_t spread = (pixel & 0x7C00) << 9 | (pixel & 0x03E0) << 6 | (pixel & 0x001F) << 3;
        return spread | (spread >> 5 & 0x070707);
    }
};

struct Rgb888 : TrueColor {
    static std::uint32_t Load(const std::uint8_t* row, int x) {
        return LoadNumber<std::uint16_t>(row + 3 * x) | row[3 * x + 2] << 16;
    }
};

struct Xrgb8888 : TrueColor {
    static std::uint32_t Load(const std::uint8_t* row, int x) {
        return LoadNumber<std::uint32_t>(row + 4 * x);
    }
};

/// Calls `use` with the reader of the bitmap's format.
template <typename Use>
auto WithReader(const Bitmap& bitmap, Use use) {
    switch (bitmap.format) {
    case PixelFormat::Indexed8: return use(Indexed8{{}, bitmap.palette});
    case PixelFormat::Rgb555: return use(Rgb555{});
    case PixelFormat::Rgb888: return use(Rgb888{});
    case PixelFormat::Xrgb8888: break;
    }
    return use(Xrgb8888{});
}

} // namespace platform::pixels
