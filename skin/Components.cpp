#include "Components.h"

namespace skin {

Color InkOn(State state) {
    return state == State::Lit ? kDarkInk : state == State::Normal ? kInk : kUnlit;
}

void DrawPanel(Canvas& canvas, const Rect& box) {
    canvas.Box(box, kSurface, kHairline, kPanelRadius);
    canvas.Fill(Rows(box, layout::kPagePicture.y - 1 - box.y, 1), kHairline);
}

void DrawTitledPanel(Canvas& canvas, std::string_view title) {
    DrawPanel(canvas, layout::kPanel);
    canvas.Text(title, layout::kPageTitle, {kLabelType.size, false}, kLit, Align::Left);
}

void DrawFace(Canvas& canvas, const Rect& box, State state) {
    if (state == State::Unavailable)
        canvas.Box(box, kSurface, kHairline, kControlRadius);
    else
        canvas.Fill(box, state == State::Lit ? kLit : kControl, kControlRadius);
}

void DrawButton(Canvas& canvas, const Rect& box, std::string_view label, State state, Type type) {
    DrawFace(canvas, box, state);
    canvas.Text(label, box, type, InkOn(state));
}

void DrawWell(Canvas& canvas, const Rect& box, State state) {
    if (state == State::Lit)
        canvas.Box(box, kLitShade, kLit, kControlRadius, 2);
    else
        canvas.Box(box, kGround, kHairline, kControlRadius);
}

void DrawChip(Canvas& canvas, const Rect& box, std::string_view label, Color color, Color fill) {
    canvas.Box(box, fill, color, kChipRadius);
    canvas.Text(label, box, box.height < 20 ? Type{11} : kCaptionType, color);
}

void DrawSocket(Canvas& canvas, const Rect& dot, State state) {
    const double x = dot.x + dot.width / 2.0;
    const double y = dot.y + dot.height / 2.0;
    canvas.Dot(x, y, 10.5, state == State::Lit ? kDarkInk : kUnlit);
    canvas.Dot(x, y, 9, kGround);
}

void DrawScale(Canvas& canvas, std::span<const Rect> knobs, State state) {
    const Color color = state == State::Lit ? kLit : kUnlit;
    canvas.Fill(Inset(Around(knobs), 2, 8), color);
    for (const Rect& knob : knobs)
        canvas.Fill(Inset(knob, 2, 4), color);
}

void AddIcon(Skin& skin, Id id, Ground ground, double size, Color color, const Icon& icon) {
    const Rect box = FrameOf(id);
    skin.Add(id, box, ground, [&](Canvas& canvas) { canvas.Draw(icon, box, size, color); });
}

void AddIcons(Skin& skin, Id id, Ground ground, double size, Color color, ByFrame<Icon> icons) {
    const Rect box = FrameOf(id);
    for (const auto& [frame, icon] : icons)
        skin.Add(id, frame, box, ground,
                 [&, &icon = icon](Canvas& canvas) { canvas.Draw(icon, box, size, color); });
}

void AddWord(Skin& skin, Id id, Ground ground, Type type, Color color, Align align, std::string_view word) {
    const Rect box = FrameOf(id);
    skin.Add(id, box, ground, [&](Canvas& canvas) { canvas.Text(word, box, type, color, align); });
}

void AddWords(Skin& skin, Id id, Ground ground, Type type, Color color, Align align,
              ByFrame<std::string_view> words) {
    const Rect box = FrameOf(id);
    for (const auto& [frame, word] : words)
        skin.Add(id, frame, box, ground,
                 [&, &word = word](Canvas& canvas) { canvas.Text(word, box, type, color, align); });
}

void AddDigits(Skin& skin, Id id, Ground ground, const DigitStrip& strip) {
    const Rect whole = FrameOf(id);
    const auto add = [&](char character, int width, int shift) {
        const Rect cell = Columns(whole, 0, width);
        skin.Add(id, cell, ground, [&](Canvas& canvas) {
            canvas.Glyph(character, cell.Translated(shift, 0), strip.digitWidth, strip.color, strip.bold);
        });
    };
    for (char digit = '0'; digit <= '9'; ++digit)
        add(digit, strip.digitWidth, 0);
    // A minus stands against the digit after it, as in a printed number, not in the middle of its cell.
    const int shift = strip.sign == '-' ? strip.digitWidth / 4 : 0;
    if (strip.sign != 0)
        add(strip.sign, whole.width - 10 * strip.digitWidth, shift);
}

} // namespace skin
