#include "Platform/Windowing/Control.h"

#include "Platform/Windowing/TextLayout.h"

#include <cmath>

namespace platform {
namespace {

// The colours of the skin, beside which the dialogs are seen.
constexpr Color kGround = Color::FromPixel(0x0A0F16);
constexpr Color kPanel = Color::FromPixel(0x141D29);
constexpr Color kHairline = Color::FromPixel(0x2A3A4E);
constexpr Color kLit = Color::FromPixel(0xFFB000);
constexpr Color kActive = Color::FromPixel(0x3CC8FF);
constexpr Color kUnlit = Color::FromPixel(0x4A5A6C);
constexpr Color kCaption = Color::FromPixel(0xA9BCD0);

constexpr int kCornerRadius = 8;
constexpr int kPadding = 12;
constexpr int kGroupTitleTop = 6;
constexpr int kButtonTextGrowth = 4;
constexpr int kProgressInset = 4;

struct ButtonLook {
    Color face;
    Color edge;
    Color text;
};

constexpr ButtonLook kReadyButton{kHairline, kUnlit, kWhite};
constexpr ButtonLook kPressedButton{kLit, kLit, kBlack};
constexpr ButtonLook kDisabledButton{kPanel, kHairline, kUnlit};

Rect Inset(const Rect& area, int by) {
    return {area.x + by, area.y + by, area.width - 2 * by, area.height - 2 * by};
}

void FillRounded(DrawContext& dc, const Rect& area, int radius, Color color) {
    if (area.IsEmpty())
        return;
    radius = std::min({radius, area.width / 2, area.height / 2});
    dc.Fill({area.x + radius, area.y, area.width - 2 * radius, area.height}, color);
    dc.Fill({area.x, area.y + radius, area.width, area.height - 2 * radius}, color);

    for (int down = 0; down < radius; ++down) {
        for (int in = 0; in < radius; ++in) {
            const double depth = radius - std::hypot(radius - in - 0.5, radius - down - 0.5);
            const auto coverage = static_cast<std::uint8_t>(255 * std::clamp(depth + 0.5, 0.0, 1.0));
            for (const int y : {area.y + down, area.Bottom() - 1 - down})
                for (const int x : {area.x + in, area.Right() - 1 - in})
                    if (dc.Target().Bounds().Contains(Point{x, y}))
                        dc.Fill({x, y, 1, 1}, Blend(dc.Target().PixelAt({x, y}), color, coverage));
        }
    }
}

void DrawPanel(DrawContext& dc, const Rect& area, Color face, Color edge) {
    FillRounded(dc, area, kCornerRadius, edge);
    FillRounded(dc, Inset(area, 1), kCornerRadius - 1, face);
}

/// Centred text is centred both ways; other text starts at the top, so that a row of labels lines up.
void DrawFitted(DrawContext& dc, const Rect& box, std::u16string_view text, const TextStyle& style) {
    const TextLayout layout = FitText(style.font, text, box.GetSize());
    dc.SetTextStyle({layout.font, style.color, style.align});
    Point anchor = box.TopLeft();
    if (style.align == TextAlign::Center)
        anchor = anchor + Point{box.width / 2, std::max(box.height - layout.Height(), 0) / 2};
    for (const std::u16string_view line : layout.lines) {
        dc.Text(anchor, box, line);
        anchor.y += layout.font.height;
    }
}

void PaintLabel(DrawContext& dc, const Control& label, const Font& font) {
    // A label that the code names holds a value; the others are captions, and stand back.
    const Color color = label.id != 0 ? kWhite : kCaption;
    DrawFitted(dc, label.bounds, label.text, {font, label.enabled ? color : kUnlit});
}

void PaintGroupBox(DrawContext& dc, const Control& group, Font font) {
    const Rect& area = group.bounds;
    font.weight = kWeightBold;
    DrawPanel(dc, area, kPanel, kHairline);
    DrawFitted(dc, {area.x + kPadding, area.y + kGroupTitleTop, area.width - 2 * kPadding, font.height},
               group.text, {font, kActive});
}

void PaintButton(DrawContext& dc, const Control& button, Font font) {
    const ButtonLook& look = !button.enabled  ? kDisabledButton
                             : button.pressed ? kPressedButton
                                              : kReadyButton;
    font.height += kButtonTextGrowth;
    font.weight = kWeightBold;
    DrawPanel(dc, button.bounds, look.face, look.edge);
    DrawFitted(dc, Inset(button.bounds, kPadding), button.text, {font, look.text, TextAlign::Center});
}

void PaintProgressBar(DrawContext& dc, const Control& bar) {
    DrawPanel(dc, bar.bounds, kGround, kHairline);
    if (bar.highest == bar.lowest)
        return;
    Rect done = Inset(bar.bounds, kProgressInset);
    done.width = static_cast<int>(done.width * (std::int64_t{bar.position} - bar.lowest) /
                                  (std::int64_t{bar.highest} - bar.lowest));
    FillRounded(dc, done, kCornerRadius - kProgressInset, kActive);
}

} // namespace

Control::Control(const ControlTemplate& from)
    : kind(from.kind),
      id(from.id), bounds{from.bounds.x * kPixelsPerDialogUnit, from.bounds.y * kPixelsPerDialogUnit,
                          from.bounds.width * kPixelsPerDialogUnit,
                          from.bounds.height * kPixelsPerDialogUnit},
      text(from.text) {}

void Control::Paint(DrawContext& dc, const Font& font) const {
    switch (kind) {
    case ControlKind::Label: PaintLabel(dc, *this, font); break;
    case ControlKind::GroupBox: PaintGroupBox(dc, *this, font); break;
    case ControlKind::PushButton: PaintButton(dc, *this, font); break;
    case ControlKind::ProgressBar: PaintProgressBar(dc, *this); break;
    }
}

void PaintDialogGround(DrawContext& dc, const Rect& area) {
    dc.Fill(area, kUnlit);
    dc.Fill(Inset(area, 1), kGround);
}

} // namespace platform
