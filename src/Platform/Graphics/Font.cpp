#include "Platform/Graphics/Font.h"

#include "Platform/Core/Text.h"
#include "Platform/Graphics/Glyphs.h"

namespace platform {

bool OpenFonts() {
    return Glyphs{Font{}}.HasEveryFace();
}

int MeasureText(const Font& font, std::u16string_view text) {
    Glyphs glyphs{font};
    int width = 0;
    while (!text.empty())
        width += glyphs.Get(TakeCodePoint(text)).advance;
    return width;
}

std::u16string_view FittingStart(const Font& font, std::u16string_view text, int width) {
    Glyphs glyphs{font};
    std::u16string_view rest = text;
    for (int used = 0; !rest.empty();) {
        std::u16string_view next = rest;
        used += glyphs.Get(TakeCodePoint(next)).advance;
        if (used > width)
            break;
        rest = next;
    }
    return text.substr(0, text.size() - rest.size());
}

} // namespace platform
