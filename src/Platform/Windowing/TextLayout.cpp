#include "Platform/Windowing/TextLayout.h"

#include "Platform/Core/Text.h"

namespace platform {
namespace {

constexpr int kSmallestLegibleHeight = 12;

/// At least one character, so that wrapping always gets on.
std::size_t FirstLineLength(const Font& font, std::u16string_view text, int width) {
    std::size_t wordEnd = 0;
    int used = 0;
    for (std::u16string_view rest = text; !rest.empty();) {
        const std::size_t start = text.size() - rest.size();
        const char32_t character = TakeCodePoint(rest);
        if (character == U'\n')
            return start;
        if (character == U' ')
            wordEnd = start;
        used += MeasureText(font, text.substr(start, text.size() - rest.size() - start));
        if (used > width && start > 0)
            return wordEnd > 0 ? wordEnd : start;
    }
    return text.size();
}

TextLayout Wrap(const Font& font, std::u16string_view text, int width) {
    TextLayout layout{font, {}};
    while (!text.empty()) {
        layout.lines.push_back(text.substr(0, FirstLineLength(font, text, width)));
        text.remove_prefix(layout.lines.back().size());
        if (text.starts_with(u' ') || text.starts_with(u'\n'))
            text.remove_prefix(1);
    }
    return layout;
}

} // namespace

TextLayout FitText(const Font& font, std::u16string_view text, Size box) {
    for (Font tried = font;; --tried.height) {
        TextLayout layout = Wrap(tried, text, box.width);
        if (layout.Height() <= box.height || tried.height <= kSmallestLegibleHeight)
            return layout;
    }
}

} // namespace platform
