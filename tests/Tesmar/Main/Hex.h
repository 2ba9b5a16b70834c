#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

/// Pairs of hex digits, with blanks anywhere between them. 'Quoted text' stands for its own bytes.
inline Bytes Hex(std::string_view text) {
    Bytes bytes;
    while (!text.empty()) {
        std::size_t used = 1;
        if (text.front() == '\'') {
            used = text.find('\'', 1) + 1;
            bytes.insert(bytes.end(), text.begin() + 1, text.begin() + used - 1);
        } else if (text.front() != ' ') {
            used = 2;
            bytes.push_back(
                static_cast<std::uint8_t>(std::stoi(std::string{text.substr(0, used)}, nullptr, 16)));
        }
        text.remove_prefix(used);
    }
    return bytes;
}

/// A payload from its id, written as a number, and its data: "3531 7A" is the bytes 31 35 7A.
inline Bytes Message(std::string_view text, const Bytes& moreData = {}) {
    Bytes payload = Hex(text);
    std::swap(payload.at(0), payload.at(1));
    for (const std::uint8_t byte : moreData)
        payload.push_back(byte);
    return payload;
}
