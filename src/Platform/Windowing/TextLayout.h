#pragma once

#include "Platform/Graphics/Font.h"
#include "Platform/Graphics/Geometry.h"

#include <vector>

namespace platform {

struct TextLayout {
    Font font;
    std::vector<std::u16string_view> lines; ///< parts of the text

    int Height() const { return font.height * static_cast<int>(lines.size()); }
};

/// Breaks a text into lines at line feeds and spaces, and within a word only when that is wider than the
/// box. The font is made smaller, as far as it stays legible, until all lines fit.
TextLayout FitText(const Font& font, std::u16string_view text, Size box);

} // namespace platform
