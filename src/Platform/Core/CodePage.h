#pragma once

#include <span>
#include <string_view>

namespace platform {

/// Converts a text in the system code page, 949, and returns the number of characters written. That is
/// never more than the number of bytes; what does not fit is cut. An invalid character becomes U+FFFD.
/// Plain ASCII needs no converter and no allocation.
std::size_t FromCodePage(std::string_view text, std::span<char16_t> out);

/// False when the C library's converter is not installed. Only ASCII can be converted then.
bool HasCodePageConverter();

} // namespace platform
