#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// Lone surrogates and malformed sequences become U+FFFD.
std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view text);

/// Removes the first character of a text that is not empty and returns it.
char32_t TakeCodePoint(std::u16string_view& text);

/// The decimal integer at the start of a text, after any white space; 0 when there is none.
int ParseLeadingInt(std::u16string_view text);
/// The number at the start of a text as the C library's strtod reads it, in the "C" locale whatever the
/// locale: with a decimal point and exponent, in hexadecimal after "0x", or an infinity or NaN. 0 when there
/// is none.
double ParseLeadingDouble(std::u16string_view text);

namespace detail {

using FormatValue = std::variant<std::int64_t, double, std::u16string_view>;

template <typename T>
FormatValue ToFormatValue(const T& value) {
    if constexpr (std::integral<T> || std::is_enum_v<T>)
        return static_cast<std::int64_t>(value);
    else if constexpr (std::floating_point<T>)
        return static_cast<double>(value);
    else
        return std::u16string_view{value};
}

/// Writes what fits and returns the length of the whole text.
std::size_t FormatValues(std::span<char16_t> out, std::u16string_view format,
                         std::span<const FormatValue> values);
std::u16string FormatValues(std::u16string_view format, std::span<const FormatValue> values);

} // namespace detail

/// printf for UTF-16, with %d, %x, %c, %s, %f and %%, a width, zero padding and a precision. The value's
/// own type decides how it is read. Values are taken by copy, so fields of packed records may be passed.
template <typename... Values>
std::u16string Format(std::u16string_view format, Values... values) { // NOLINT(performance-*)
    const std::array<detail::FormatValue, sizeof...(Values)> list{detail::ToFormatValue(values)...};
    return detail::FormatValues(format, list);
}

/// Format without allocation: the text is cut to the buffer, which the result points into.
template <typename... Values>
std::u16string_view FormatTo(std::span<char16_t> buffer, std::u16string_view format, Values... values) {
    const std::array<detail::FormatValue, sizeof...(Values)> list{detail::ToFormatValue(values)...};
    return {buffer.data(), std::min(buffer.size(), detail::FormatValues(buffer, format, list))};
}

} // namespace platform
