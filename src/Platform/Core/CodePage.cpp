#include "Platform/Core/CodePage.h"

#include <bit>
#include <cstdint>
#include <iconv.h>
#include <optional>

namespace platform {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';

constexpr bool IsAscii(char byte) {
    return static_cast<unsigned char>(byte) < 0x80;
}

constexpr bool IsLeadByte(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value >= 0x81 && value <= 0xFE;
}

class Converter {
public:
    Converter()
        : m_handle(iconv_open(std::endian::native == std::endian::big ? "UTF-16BE" : "UTF-16LE", "CP949")) {}
    ~Converter() {
        if (Exists())
            iconv_close(m_handle);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Exists() const { return reinterpret_cast<std::intptr_t>(m_handle) != -1; }

    /// Removes the character outside ASCII that a text begins with, and returns it.
    char16_t Take(std::string_view& text) {
        if (text.size() < 2 || !IsLeadByte(text[0])) {
            text.remove_prefix(1);
            return kReplacement;
        }
        const std::optional<char16_t> character = Convert(text[0], text[1]);
        // A bad pair goes as a whole, to keep the next ones in step, but takes no ASCII character with it.
        text.remove_prefix(character || !IsAscii(text[1]) ? 2 : 1);
        return character.value_or(kReplacement);
    }

private:
    std::optional<char16_t> Convert(char lead, char trail) {
        char pair[] = {lead, trail};
        char16_t character = 0;
        char* in = pair;
        char* out = reinterpret_cast<char*>(&character);
        std::size_t inLeft = sizeof pair;
        std::size_t outLeft = sizeof character;
        if (!Exists() || iconv(m_handle, &in, &inLeft, &out, &outLeft) != 0)
            return std::nullopt;
        return character;
    }

    iconv_t m_handle;
};

} // namespace

std::size_t FromCodePage(std::string_view text, std::span<char16_t> out) {
    std::optional<Converter> converter;
    std::size_t count = 0;
    while (!text.empty() && count < out.size()) {
        if (IsAscii(text.front())) {
            out[count++] = static_cast<char16_t>(text.front());
            text.remove_prefix(1);
        } else {
            if (!converter)
                converter.emplace();
            out[count++] = converter->Take(text);
        }
    }
    return count;
}

bool HasCodePageConverter() {
    return Converter{}.Exists();
}

} // namespace platform
