#include "Pictures.h"

#include <cairo.h>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace gallery {
namespace {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using ContextPtr = std::unique_ptr<cairo_t, ContextDeleter>;

void Check(cairo_surface_t* surface, const std::filesystem::path& file) {
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(file.string() + ": " +
                                 cairo_status_to_string(cairo_surface_status(surface)));
}

void Save(cairo_surface_t* surface, const std::filesystem::path& file) {
    if (const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
        status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(file.string() + ": " + cairo_status_to_string(status));
}

constexpr int kColumns = 4;
constexpr double kScale = 0.5;
constexpr int kCellWidth = 400;
constexpr int kPictureHeight = 240;
constexpr int kLabelHeight = 22;
constexpr int kGap = 8;

} // namespace

// A surface's pixel, 0x00RRGGBB in a 32-bit word, is what cairo calls RGB24.
void WritePng(const platform::Surface& screen, const platform::Rect& area,
              const std::filesystem::path& file) {
    const SurfacePtr picture{cairo_image_surface_create(CAIRO_FORMAT_RGB24, area.width, area.height)};
    Check(picture.get(), file);
    cairo_surface_flush(picture.get());
    unsigned char* data = cairo_image_surface_get_data(picture.get());
    const int stride = cairo_image_surface_get_stride(picture.get());
    for (int y = 0; y < area.height; ++y)
        std::memcpy(data + y * stride, screen.Row(area.y + y).subspan(area.x, area.width).data(),
                    area.width * sizeof(std::uint32_t));
    cairo_surface_mark_dirty(picture.get());
    Save(picture.get(), file);
}

void WriteContactSheet(const std::vector<SheetEntry>& entries, const std::filesystem::path& file) {
    const int rows = (static_cast<int>(entries.size()) + kColumns - 1) / kColumns;
    const int cellHeight = kPictureHeight + kLabelHeight;
    const SurfacePtr sheet{cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, kColumns * (kCellWidth + kGap) + kGap, rows * (cellHeight + kGap) + kGap)};
    Check(sheet.get(), file);
    const ContextPtr cr{cairo_create(sheet.get())};
    cairo_set_source_rgb(cr.get(), 0.16, 0.17, 0.19);
    cairo_paint(cr.get());
    cairo_select_font_face(cr.get(), "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr.get(), 14);

    for (std::size_t i = 0; i < entries.size(); ++i) {
        const double left = kGap + static_cast<int>(i % kColumns) * (kCellWidth + kGap);
        const double top = kGap + static_cast<int>(i / kColumns) * (cellHeight + kGap);
        const SurfacePtr picture{cairo_image_surface_create_from_png(entries[i].picture.c_str())};
        Check(picture.get(), entries[i].picture);
        const double height = cairo_image_surface_get_height(picture.get()) * kScale;

        cairo_save(cr.get());
        // A bar sits in the middle of its cell.
        cairo_translate(cr.get(), left,
                        top + (kPictureHeight - std::min(height, double{kPictureHeight})) / 2);
        cairo_scale(cr.get(), kScale, kScale);
        cairo_set_source_surface(cr.get(), picture.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
        cairo_rectangle(cr.get(), 0, 0, kCellWidth / kScale, kPictureHeight / kScale);
        cairo_fill(cr.get());
        cairo_restore(cr.get());

        cairo_set_source_rgb(cr.get(), 0.9, 0.9, 0.9);
        cairo_move_to(cr.get(), left + 2, top + kPictureHeight + 16);
        cairo_show_text(cr.get(), entries[i].name.c_str());
    }
    Save(sheet.get(), file);
}

} // namespace gallery
