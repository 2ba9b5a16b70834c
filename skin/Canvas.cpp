#include "Canvas.h"

#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>

namespace skin {
namespace {

// In ems
constexpr double kCapitalHeight = 0.70;
constexpr double kDigitWidth = 0.556;
constexpr double kLinePitch = 1.25;

constexpr double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

void TraceBox(cairo_t* cairo, double x, double y, double width, double height, double radius) {
    const double left = x + radius;
    const double top = y + radius;
    const double right = x + width - radius;
    const double bottom = y + height - radius;
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, right, top, radius, Radians(-90), 0);
    cairo_arc(cairo, right, bottom, radius, 0, Radians(90));
    cairo_arc(cairo, left, bottom, radius, Radians(90), Radians(180));
    cairo_arc(cairo, left, top, radius, Radians(180), Radians(270));
    cairo_close_path(cairo);
}

/// In pixels. It grows more slowly than the icon, so that small ones hold up and large ones stay fine.
double StrokeWidth(double iconSize) {
    return 0.9 + iconSize / 26;
}

int WidthOf(PangoLayout* layout) {
    int width = 0;
    pango_layout_get_pixel_size(layout, &width, nullptr);
    return width;
}

} // namespace

void RequireFonts() {
    for (const Face& face : {kLatinFace, kKoreanFace})
        if (pango_font_map_get_family(pango_cairo_font_map_get_default(), face.family) == nullptr)
            throw std::runtime_error(std::string("the font ") + face.family + " is missing: install " +
                                     face.package);
}

Canvas::Canvas(const Rect& place)
    : m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, place.width, place.height),
                cairo_surface_destroy),
      m_cairo(cairo_create(m_surface.get()), cairo_destroy) {
    cairo_t* cairo = m_cairo.get();
    cairo_translate(cairo, -place.x, -place.y);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);

    // Stated here, or the desktop settings of whoever builds would colour the letters' edges.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_set_font_options(cairo, options);
    cairo_font_options_destroy(options);
}

void Canvas::Fill(const Rect& box, Color color, double radius) {
    SetColor(color);
    TraceBox(m_cairo.get(), box.x, box.y, box.width, box.height, radius);
    cairo_fill(m_cairo.get());
}

void Canvas::FillSharp(const Rect& box, Color color, double radius) {
    cairo_set_antialias(m_cairo.get(), CAIRO_ANTIALIAS_NONE);
    Fill(box, color, radius);
    cairo_set_antialias(m_cairo.get(), CAIRO_ANTIALIAS_DEFAULT);
}

void Canvas::Box(const Rect& box, Color fill, Color border, double radius, int borderWidth) {
    Fill(box, border, radius);
    Fill(Inset(box, borderWidth, borderWidth), fill, std::max(radius - borderWidth, 0.0));
}

void Canvas::Dot(double x, double y, double radius, Color color) {
    SetColor(color);
    cairo_arc(m_cairo.get(), x, y, radius, 0, Radians(360));
    cairo_fill(m_cairo.get());
}

void Canvas::Polygon(std::initializer_list<Point> corners, Color color) {
    SetColor(color);
    for (const Point corner : corners)
        cairo_line_to(m_cairo.get(), corner.x, corner.y);
    cairo_fill(m_cairo.get());
}

void Canvas::Draw(const Icon& icon, const Rect& box, double size, Color color) {
    cairo_t* cairo = m_cairo.get();
    const double scale = size / 24;
    cairo_save(cairo);
    cairo_translate(cairo, box.x + (box.width - size) / 2, box.y + (box.height - size) / 2);
    cairo_scale(cairo, scale, scale);
    cairo_set_line_width(cairo, icon.weight * StrokeWidth(size) / scale);
    SetColor(color);
    Trace(icon.fill);
    cairo_fill(cairo);
    Trace(icon.stroke);
    cairo_stroke(cairo);
    cairo_restore(cairo);
}

void Canvas::Text(std::string_view text, const Rect& box, Type type, Color color, Align align) {
    const double pitch = std::round(type.size * kLinePitch);
    const auto breaks = static_cast<double>(std::count(text.begin(), text.end(), '\n'));
    double middle = box.y + (box.height - breaks * pitch) / 2;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line); middle += pitch) {
        const Layout layout = Shape(line, type);
        const int spare = box.width - WidthOf(layout.get());
        if (spare < 0)
            throw std::runtime_error('"' + line + "\" is " + std::to_string(-spare) + " pixels too wide");
        const int indent = align == Align::Left ? 0 : align == Align::Right ? spare : spare / 2;
        Show(layout, box.x + indent, middle, type, color);
    }
}

void Canvas::Glyph(char character, const Rect& cell, int digitWidth, Color color, bool bold) {
    const Type type{std::min(digitWidth / kDigitWidth, (cell.height - 2) / kCapitalHeight), bold};
    const Layout layout = Shape({&character, 1}, type);
    // A colon stands on the baseline; between digits it belongs at their middle.
    const double lift = character == ':' ? type.size * 0.09 : 0;
    Show(layout, cell.x + (cell.width - WidthOf(layout.get())) / 2.0, cell.y + cell.height / 2.0 - lift, type,
         color);
}

Color Canvas::Over(Color ground, Point point) const {
    const std::uint32_t pixel = PixelAt(point);
    const Color premultiplied = Color::FromPixel(pixel);
    const Color rest = platform::Blend(ground, platform::kBlack, std::uint8_t(pixel >> 24));
    return Color::FromPixel(premultiplied.ToPixel() + rest.ToPixel());
}

std::uint32_t Canvas::PixelAt(Point point) const {
    cairo_surface_flush(m_surface.get());
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(m_surface.get());
    const unsigned char* row = cairo_image_surface_get_data(m_surface.get()) + point.y * stride;
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, row + point.x * sizeof pixel, sizeof pixel);
    return pixel;
}

void Canvas::SetColor(Color color) {
    cairo_set_source_rgb(m_cairo.get(), color.red / 255.0, color.green / 255.0, color.blue / 255.0);
}

void Canvas::Trace(std::string_view path) {
    cairo_t* cairo = m_cairo.get();
    std::istringstream words{std::string(path)};
    std::array<double, 6> n{};
    const auto read = [&](int count) {
        for (int i = 0; i < count; ++i)
            if (!(words >> n[i]))
                throw std::runtime_error("a number is missing in the path " + std::string(path));
    };
    for (char command = 0; words >> command;) {
        double x = 0;
        double y = 0;
        cairo_get_current_point(cairo, &x, &y);
        switch (command) {
        case 'M': read(2), cairo_move_to(cairo, n[0], n[1]); break;
        case 'L': read(2), cairo_line_to(cairo, n[0], n[1]); break;
        case 'H': read(1), cairo_line_to(cairo, n[0], y); break;
        case 'V': read(1), cairo_line_to(cairo, x, n[0]); break;
        case 'C': read(6), cairo_curve_to(cairo, n[0], n[1], n[2], n[3], n[4], n[5]); break;
        case 'R': read(5), TraceBox(cairo, n[0], n[1], n[2], n[3], n[4]); break;
        case 'O': read(3), TraceBox(cairo, n[0] - n[2], n[1] - n[2], 2 * n[2], 2 * n[2], n[2]); break;
        case 'A':
            read(5);
            cairo_new_sub_path(cairo);
            cairo_arc(cairo, n[0], n[1], n[2], Radians(n[3]), Radians(n[4]));
            break;
        case 'Z': cairo_close_path(cairo); break;
        default: throw std::runtime_error("an unknown command is in the path " + std::string(path));
        }
    }
}

Canvas::Layout Canvas::Shape(std::string_view line, Type type) {
    Layout layout{pango_cairo_create_layout(m_cairo.get()), g_object_unref};
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font,
                                      (std::string(kLatinFace.family) + ',' + kKoreanFace.family).c_str());
    pango_font_description_set_weight(font, type.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font, type.size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    pango_layout_set_text(layout.get(), line.data(), static_cast<int>(line.size()));
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0)
        throw std::runtime_error("the fonts lack a letter of \"" + std::string(line) + '"');
    return layout;
}

void Canvas::Show(const Layout& layout, double left, double middle, Type type, Color color) {
    SetColor(color);
    cairo_move_to(m_cairo.get(), std::floor(left), std::round(middle + type.size * kCapitalHeight / 2));
    pango_cairo_show_layout_line(m_cairo.get(), pango_layout_get_line_readonly(layout.get(), 0));
    cairo_new_path(m_cairo.get());
}

} // namespace skin
