#pragma once

#include "Icons.h"
#include "Theme.h"

#include "Platform/Graphics/Geometry.h"

#include <memory>
#include <pango/pangocairo.h>

namespace skin {

using platform::Point;
using platform::Rect;

constexpr Rect Inset(const Rect& box, int dx, int dy) {
    return {box.x + dx, box.y + dy, box.width - 2 * dx, box.height - 2 * dy};
}

/// The rows of a box from `top` on, counted from its upper edge.
constexpr Rect Rows(const Rect& box, int top, int height) {
    return {box.x, box.y + top, box.width, height};
}

/// The columns of a box from `left` on, counted from its left edge.
constexpr Rect Columns(const Rect& box, int left, int width) {
    return {box.x + left, box.y, width, box.height};
}

enum class Align { Left, Centre, Right };

/// Throws, naming the package, when a face of the theme is not installed.
void RequireFonts();

/// A transparent window on one part of a screen. It is drawn on in the screen's coordinates, so the same
/// drawing serves a whole screen and every cut-out of it.
class Canvas {
public:
    explicit Canvas(const Rect& place);

    void Fill(const Rect& box, Color color, double radius = 0);
    /// With no soft edge, for what must lie on more than one ground.
    void FillSharp(const Rect& box, Color color, double radius);
    /// The border lies inside the box.
    void Box(const Rect& box, Color fill, Color border, double radius, int borderWidth = 1);
    void Dot(double x, double y, double radius, Color color);
    void Polygon(std::initializer_list<Point> corners, Color color);

    /// In the middle of the box, with its grid `size` pixels wide.
    void Draw(const Icon& icon, const Rect& box, double size, Color color);
    /// One or more lines, centred vertically. Throws when they do not fit the box's width.
    void Text(std::string_view text, const Rect& box, Type type, Color color, Align align = Align::Centre);
    /// One character of a strip whose digits are `digitWidth` wide, as large as the cells allow.
    void Glyph(char character, const Rect& cell, int digitWidth, Color color, bool bold);

    /// The colour that a point of the window, counted from its corner, has over a ground.
    Color Over(Color ground, Point point) const;
    bool Covers(Point point) const { return PixelAt(point) >> 24 != 0; }

private:
    using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

    std::uint32_t PixelAt(Point point) const;
    void SetColor(Color color);
    void Trace(std::string_view path);
    Layout Shape(std::string_view line, Type type);
    void Show(const Layout& layout, double left, double middle, Type type, Color color);

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> m_surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_cairo;
};

} // namespace skin
