#pragma once

#include <array>
#include <string>
#include <string_view>

/// A text in the system code page, converted to UTF-16.
class CStrConv {
public:
    /// Null gives the empty text.
    explicit CStrConv(const char* text);
    /// The text ends at its first zero byte, if it has one.
    explicit CStrConv(std::string_view text);

    /// Zero-terminated, and valid as long as this object.
    const char16_t* GetWide() const { return m_long.empty() ? m_short.data() : m_long.c_str(); }

private:
    /// Any line from the head unit, at most 127 bytes, fits without an allocation.
    std::array<char16_t, 128> m_short{};
    std::u16string m_long;
};
