#pragma once

#include "Platform/Graphics/Color.h"
#include "Platform/Graphics/Geometry.h"

#include <string>
#include <vector>

namespace skin {

struct Image {
    explicit Image(platform::Size imageSize)
        : size(imageSize), pixels(std::size_t(size.width) * size.height) {}

    platform::Color& At(platform::Point point) { return pixels[point.y * size.width + point.x]; }
    platform::Color At(platform::Point point) const { return pixels[point.y * size.width + point.x]; }

    /// Copies `part` in with its top left at `at`.
    void Put(platform::Point at, const Image& part) {
        for (int y = 0; y < part.size.height; ++y)
            for (int x = 0; x < part.size.width; ++x)
                At(at + platform::Point{x, y}) = part.At({x, y});
    }

    platform::Size size;
    std::vector<platform::Color> pixels;
};

/// The bytes of an uncompressed, bottom-up BMP file of 8, 16 (5-5-5) or 24 bits a pixel.
std::string EncodeBmp(const Image& image, int depth);

} // namespace skin
