#pragma once

#include <string_view>

namespace platform {

inline constexpr int kWeightNormal = 400;
inline constexpr int kWeightBold = 700;

/// Describes a font; the faces and glyphs behind it are opened once and cached.
struct Font {
    std::u16string_view face = u"Arial"; ///< "Arial" or "굴림"
    int height = 16;                     ///< of the cell: ascent plus descent
    int width = 0;                       ///< of an average character; 0 for the face's own
    int weight = kWeightNormal;

    bool operator==(const Font&) const = default;
};

/// Opens every face now, so that no paint has to. False when one is not installed.
bool OpenFonts();

/// The width of one line of text.
int MeasureText(const Font& font, std::u16string_view text);

/// The longest start of a text that is no wider than `width`; it ends between two characters.
std::u16string_view FittingStart(const Font& font, std::u16string_view text, int width);

} // namespace platform
