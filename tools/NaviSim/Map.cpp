#include "NaviSim/Map.h"

#include <initializer_list>

#include <cairo.h>

namespace navisim {
namespace {

constexpr std::uint32_t kLand = 0xECE8DF;
constexpr std::uint32_t kPark = 0xC5DFB4;
constexpr std::uint32_t kWater = 0xA9CDE8;
constexpr std::uint32_t kStreet = 0xFFFFFF;
constexpr std::uint32_t kHighway = 0xF6D488;
constexpr std::uint32_t kRoute = 0x2F7DE1;
constexpr std::uint32_t kButton = 0x2B3440;
constexpr std::uint32_t kButtonText = 0xF2F5F8;

struct Point {
    double x;
    double y;
};

auto SurfaceOver(Pixels& pixels) {
    return std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>{
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                            CAIRO_FORMAT_RGB24, kScreen.width, kScreen.height,
                                            kScreen.width * sizeof(std::uint32_t)),
        &cairo_surface_destroy};
}

void SetColor(cairo_t* pen, std::uint32_t color) {
    cairo_set_source_rgb(pen, (color >> 16) / 255.0, (color >> 8 & 0xFF) / 255.0, (color & 0xFF) / 255.0);
}

void Fill(cairo_t* pen, std::uint32_t color, const Area& area) {
    SetColor(pen, color);
    cairo_rectangle(pen, area.x, area.y, area.width, area.height);
    cairo_fill(pen);
}

void Stroke(cairo_t* pen, std::uint32_t color, double width, std::initializer_list<Point> points) {
    SetColor(pen, color);
    cairo_set_line_width(pen, width);
    for (const Point& point : points)
        cairo_line_to(pen, point.x, point.y);
    cairo_stroke(pen);
}

void DrawTown(cairo_t* pen) {
    cairo_set_line_cap(pen, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
    Fill(pen, kLand, kScreen);
    Fill(pen, kPark, {130, 110, 180, 80});
    Fill(pen, kPark, {490, 270, 90, 160});
    Stroke(pen, kWater, 44, {{0, 330}, {130, 300}, {250, 330}, {330, 480}});
    for (int x = 40; x < kScreen.width; x += 90)
        Stroke(pen, kStreet, 7, {{1.0 * x, 0}, {1.0 * x, kScreen.height}});
    for (int y = 30; y < kScreen.height; y += 80)
        Stroke(pen, kStreet, 7, {{0, 1.0 * y}, {kScreen.width, 1.0 * y}});
    Stroke(pen, kHighway, 16, {{0, 230}, {400, 190}, {800, 60}});
    Stroke(pen, kRoute, 9, {{400, 350}, {400, 190}, {580, 131}, {580, 0}});
    Stroke(pen, kButton, 8, {{386, 366}, {400, 338}, {414, 366}});
}

void DrawButton(cairo_t* pen, const Area& area, const char* label) {
    Fill(pen, kButton, area);
    cairo_select_font_face(pen, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(pen, 17);
    cairo_text_extents_t extents{};
    cairo_text_extents(pen, label, &extents);
    SetColor(pen, kButtonText);
    cairo_move_to(pen, area.x + (area.width - extents.x_advance) / 2, area.y + 27);
    cairo_show_text(pen, label);
}

} // namespace

Pixels DrawMap() {
    Pixels pixels(kScreen.width * kScreen.height);
    const auto surface = SurfaceOver(pixels);
    cairo_t* pen = cairo_create(surface.get());
    DrawTown(pen);
    for (std::size_t verb = 0; verb < kVerbs.size(); ++verb)
        DrawButton(pen, ButtonArea(verb), kVerbs[verb].name);
    cairo_destroy(pen);
    cairo_surface_finish(surface.get());
    return pixels;
}

bool SavePicture(Pixels pixels, const std::string& path) {
    return cairo_surface_write_to_png(SurfaceOver(pixels).get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

} // namespace navisim
