#include "Corvane/VeltGUI/Painting.h"

#include "CECommonFiles/UI/DrawHelper.h"
#include "CECommonFiles/UI/DrawTextContext.h"

namespace painting {
namespace {

void Transfer(CDC& dc, const CSkinBitmap& bitmap, const Rect& destination, platform::Point origin,
              Blit blit) {
    if (destination.IsEmpty())
        return;
    const CDrawHelper helper{dc, bitmap.Pixels()};
    if (blit == Blit::Keyed)
        helper.CopyKeyed(destination, origin, kSkinKeyColor);
    else
        helper.Copy(destination, origin);
}

void TransferFrame(CDC& dc, const CSkinBitmap& bitmap, const Rect& destination, int frame, Blit blit) {
    if (InRange(frame, 0, bitmap.Picture().frames - 1))
        Transfer(dc, bitmap, destination, bitmap.Picture().Frame(frame).TopLeft(), blit);
}

} // namespace

Rect CellAt(std::span<const Rect> cells, int index) {
    return index >= 0 && index < std::ssize(cells) ? cells[index] : Rect{};
}

Rect NearestCell(std::span<const Rect> cells, int index) {
    return cells[std::clamp(index, 0, static_cast<int>(cells.size()) - 1)];
}

Rect FilledPart(const Rect& track, int value, int full) {
    return {track.x, track.y, track.width * std::clamp(value, 0, full) / full, track.height};
}

void CopyFrame(CDC& dc, const CSkinBitmap& bitmap, const Rect& destination, int frame) {
    TransferFrame(dc, bitmap, destination, frame, Blit::Opaque);
}

void KeyFrame(CDC& dc, const CSkinBitmap& bitmap, const Rect& destination, int frame) {
    TransferFrame(dc, bitmap, destination, frame, Blit::Keyed);
}

void CopyPart(CDC& dc, const CSkinBitmap& bitmap, const Rect& whole, const Rect& part) {
    Transfer(dc, bitmap, part, part.TopLeft() - whole.TopLeft(), Blit::Opaque);
}

void CopyCell(CDC& dc, const CSkinBitmap& bitmap, std::span<const Rect> cells, int index) {
    CopyPart(dc, bitmap, cells.front(), CellAt(cells, index));
}

void DrawDigits(CDC& dc, const CSkinBitmap& strip, std::span<const Rect> cells, std::u16string_view text,
                Blit blit) {
    constexpr int kSignGlyph = 10;
    for (std::size_t i = 0; i < cells.size() && i < text.size(); ++i) {
        const int glyph = InRange(text[i], u'0', u'9') ? text[i] - u'0' : kSignGlyph;
        if (text[i] != u' ')
            Transfer(dc, strip, cells[i], {glyph * cells.front().width, 0}, blit);
    }
}

void DrawText(CDC& dc, const TextForm& form, const Rect& area, std::u16string_view text) {
    if (area.IsEmpty() || text.empty())
        return;
    const CDrawTextContext context{dc, form.height, 0, form.weight, form.align, form.color};
    context.Write(area, text, form.topMargin);
}

void DrawAbridgedText(CDC& dc, const TextForm& form, const Rect& area, std::u16string_view text) {
    constexpr std::u16string_view kEllipsis = u"…";
    const platform::Font font = FontOf(form);
    if (platform::MeasureText(font, text) <= area.width) {
        DrawText(dc, form, area, text);
        return;
    }
    std::u16string_view kept =
        platform::FittingStart(font, text, area.width - platform::MeasureText(font, kEllipsis));
    // A blank before the ellipsis would read as a word that ended there.
    while (!kept.empty() && kept.back() == u' ')
        kept.remove_suffix(1);
    DrawText(dc, form, area, std::u16string{kept}.append(kEllipsis));
}

} // namespace painting
