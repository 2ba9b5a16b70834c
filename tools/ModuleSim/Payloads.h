#pragma once

#include "ModuleSim/Framing.h"

#include <string>

// Builders of the payloads that the module sends; docs/link-protocol.md has their layouts.
// Each throws std::invalid_argument for content that its message cannot carry.
namespace modulesim {

/// The id, low byte first, and then the data as it stands.
Bytes Message(std::uint16_t id, const Bytes& data = {});

/// A relayed vehicle frame: like Message, with the data padded to its eight bytes with zeros.
Bytes Relayed(std::uint16_t id, Bytes data);

/// The defaults are those of the module that Corvane is built for.
struct Identity {
    std::uint8_t vendor = 22;
    std::uint8_t number = 1;
    std::uint16_t vehicle = 17;
    char letter = 'A';
    std::uint16_t secondVehicle = 57;
    std::uint8_t version = 10; ///< in tenths
};

Bytes Identification(const Identity& identity = {});

enum class Encoding { CodePage949, Utf16 };

struct Line {
    std::string utf8;
    Encoding encoding = Encoding::CodePage949;
};

/// The segments of one CAN text. `header` is what precedes the lines: the sub-code, then the mode code
/// and the two big-endian values where that sub-code has them.
std::vector<Bytes> CanText(const Bytes& header, const std::vector<Line>& lines);

/// One 422 text block. `header` is the type byte and the bytes that this type puts before the lines.
Bytes Text422(const Bytes& header, const std::vector<Line>& lines);

constexpr std::size_t kPictureSide = 100;
constexpr std::size_t kPictureSize = kPictureSide * kPictureSide;

/// The ten chunks of an album-art picture of kPictureSize bytes, for the head unit's mode `modeCode`.
///
/// A chunk has no room for more code than pixels plus one, and the pixel 0x7E takes two bytes. A tenth
/// of the picture that has more such pixels than its runs make up for cannot be sent.
std::vector<Bytes> Picture(std::uint8_t modeCode, ByteView pixels);

/// A cover to look at: a sunset over the sea.
Bytes SamplePicture();

} // namespace modulesim
