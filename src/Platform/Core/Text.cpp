#include "Platform/Core/Text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <limits>

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kFirstSupplementary = 0x10000;

bool IsHighSurrogate(char32_t unit) {
    return unit >> 10 == kFirstHighSurrogate >> 10;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >> 10 == kFirstLowSurrogate >> 10;
}

bool IsDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}

/// A malformed sequence costs its first byte.
char32_t TakeUtf8CodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    const std::size_t tail = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC0 || lead >= 0xF8 || text.size() < tail)
        return kReplacement;
    char32_t value = lead & (0x3F >> tail);
    for (const char byte : text.substr(0, tail)) {
        if ((byte & 0xC0) != 0x80)
            return kReplacement;
        value = value << 6 | (byte & 0x3F);
    }
    constexpr char32_t kLeastByTail[] = {0, 0x80, 0x800, kFirstSupplementary};
    if (value < kLeastByTail[tail] || value > 0x10FFFF || IsHighSurrogate(value) || IsLowSurrogate(value))
        return kReplacement;
    text.remove_prefix(tail);
    return value;
}

/// The start of a text as from_chars takes it: no white space and no plus sign.
std::string NumberPart(std::u16string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(u" \t\r\n\v\f"), text.size()));
    if (text.starts_with(u'+'))
        text.remove_prefix(1);
    return ToUtf8(text.substr(0, text.find_first_not_of(u"-.0123456789")));
}

struct Conversion {
    bool zeroPadded = false;
    std::size_t width = 0;
    int precision = 6;
    char16_t type = u'%';
};

int TakeDigits(std::u16string_view& format) {
    int value = 0;
    for (; !format.empty() && IsDigit(format.front()); format.remove_prefix(1))
        value = value * 10 + (format.front() - u'0');
    return value;
}

/// Reads what follows a percent sign.
Conversion TakeConversion(std::u16string_view& format) {
    Conversion conversion;
    conversion.zeroPadded = format.starts_with(u'0');
    conversion.width = static_cast<std::size_t>(TakeDigits(format));
    if (format.starts_with(u'.')) {
        format.remove_prefix(1);
        conversion.precision = TakeDigits(format);
    }
    if (format.starts_with(u'l'))
        format.remove_prefix(1);
    if (!format.empty()) {
        conversion.type = format.front();
        format.remove_prefix(1);
    }
    return conversion;
}

/// Stores what fits and counts everything.
class Output {
public:
    explicit Output(std::span<char16_t> buffer) : m_buffer(buffer) {}

    std::size_t Length() const { return m_length; }

    void Put(char16_t unit) {
        if (m_length < m_buffer.size())
            m_buffer[m_length] = unit;
        ++m_length;
    }

    void Put(const Conversion& conversion, std::u16string_view text) { PutPadded(conversion, text); }

    void Put(const Conversion& conversion, std::int64_t value) {
        if (conversion.type == u'c')
            Put(static_cast<char16_t>(value));
        else
            PutNumber(conversion, value, conversion.type == u'x' ? 16 : 10);
    }

    void Put(const Conversion& conversion, double value) {
        PutNumber(conversion, value, std::chars_format::fixed, conversion.precision);
    }

private:
    template <typename... Arguments>
    void PutNumber(const Conversion& conversion, Arguments... arguments) {
        char digits[64];
        const auto [end, error] = std::to_chars(digits, std::end(digits), arguments...);
        if (error == std::errc{})
            PutPadded(conversion, std::string_view{digits, end});
    }

    template <typename Char>
    void PutPadded(const Conversion& conversion, std::basic_string_view<Char> text) {
        const std::size_t padding = conversion.width - std::min(conversion.width, text.size());
        if (conversion.zeroPadded && text.starts_with('-')) {
            Put(u'-');
            text.remove_prefix(1);
        }
        for (std::size_t i = 0; i < padding; ++i)
            Put(conversion.zeroPadded ? u'0' : u' ');
        for (const Char character : text)
            Put(static_cast<char16_t>(character));
    }

    std::span<char16_t> m_buffer;
    std::size_t m_length = 0;
};

} // namespace

char32_t TakeCodePoint(std::u16string_view& text) {
    const char32_t first = text.front();
    text.remove_prefix(1);
    if (IsHighSurrogate(first) && !text.empty() && IsLowSurrogate(text.front())) {
        const char32_t second = text.front();
        text.remove_prefix(1);
        return kFirstSupplementary + ((first & 0x3FF) << 10 | (second & 0x3FF));
    }
    return IsHighSurrogate(first) || IsLowSurrogate(first) ? kReplacement : first;
}

std::string ToUtf8(std::u16string_view text) {
    std::string bytes;
    while (!text.empty()) {
        const char32_t value = TakeCodePoint(text);
        const int tail = value < 0x80 ? 0 : value < 0x800 ? 1 : value < kFirstSupplementary ? 2 : 3;
        constexpr char32_t kLeadByTail[] = {0x00, 0xC0, 0xE0, 0xF0};
        bytes += static_cast<char>(kLeadByTail[tail] | value >> 6 * tail);
        for (int i = tail - 1; i >= 0; --i)
            bytes += static_cast<char>(0x80 | (value >> 6 * i & 0x3F));
    }
    return bytes;
}

std::u16string FromUtf8(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t value = TakeUtf8CodePoint(text);
        if (value < kFirstSupplementary) {
            units += static_cast<char16_t>(value);
        } else {
            units += static_cast<char16_t>(kFirstHighSurrogate | (value - kFirstSupplementary) >> 10);
            units += static_cast<char16_t>(kFirstLowSurrogate | (value & 0x3FF));
        }
    }
    return units;
}

int ParseLeadingInt(std::u16string_view text) {
    const std::string number = NumberPart(text);
    int value = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec ==
        std::errc::result_out_of_range)
        return number.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return value;
}

double ParseLeadingDouble(std::u16string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(u" \t\r\n\v\f"), text.size()));
    const bool negative = text.starts_with(u'-');
    if (negative || text.starts_with(u'+'))
        text.remove_prefix(1);
    // A number is ASCII, so the rest can be cut at the first other character.
    const std::size_t end =
        std::ranges::find_if(text, [](char16_t unit) { return unit >= 0x80; }) - text.begin();
    const std::string ascii = ToUtf8(text.substr(0, end));
    if (ascii.empty() || ascii.front() == '-' || ascii.front() == '+')
        return 0.0;

    // "0x" with no hexadecimal digit after it is a 0 followed by something else.
    const bool hex =
        ascii.size() > 2 && ascii[0] == '0' && (ascii[1] | 0x20) == 'x' &&
        (std::isxdigit(static_cast<unsigned char>(ascii[2])) ||
         (ascii[2] == '.' && ascii.size() > 3 && std::isxdigit(static_cast<unsigned char>(ascii[3]))));
    const char* first = ascii.data() + (hex ? 2 : 0);
    const char* last = ascii.data() + ascii.size();
    double value = 0.0;
    const auto [stop, error] =
        std::from_chars(first, last, value, hex ? std::chars_format::hex : std::chars_format::general);
    if (error == std::errc::result_out_of_range)
        value =
            std::strtod(std::string(ascii.data(), stop).c_str(), nullptr); // the infinity or the tiny value
    else if (error != std::errc{})
        value = 0.0;
    return negative ? -value : value;
}

std::size_t detail::FormatValues(std::span<char16_t> out, std::u16string_view format,
                                 std::span<const FormatValue> values) {
    Output output{out};
    while (!format.empty()) {
        const char16_t unit = format.front();
        format.remove_prefix(1);
        if (unit != u'%') {
            output.Put(unit);
        } else if (const Conversion conversion = TakeConversion(format); conversion.type == u'%') {
            output.Put(u'%');
        } else if (!values.empty()) {
            std::visit([&](auto value) { output.Put(conversion, value); }, values.front());
            values = values.subspan(1);
        }
    }
    return output.Length();
}

std::u16string detail::FormatValues(std::u16string_view format, std::span<const FormatValue> values) {
    std::u16string text(FormatValues({}, format, values), u'\0');
    FormatValues(text, format, values);
    return text;
}

} // namespace platform
