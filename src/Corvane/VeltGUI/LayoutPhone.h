// The message popup and the phone's screens.
#pragma once

#include "Corvane/VeltGUI/LayoutList.h"

namespace layout {

// Message popup
inline constexpr Rect kPopupIcon{371, 158, 57, 57};
inline constexpr auto kPopupLines = Repeat<3>({172, 238, 447, 30}, 0, 29);
inline constexpr Rect kSingleButton{315, 347, 170, 54};
inline constexpr Rect kTwoButtonRow{230, 347, 340, 54};
inline constexpr auto kTwoButtons = Repeat<2>({230, 347, 170, 54}, 170, 0);
inline constexpr Rect kThreeButtonRow{145, 347, 510, 54};
inline constexpr auto kThreeButtons = Repeat<3>({145, 347, 170, 54}, 170, 0);

// Call
inline constexpr auto kCallerLines = Repeat<2>({204, 191, 269, 25}, 0, 35);
inline constexpr Rect kMicVolumeHint{445, 145, 175, 17};
inline constexpr Rect kKeypad{202, 271, 396, 86};
inline constexpr Cells<16> kKeypadCells = [] {
    const auto topRow = Row({202, 271}, 42, 72, 72, 42, 42, 42, 42, 42, 42);
    Cells<16> cells;
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = topRow[i % 8].Translated(0, i < 8 ? 0 : 42);
    return cells;
}();

// Phonebook and contact
/// By column, then by row.
inline constexpr std::array kNumberTypeIcons{InEachRow({526, 192, 26, 26}), InEachRow({552, 192, 26, 26}),
                                             InEachRow({578, 192, 26, 26})};
inline constexpr auto kContactLabels = InEachRow({224, 196, 73, 20});
inline constexpr auto kContactNumbers = InEachRow({322, 196, 189, 20});
inline constexpr auto kContactCallButtons = InEachRow({527, 184, 91, 42});

// Registered phones and downloads
inline constexpr auto kStarIcons = InEachRow({586, 192, 26, 26});
inline constexpr Rect kDownloadPicture{301, 185, 197, 48};
inline constexpr Cells<3> kDownloadLines{{{207, 240, 387, 25}, {207, 274, 387, 25}, {207, 299, 387, 25}}};
inline constexpr auto kDownloadDots = Repeat<6>({350, 201, 15, 14}, 17, 0);
inline constexpr Rect kDownloadDotRow{350, 201, 450, 14};

} // namespace layout
