#include "ModuleSim/Payloads.h"

#include <iconv.h>

#include <algorithm>
#include <stdexcept>

namespace modulesim {
namespace {

constexpr std::uint16_t kIdentificationId = 0x2009;
constexpr std::uint16_t kText422Id = 0x2016;
constexpr std::uint16_t kPictureId = 0x2017;
constexpr std::uint16_t kCanTextId = 0x3480;
constexpr std::size_t kRelayedSize = 8;

void Require(bool condition, const std::string& complaint) {
    if (!condition)
        throw std::invalid_argument(complaint);
}

Bytes Convert(std::string utf8, const char* charset) {
    if (utf8.empty())
        return {};
    iconv_t converter = iconv_open(charset, "UTF-8");
    Require(reinterpret_cast<std::intptr_t>(converter) != -1, std::string{"no converter to "} + charset);

    Bytes converted(sizeof(char32_t) * utf8.size());
    char* in = utf8.data();
    char* out = reinterpret_cast<char*>(converted.data());
    std::size_t inLeft = utf8.size();
    std::size_t outLeft = converted.size();
    iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);

    Require(inLeft == 0, '"' + utf8 + "\" cannot be written in " + charset);
    converted.resize(converted.size() - outLeft);
    return converted;
}

// By way of code points, the one form that a C library without its converter modules still has.
Bytes ToUtf16(const std::string& utf8) {
    const Bytes codePoints = Convert(utf8, "UCS-4LE");
    Bytes text;
    for (std::size_t i = 0; i < codePoints.size(); i += sizeof(char32_t)) {
        const std::size_t plane = WordAt(codePoints, i + 2);
        const std::size_t low = WordAt(codePoints, i);
        if (plane > 0)
            AppendWord(text, 0xD800 | (plane - 1) << 6 | low >> 10);
        AppendWord(text, plane > 0 ? 0xDC00 | (low & 0x3FF) : low);
    }
    return text;
}

Bytes ToCodePage949(const std::string& utf8) {
    const bool ascii = std::all_of(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) == 0; });
    return ascii ? Bytes(utf8.begin(), utf8.end()) : Convert(utf8, "CP949");
}

/// Appends a length byte, `gap` filler bytes and the text, for each line.
void AppendLines(Bytes& to, const std::vector<Line>& lines, std::size_t gap = 0) {
    constexpr std::size_t kLongestLine = 0x7F;
    constexpr std::uint8_t kWide = 0x80;
    // The length 0 would end the text, and a 422 text takes a first length of 1 for a type byte.
    constexpr std::size_t kShortestLine = 2;

    for (const Line& line : lines) {
        const bool wide = line.encoding == Encoding::Utf16;
        Bytes text = wide ? ToUtf16(line.utf8) : ToCodePage949(line.utf8);
        Require(text.size() <= kLongestLine, "a line holds at most 127 bytes");
        while (text.size() < kShortestLine)
            text.push_back(0);
        to.push_back(text.size() | (wide ? kWide : 0));
        Append(to, Bytes(gap));
        Append(to, text);
    }
}

Bytes RunLengthCode(ByteView pixels) {
    constexpr std::uint8_t kRunMark = '~';
    constexpr std::size_t kShortestRun = 4;
    constexpr std::size_t kLongestRun = 255;

    Bytes code;
    while (!pixels.empty()) {
        const std::uint8_t pixel = pixels[0];
        std::size_t run = 1;
        while (run < std::min(pixels.size(), kLongestRun) && pixels[run] == pixel)
            ++run;

        if (pixel == kRunMark)
            Append(code, Bytes(2 * run, kRunMark));
        else if (run < kShortestRun)
            Append(code, pixels.first(run));
        else
            Append(code, Bytes{kRunMark, pixel, static_cast<std::uint8_t>(run)});
        pixels = pixels.subspan(run);
    }
    return code;
}

} // namespace

Bytes Message(std::uint16_t id, const Bytes& data) {
    Bytes payload;
    AppendWord(payload, id);
    Append(payload, data);
    return payload;
}

Bytes Relayed(std::uint16_t id, Bytes data) {
    Require(data.size() <= kRelayedSize, "a relayed frame holds at most 8 bytes");
    data.resize(kRelayedSize);
    return Message(id, data);
}

Bytes Identification(const Identity& identity) {
    Bytes payload = Message(kIdentificationId, {identity.vendor, identity.number});
    AppendWord(payload, identity.vehicle);
    payload.push_back(identity.letter);
    AppendWord(payload, identity.secondVehicle);
    payload.push_back(identity.version);
    return payload;
}

std::vector<Bytes> CanText(const Bytes& header, const std::vector<Line>& lines) {
    constexpr std::uint8_t kFirstSegment = 0x10;
    constexpr std::uint8_t kFollowingSegment = 0x20;
    constexpr std::size_t kLongestText = 255;
    constexpr std::size_t kSegmentRoom = kRelayedSize - 1;

    Bytes text = header;
    AppendLines(text, lines);
    Require(text.size() <= kLongestText, "a CAN text holds at most 255 bytes");
    Bytes stream{static_cast<std::uint8_t>(text.size())};
    Append(stream, text);

    // Only a following segment completes a text, so even the shortest takes two.
    std::vector<Bytes> segments;
    for (ByteView rest = stream; !rest.empty() || segments.size() < 2;) {
        const auto following = static_cast<std::uint8_t>(kFollowingSegment | (segments.size() & 0x0F));
        const std::size_t count = std::min(rest.size(), kSegmentRoom);
        Bytes data{segments.empty() ? kFirstSegment : following};
        Append(data, rest.first(count));
        segments.push_back(Relayed(kCanTextId, data));
        rest = rest.subspan(count);
    }
    return segments;
}

Bytes Text422(const Bytes& header, const std::vector<Line>& lines) {
    constexpr std::size_t kLongestBlock = 512;
    const Bytes marker{0x7F, 0, 0, 0, 0, 0};
    const Bytes headerWithGaps{0x02, 0x31};

    Bytes block = marker;
    Append(block, header);
    AppendLines(block, lines, header == headerWithGaps ? 1 : 0);
    Require(block.size() <= kLongestBlock, "a 422 text holds at most 512 bytes");

    Bytes payload = Message(kText422Id);
    AppendWord(payload, block.size());
    Append(payload, block);
    return payload;
}

std::vector<Bytes> Picture(std::uint8_t modeCode, ByteView pixels) {
    constexpr std::uint8_t kChunkCount = 10;
    constexpr std::size_t kChunkPixels = kPictureSize / kChunkCount;
    Require(pixels.size() == kPictureSize, "a picture has 10000 bytes");

    std::vector<Bytes> chunks;
    for (std::uint8_t index = 0; index < kChunkCount; ++index) {
        const Bytes code = RunLengthCode(pixels.subspan(index * kChunkPixels, kChunkPixels));
        Require(code.size() <= kChunkPixels + 1, "the picture has too many pixels of the value 7E");

        Bytes chunk = Message(kPictureId, {modeCode});
        AppendWord(chunk, kChunkPixels);
        AppendWord(chunk, std::min(code.size(), kChunkPixels));
        Append(chunk, Bytes{index, kChunkCount});
        Append(chunk, code);
        chunks.push_back(chunk);
    }
    return chunks;
}

Bytes SamplePicture() {
    const auto rgb332 = [](int red, int green, int blue) { return red << 5 | green << 2 | blue; };
    constexpr int kSide = kPictureSide;
    constexpr int kHorizon = 64;
    constexpr int kSunRadius = 24;

    Bytes pixels;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int across = x - kSide / 2;
            const int down = y - kHorizon;
            const bool sun = down < 0 && across * across + down * down < kSunRadius * kSunRadius;
            const bool glint = down >= 0 && down % 4 == 1 && std::abs(across) < kSunRadius - down / 2;
            const int sky = rgb332(std::min(2 + y / 9, 7), y / 16, 2 - y / 32);
            const int sea = rgb332(0, 2 - down / 16, 2);
            pixels.push_back(sun || glint ? rgb332(7, 6, 1) : down < 0 ? sky : sea);
        }
    }
    return pixels;
}

} // namespace modulesim
