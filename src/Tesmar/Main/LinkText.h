// The ways a text gets into a field. Each leaves the field terminated, and none allocates for a line.

#pragma once

#include "CECommonFiles/StringConvert/StrConv.h"
#include "Platform/Core/Text.h"
#include "Tesmar/Include/TesmarRecords.h"
#include "Tesmar/Main/Payload.h"

template <std::size_t Capacity, typename... Values>
void FormatText(TesmarText<Capacity>& text, std::u16string_view format, Values... values) {
    std::array<char16_t, Capacity> aligned;
    text.Set(platform::FormatTo(aligned, format, values...));
}

template <std::size_t Capacity>
void ReadCodePageText(Payload bytes, TesmarText<Capacity>& text) {
    text.Set(CStrConv{std::string_view{reinterpret_cast<const char*>(bytes.data()), bytes.size()}}.GetWide());
}

/// Low byte first. An odd last byte is a character of its own.
template <std::size_t Capacity>
void ReadUtf16Text(Payload bytes, TesmarText<Capacity>& text) {
    std::size_t length = 0;
    for (PayloadReader reader{bytes}; !reader.AtEnd() && length < Capacity - 1; ++length) {
        const int low = reader.Take();
        text.units[length] = static_cast<char16_t>(low | reader.Take() << 8);
    }
    text.units[length] = 0;
}
