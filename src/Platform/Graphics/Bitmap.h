#pragma once

#include "Platform/Graphics/Color.h"
#include "Platform/Graphics/Geometry.h"

#include <cstddef>
#include <optional>
#include <span>

namespace platform {

enum class PixelFormat { Indexed8, Rgb555, Rgb888, Xrgb8888 };

/// A view of pixels that lie elsewhere, in their own depth: the source of a blit.
struct Bitmap {
    Size size;
    PixelFormat format = PixelFormat::Xrgb8888;
    const std::uint8_t* topRow = nullptr;
    std::ptrdiff_t stride = 0;               ///< negative when the rows are stored bottom-up
    std::span<const std::uint8_t> palette{}; ///< blue, green, red and a spare byte for each index

    /// Views an uncompressed BMP file of 8, 16 or 24 bits. Nothing when it is malformed or cut short.
    static std::optional<Bitmap> FromBmp(std::span<const std::uint8_t> file);

    /// Views the BMP resource with that id. Nothing when it is missing or malformed.
    static std::optional<Bitmap> FromResource(int id);

    Rect Bounds() const { return Rect::At({}, size); }

    /// The colour, widened as a blit widens it, of a point within the bounds.
    Color PixelAt(Point point) const;
};

} // namespace platform
