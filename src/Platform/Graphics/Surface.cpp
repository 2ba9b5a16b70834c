#include "Platform/Graphics/Surface.h"

#include "Platform/Core/Debug.h"

namespace platform {

Surface::Surface(Size size)
    : m_size{std::max(size.width, 0), std::max(size.height, 0)},
      m_pixels(static_cast<std::size_t>(m_size.width) * m_size.height) {}

std::span<std::uint32_t> Surface::Row(int y) {
    DEBUGCHK(y >= 0 && y < m_size.height);
    return std::span{m_pixels}.subspan(y * m_size.width, m_size.width);
}

std::span<const std::uint32_t> Surface::Row(int y) const {
    DEBUGCHK(y >= 0 && y < m_size.height);
    return std::span{m_pixels}.subspan(y * m_size.width, m_size.width);
}

Color Surface::PixelAt(Point point) const {
    DEBUGCHK(Bounds().Contains(point));
    return Color::FromPixel(Row(point.y)[point.x]);
}

Bitmap Surface::AsBitmap() const {
    return {m_size, PixelFormat::Xrgb8888, reinterpret_cast<const std::uint8_t*>(m_pixels.data()),
            m_size.width * std::ptrdiff_t{sizeof(std::uint32_t)}};
}

} // namespace platform
