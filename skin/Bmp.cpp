#include "Bmp.h"

#include "Theme.h"

#include "Corvane/VeltGUI/SkinPictures.h"

#include <stdexcept>

namespace skin {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kPaletteSize = 256;
constexpr std::size_t kPixelsPerMetre = 3780;

void Put(std::string& bytes, std::size_t number, int size) {
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(number >> (8 * i));
}

std::size_t To555(Color color) {
    // The blit finds the key by dropping its low bits, so the key must not be rounded.
    if (color == kSkinKeyColor)
        return (color.red >> 3) << 10 | (color.green >> 3) << 5 | color.blue >> 3;
    return ToFiveBits(color.red) << 10 | ToFiveBits(color.green) << 5 | ToFiveBits(color.blue);
}

/// Adds the colour when it is new. At 16 bits' precision, flat art has few enough.
std::size_t PaletteIndex(std::vector<Color>& palette, Color color) {
    const Color entry = Exact(color.ToPixel());
    const std::size_t index = std::find(palette.begin(), palette.end(), entry) - palette.begin();
    if (index == kPaletteSize)
        throw std::runtime_error("a picture has too many colours for a palette");
    if (index == palette.size())
        palette.push_back(entry);
    return index;
}

} // namespace

std::string EncodeBmp(const Image& image, int depth) {
    std::vector<Color> palette;
    std::string rows;
    for (int y = image.size.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.size.width; ++x) {
            const Color color = image.At({x, y});
            switch (depth) {
            case 8: Put(rows, PaletteIndex(palette, color), 1); break;
            case 16: Put(rows, To555(color), 2); break;
            default: Put(rows, color.ToPixel(), 3); break;
            }
        }
        rows.resize((rows.size() + 3) / 4 * 4);
    }
    if (depth == 8)
        palette.resize(kPaletteSize);

    const std::size_t rowsOffset = kFileHeaderSize + kInfoHeaderSize + 4 * palette.size();
    std::string file = "BM";
    Put(file, rowsOffset + rows.size(), 4);
    Put(file, 0, 4); // reserved
    Put(file, rowsOffset, 4);

    Put(file, kInfoHeaderSize, 4);
    Put(file, image.size.width, 4);
    Put(file, image.size.height, 4);
    Put(file, 1, 2); // planes
    Put(file, depth, 2);
    Put(file, 0, 4); // no compression
    Put(file, rows.size(), 4);
    Put(file, kPixelsPerMetre, 4);
    Put(file, kPixelsPerMetre, 4);
    Put(file, palette.size(), 4);
    Put(file, 0, 4); // every colour is important

    for (const Color entry : palette)
        Put(file, entry.ToPixel(), 4);
    return file + rows;
}

} // namespace skin
