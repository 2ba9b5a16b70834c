// The few things of which every screen is made.
#pragma once

#include "Skin.h"

#include "Corvane/VeltGUI/Layout.h"

#include <span>

namespace skin {

enum class State { Normal, Lit, Unavailable };

/// Most controls come as twins: the normal one in a page, the lit one in a picture of its own.
inline constexpr std::array kNormalAndLit{State::Normal, State::Lit};

/// What a button says.
struct Legend {
    std::string_view label;
    Icon icon{};
};

/// The colour of what is written on a button.
Color InkOn(State state);

/// A panel with a rule under the row that holds its title.
void DrawPanel(Canvas& canvas, const Rect& box);
/// A panel whose title is part of the art.
void DrawTitledPanel(Canvas& canvas, std::string_view title);

void DrawFace(Canvas& canvas, const Rect& box, State state);
void DrawButton(Canvas& canvas, const Rect& box, std::string_view label, State state,
                Type type = kButtonType);
/// A sunken field. It stays dark when lit, since knobs and white text are drawn on it.
void DrawWell(Canvas& canvas, const Rect& box, State state);
/// An outlined word.
void DrawChip(Canvas& canvas, const Rect& box, std::string_view label, Color color, Color fill);
/// The hollow into which the dot of a chosen option falls.
void DrawSocket(Canvas& canvas, const Rect& dot, State state);
/// A track with a mark under each of the knob's places.
void DrawScale(Canvas& canvas, std::span<const Rect> knobs, State state);

/// Adds a picture of one icon.
void AddIcon(Skin& skin, Id id, Ground ground, double size, Color color, const Icon& icon);
/// Adds a picture whose frames are one icon each.
void AddIcons(Skin& skin, Id id, Ground ground, double size, Color color, ByFrame<Icon> icons);
/// Adds a picture of one word.
void AddWord(Skin& skin, Id id, Ground ground, Type type, Color color, Align align, std::string_view word);
/// Adds a picture whose frames are one word each.
void AddWords(Skin& skin, Id id, Ground ground, Type type, Color color, Align align,
              ByFrame<std::string_view> words);

struct DigitStrip {
    int digitWidth = 0;
    char sign = 0; ///< after the digits, in the width that is left; 0 for none. A minus leans right.
    Color color = kInk;
    bool bold = false;
};
void AddDigits(Skin& skin, Id id, Ground ground, const DigitStrip& strip);

/// The box of one frame, for a picture that is drawn for no place in particular.
constexpr Rect FrameOf(Id id) {
    return GetSkinPicture(id).Frame(0);
}

/// The smallest box around a row or a column of cells.
constexpr Rect Around(std::span<const Rect> cells) {
    const Rect& first = cells.front();
    return {first.x, first.y, cells.back().Right() - first.x, cells.back().Bottom() - first.y};
}

} // namespace skin
