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

} // namespace platform
