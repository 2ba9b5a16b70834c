// The few ways in which the painters put something on a canvas.
//
// Cursors and values come from the link and may be anything. A cell that does not exist is an empty
// rectangle, and nothing is drawn for an empty rectangle or for a frame that a picture does not have; so
// the painters index freely.
#pragma once

#include "CECommonFiles/MemoryDC/CDC.h"
#include "Corvane/VeltGUI/SkinBitmaps.h"
#include "Platform/Core/Clock.h"
#include "Platform/Graphics/Font.h"

#include <span>
#include <string_view>

namespace painting {

using platform::Color;
using platform::kBlack;
using platform::kWhite;
using platform::Rect;
using platform::TextAlign;

inline constexpr Color kTitleAmber{255, 204, 0};
inline constexpr Color kValueBlue{129, 230, 255};
inline constexpr Color kMessageGrey{229, 233, 237};

constexpr bool InRange(int value, int first, int last) {
    return value >= first && value <= last;
}

/// Whether `tick` came after `than`, right across the wrap of the tick. A tick of 0 stands for never: it
/// is later than nothing, and any other tick is later than it.
constexpr bool IsLater(platform::Tick tick, platform::Tick than) {
    if (tick == 0 || than == 0)
        return tick != 0;
    return static_cast<std::int32_t>(tick - than) > 0;
}

/// Empty when there is no such cell.
Rect CellAt(std::span<const Rect> cells, int index);

/// The cell at the nearer end when there is no such cell: a knob stays on its scale.
Rect NearestCell(std::span<const Rect> cells, int index);

/// The left part of a track that stands for `value` out of `full`; never more than the whole.
Rect FilledPart(const Rect& track, int value, int full);

/// Fills the destination from the top left of a frame.
void CopyFrame(CDC& dc, const CSkinBitmap& bitmap, const Rect& destination, int frame = 0);

/// CopyFrame that leaves out the key colour.
void KeyFrame(CDC& dc, const CSkinBitmap& bitmap, const Rect& destination, int frame = 0);

/// Copies only `part` of a picture that would cover `whole`: one lit key out of a row of lit keys.
void CopyPart(CDC& dc, const CSkinBitmap& bitmap, const Rect& whole, const Rect& part);

/// CopyPart for a picture that begins at the first of the cells.
void CopyCell(CDC& dc, const CSkinBitmap& bitmap, std::span<const Rect> cells, int index);

enum class Blit { Opaque, Keyed };

/// One character to a cell, from a strip of the ten digits, each as wide as the first cell, followed by
/// one sign. A blank leaves its cell alone, and any other character that is no digit is the sign.
void DrawDigits(CDC& dc, const CSkinBitmap& strip, std::span<const Rect> cells, std::u16string_view text,
                Blit blit = Blit::Keyed);

struct TextForm {
    int height = 0;
    Color color = kWhite;
    TextAlign align = TextAlign::Left;
    int topMargin = 0;
    int weight = platform::kWeightNormal;
};

constexpr platform::Font FontOf(const TextForm& form) {
    return {u"Arial", form.height, 0, form.weight};
}

/// One line, clipped to the area.
void DrawText(CDC& dc, const TextForm& form, const Rect& area, std::u16string_view text);

/// DrawText for a left-aligned line that may be wider than its area: instead of being cut through a
/// character, which can read as another one, it then ends on a whole character and an ellipsis.
void DrawAbridgedText(CDC& dc, const TextForm& form, const Rect& area, std::u16string_view text);

} // namespace painting
