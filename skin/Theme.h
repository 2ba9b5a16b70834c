// The colours, radii and type sizes of every screen.
#pragma once

#include "Platform/Graphics/Color.h"

namespace skin {

using platform::Color;

/// The nearest five-bit level of a channel.
constexpr int ToFiveBits(int channel) {
    return (channel * 31 + 127) / 255;
}

/// The nearest colour that 16 bits can hold: it is the same at every depth, so pictures meet without a seam.
constexpr Color Exact(std::uint32_t rgb) {
    const auto snap = [](int channel) {
        const int level = ToFiveBits(channel);
        return std::uint8_t(level << 3 | level >> 2);
    };
    const Color color = Color::FromPixel(rgb);
    return {snap(color.red), snap(color.green), snap(color.blue)};
}

// Surfaces, from back to front. All are flat, since a gradient bands at 16 bits.
inline constexpr Color kGround = Exact(0x0A0F16);
inline constexpr Color kSurface = Exact(0x141C29);
inline constexpr Color kControl = Exact(0x212F42);
inline constexpr Color kHairline = Exact(0x2A3A4E);

// States
inline constexpr Color kLit = Exact(0xFFB000);      ///< under the cursor; carries dark text
inline constexpr Color kLitShade = Exact(0x392908); ///< under the cursor, where the text stays white
inline constexpr Color kActive = Exact(0x3CC8FF);
inline constexpr Color kActiveShade = Exact(0x10394F);
inline constexpr Color kUnlit = Exact(0x4A5A6C);

// Ink
inline constexpr Color kInk = Exact(0xEFF3F7);
inline constexpr Color kSoftInk = Exact(0x9CADC0);
inline constexpr Color kDarkInk = Exact(0x181000);
inline constexpr Color kRed = Exact(0xF7524A);
inline constexpr Color kGreen = Exact(0x39CE84);
inline constexpr Color kBlue = Exact(0x2F7FCB);  ///< carries both black and white text
inline constexpr Color kSlate = Exact(0x52738C); ///< carries both dark brown and light blue text

inline constexpr double kPanelRadius = 8;
inline constexpr double kControlRadius = 6;
inline constexpr double kChipRadius = 4;

/// A type size is the em, in pixels.
struct Type {
    double size = 0;
    bool bold = true;
};

inline constexpr Type kTitleType{29};
inline constexpr Type kHeadingType{24};
inline constexpr Type kButtonType{19};
inline constexpr Type kLabelType{16};
inline constexpr Type kCaptionType{14};
inline constexpr Type kSmallType{12};

/// The faces in which the program writes its own texts, so that the two agree.
struct Face {
    const char* family;
    const char* package;
};
inline constexpr Face kLatinFace{"Liberation Sans", "fonts-liberation"};
inline constexpr Face kKoreanFace{"NanumGothic", "fonts-nanum"};

} // namespace skin
