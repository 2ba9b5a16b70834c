#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

/// The data bytes of a message, after its id.
using Payload = std::span<const std::uint8_t>;

constexpr bool Bit(std::uint8_t byte, int bit) {
    return ((byte >> bit) & 1) != 0;
}

/// Bits `first` to `last`, both included, as a number.
constexpr int Bits(std::uint8_t byte, int first, int last) {
    return (byte >> first) & ((2 << (last - first)) - 1);
}

constexpr int LowNibble(std::uint8_t byte) {
    return Bits(byte, 0, 3);
}

constexpr int HighNibble(std::uint8_t byte) {
    return Bits(byte, 4, 7);
}

/// The vehicle's units send the high byte first.
constexpr std::uint16_t BigEndianAt(Payload data, std::size_t offset) {
    return static_cast<std::uint16_t>(data[offset] << 8 | data[offset + 1]);
}

/// The module sends the low byte first.
constexpr std::uint16_t LittleEndianAt(Payload data, std::size_t offset) {
    return static_cast<std::uint16_t>(data[offset] | data[offset + 1] << 8);
}

/// Walks over bytes whose own length fields cannot be trusted: past the end, everything reads as 0.
class PayloadReader {
public:
    explicit PayloadReader(Payload bytes) : m_rest(bytes) {}

    std::size_t Remaining() const { return m_rest.size(); }
    bool AtEnd() const { return m_rest.empty(); }
    std::uint8_t Peek() const { return AtEnd() ? 0 : m_rest.front(); }

    /// As many of the next `count` bytes as there are.
    Payload TakeUpTo(std::size_t count) {
        const Payload taken = m_rest.first(std::min(count, m_rest.size()));
        m_rest = m_rest.subspan(taken.size());
        return taken;
    }

    void Skip(std::size_t count) { TakeUpTo(count); }

    std::uint8_t Take() {
        const std::uint8_t byte = Peek();
        Skip(1);
        return byte;
    }

    /// Takes the next byte only if it is this one.
    bool Accept(std::uint8_t byte) {
        if (AtEnd() || Peek() != byte)
            return false;
        Skip(1);
        return true;
    }

    std::uint16_t TakeBigEndian() {
        const int high = Take();
        return static_cast<std::uint16_t>(high << 8 | Take());
    }

private:
    Payload m_rest;
};
