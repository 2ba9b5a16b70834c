#pragma once

#include "Platform/Graphics/Bitmap.h"

#include <vector>

namespace platform {

/// Pixels to draw on, 32 bits each, row after row from the top. They start black.
class Surface {
public:
    Surface() = default;
    explicit Surface(Size size);

    Size GetSize() const { return m_size; }
    Rect Bounds() const { return Rect::At({}, m_size); }

    std::span<std::uint32_t> Row(int y);
    std::span<const std::uint32_t> Row(int y) const;
    Color PixelAt(Point point) const;

    /// Valid for as long as the surface is.
    Bitmap AsBitmap() const;

private:
    Size m_size;
    std::vector<std::uint32_t> m_pixels;
};

} // namespace platform
