#include "ModuleSim/Framing.h"

#include <utility>

namespace modulesim {
namespace {

constexpr std::uint8_t kFlag = 0x7E;
constexpr std::uint8_t kEscape = 0x7D;
constexpr std::uint8_t kEscapeMask = 0x20;
constexpr std::size_t kFcsSize = 2;
constexpr std::size_t kLongestFrame = 16383;

// Bit by bit, where the product uses a table.
std::uint16_t Crc16(ByteView bytes, std::uint16_t crc) {
    constexpr std::uint16_t kReflectedPolynomial = 0x8408;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ ((crc & 1) != 0 ? kReflectedPolynomial : 0);
    }
    return crc;
}

std::uint16_t Fcs(ByteView payload) {
    return Crc16(payload, 0xFFFF) ^ 0xFFFF;
}

bool IsIntact(ByteView frame) {
    if (frame.size() <= kFcsSize || frame.size() > kLongestFrame)
        return false;
    const ByteView payload = frame.first(frame.size() - kFcsSize);
    return Fcs(payload) == WordAt(frame, payload.size());
}

} // namespace

Bytes Frame(ByteView payload) {
    Bytes checked(payload.begin(), payload.end());
    AppendWord(checked, Fcs(payload));

    Bytes wire;
    for (const std::uint8_t byte : checked) {
        if (byte == kFlag || byte == kEscape) {
            wire.push_back(kEscape);
            wire.push_back(byte ^ kEscapeMask);
        } else {
            wire.push_back(byte);
        }
    }
    wire.push_back(kFlag);
    return wire;
}

std::uint16_t ImageCrc(ByteView image) {
    return Crc16(image, 0);
}

std::vector<Bytes> Deframer::Feed(ByteView wire) {
    std::vector<Bytes> payloads;
    for (const std::uint8_t byte : wire) {
        const bool escaped = std::exchange(m_escaped, byte == kEscape);
        if (byte == kFlag) {
            if (IsIntact(m_frame))
                payloads.emplace_back(m_frame.begin(), m_frame.end() - kFcsSize);
            m_frame.clear();
        } else if (byte != kEscape && m_frame.size() <= kLongestFrame) {
            m_frame.push_back(escaped ? byte ^ kEscapeMask : byte);
        }
    }
    return payloads;
}

} // namespace modulesim
