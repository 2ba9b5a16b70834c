#include "Platform/Graphics/DrawContext.h"

#include "Platform/Core/Text.h"
#include "Platform/Graphics/Glyphs.h"

#include <cstdlib>

namespace platform {
namespace {

void FillArea(Surface& target, const Rect& area, Color color) {
    const Rect visible = area.Intersected(target.Bounds());
    for (int y = visible.y; y < visible.Bottom(); ++y)
        std::ranges::fill(target.Row(y).subspan(visible.x, visible.width), color.ToPixel());
}

int DivideRounded(std::int64_t dividend, int divisor) {
    return static_cast<int>((2 * dividend + (dividend < 0 ? -divisor : divisor)) / (2 * divisor));
}

void DrawGlyph(Surface& target, Point pen, const Rect& clip, const Glyph& glyph, Color color) {
    const Rect box = glyph.box.Translated(pen.x, pen.y);
    const Rect area = box.Intersected(clip);
    for (int y = area.y; y < area.Bottom(); ++y) {
        const std::uint8_t* coverage = &glyph.coverage[(y - box.y) * box.width + area.x - box.x];
        for (std::uint32_t& pixel : target.Row(y).subspan(area.x, area.width))
            pixel = Blend(Color::FromPixel(pixel), color, *coverage++).ToPixel();
    }
}

} // namespace

void DrawContext::Fill(const Rect& area, Color color) {
    FillArea(*m_target, area, color);
}

void DrawContext::Line(Point from, Point to, int width, Color color) {
    const Point run = to - from;
    const int steps = std::max(std::abs(run.x), std::abs(run.y));
    const int thickness = std::max(width, 1);
    // The pen is a stroke across the line's main direction.
    const Rect pen = std::abs(run.x) == steps ? Rect{from.x, from.y - thickness / 2, 1, thickness}
                                              : Rect{from.x - thickness / 2, from.y, thickness, 1};
    for (std::int64_t step = 0; step < steps; ++step)
        FillArea(*m_target,
                 pen.Translated(DivideRounded(run.x * step, steps), DivideRounded(run.y * step, steps)),
                 color);
}

void DrawContext::Text(Point anchor, const Rect& clip, std::u16string_view text) {
    Point pen = anchor;
    if (m_textStyle.align != TextAlign::Left)
        pen.x -= MeasureText(m_textStyle.font, text) / (m_textStyle.align == TextAlign::Center ? 2 : 1);

    const Rect visible = clip.Intersected(m_target->Bounds());
    const int lastPen = visible.Right() + m_textStyle.font.height; // A glyph may reach left of its pen.
    Glyphs glyphs{m_textStyle.font};
    while (!text.empty() && pen.x < lastPen) {
        const Glyph& glyph = glyphs.Get(TakeCodePoint(text));
        DrawGlyph(*m_target, pen, visible, glyph, m_textStyle.color);
        pen.x += glyph.advance;
    }
}

} // namespace platform
