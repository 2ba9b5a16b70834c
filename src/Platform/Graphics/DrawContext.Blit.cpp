#include "Platform/Graphics/DrawContext.h"

#include "Platform/Graphics/PixelReaders.h"

namespace platform {
namespace {

/// Clips a blit at both ends and calls `blitRow(to, fromRow, fromX)` for each row that is left.
template <typename BlitRow>
void ForEachRow(Surface& target, const Rect& destination, const Bitmap& source, Point origin,
                BlitRow blitRow) {
    const Point shift = destination.TopLeft() - origin;
    const Rect area = destination.Intersected(target.Bounds()).Intersected(Rect::At(shift, source.size));
    for (int y = area.y; y < area.Bottom(); ++y)
        blitRow(target.Row(y).subspan(area.x, area.width), source.topRow + (y - shift.y) * source.stride,
                area.x - shift.x);
}

template <typename Reader>
void CopyRow(Reader reader, std::span<std::uint32_t> to, const std::uint8_t* row, int x) {
    for (std::uint32_t& pixel : to)
        pixel = reader.Widen(reader.Load(row, x++));
}

void CopyRow(pixels::Xrgb8888, std::span<std::uint32_t> to, const std::uint8_t* row, int x) {
    std::memmove(to.data(), row + x * sizeof(std::uint32_t), to.size_bytes());
}

template <typename Reader>
void CopyRowKeyed(Reader reader, std::span<std::uint32_t> to, const std::uint8_t* row, int x, Color key) {
    const auto narrowKey = reader.Narrow(key);
    for (std::uint32_t& pixel : to)
        if (const auto narrow = reader.Load(row, x++); narrow != narrowKey)
            pixel = reader.Widen(narrow);
}

/// Every pixel is written, under a mask, since a skipped store would keep the loop from being vectorised.
void CopyRowKeyed(pixels::Rgb555 reader, std::span<std::uint32_t> to, const std::uint8_t* row, int x,
                  Color key) {
    const auto narrowKey = reader.Narrow(key);
    for (std::uint32_t& pixel : to) {
        const auto narrow = reader.Load(row, x++);
        const std::uint32_t keep = narrow == narrowKey ? ~0U : 0U;
        pixel = (pixel & keep) | (reader.Widen(narrow) & ~keep);
    }
}

} // namespace

void DrawContext::Copy(const Rect& destination, const Bitmap& source, Point origin) {
    pixels::WithReader(source, [&](auto reader) {
        ForEachRow(*m_target, destination, source, origin,
                   [&](auto to, auto row, int x) { CopyRow(reader, to, row, x); });
    });
}

void DrawContext::CopyKeyed(const Rect& destination, const Bitmap& source, Point origin, Color key) {
    pixels::WithReader(source, [&](auto reader) {
        ForEachRow(*m_target, destination, source, origin,
                   [&](auto to, auto row, int x) { CopyRowKeyed(reader, to, row, x, key); });
    });
}

} // namespace platform
