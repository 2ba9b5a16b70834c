#pragma once

#include <array>
#include <cstdint>
#include <span>

/// The reflected CRC of RFC 1662. The link frames and the firmware image use it with different seeds.
namespace crc16 {

inline constexpr std::uint16_t kPolynomial = 0x8408;

inline constexpr auto kTable = [] {
    std::array<std::uint16_t, 256> table{};
    for (unsigned byte = 0; byte < table.size(); ++byte) {
        unsigned value = byte;
        for (int bit = 0; bit < 8; ++bit)
            value = (value >> 1) ^ ((value & 1) ? kPolynomial : 0);
        table[byte] = static_cast<std::uint16_t>(value);
    }
    return table;
}();

constexpr std::uint16_t Update(std::uint16_t crc, std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t byte : bytes)
        crc = (crc >> 8) ^ kTable[(crc ^ byte) & 0xFF];
    return crc;
}

} // namespace crc16
