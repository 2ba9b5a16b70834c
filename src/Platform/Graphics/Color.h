#pragma once

#include <cstdint>

namespace platform {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    constexpr bool operator==(const Color&) const = default;

    /// A surface's pixel is 0x00RRGGBB.
    static constexpr Color FromPixel(std::uint32_t pixel) {
        return {std::uint8_t(pixel >> 16), std::uint8_t(pixel >> 8), std::uint8_t(pixel)};
    }
    constexpr std::uint32_t ToPixel() const { return std::uint32_t(red << 16 | green << 8 | blue); }
};

/// `over` laid on `under`, of which it covers nothing at 0 and all at 255.
constexpr Color Blend(Color under, Color over, std::uint8_t coverage) {
    const auto mix = [coverage](int from, int to) {
        return std::uint8_t((from * (255 - coverage) + to * coverage + 127) / 255);
    };
    return {mix(under.red, over.red), mix(under.green, over.green), mix(under.blue, over.blue)};
}

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};

} // namespace platform
