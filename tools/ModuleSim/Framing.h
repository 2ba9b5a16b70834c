#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

/// A stand-in for the vehicle-interface module. It shares no code and no table with the product, so
/// that a mistake on one side of the line cannot cancel itself out on the other.
namespace modulesim {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// The payload as it travels: stuffed, followed by its stuffed FCS-16 and one flag.
Bytes Frame(ByteView payload);

/// CRC-16/KERMIT, the checksum of a firmware image.
std::uint16_t ImageCrc(ByteView image);

/// Recovers payloads from a byte stream, however it is cut. Damaged frames are dropped.
class Deframer {
public:
    /// Returns the payloads of the frames that end within `wire`.
    std::vector<Bytes> Feed(ByteView wire);

private:
    Bytes m_frame;
    bool m_escaped = false;
};

inline void Append(Bytes& to, ByteView bytes) {
    for (const std::uint8_t byte : bytes)
        to.push_back(byte);
}

/// Appends the low 16 bits of `value`, low byte first.
inline void AppendWord(Bytes& to, std::size_t value) {
    to.push_back(static_cast<std::uint8_t>(value));
    to.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline std::uint16_t WordAt(ByteView bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

} // namespace modulesim
