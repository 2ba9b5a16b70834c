// The three-row list that the media, phone and setup pages share.
#pragma once

#include "Corvane/VeltGUI/LayoutMain.h"

namespace layout {

inline constexpr int kListRows = 3;

constexpr Cells<kListRows> InEachRow(const Rect& firstRow) {
    return Repeat<kListRows>(firstRow, 0, 46);
}

inline constexpr Rect kPageTitle{182, 144, 215, 18};
inline constexpr Rect kPageCounter{533, 144, 81, 18};
inline constexpr Rect kListTitleIcon{180, 141, 26, 24};
inline constexpr Rect kListTitle{212, 144, 339, 18};
inline constexpr Rect kScrollTrack{625, 182, 5, 139};
inline constexpr Rect kScrollThumb{625, 182, 3, 25}; ///< at the top of the track

inline constexpr auto kHighlightBars = InEachRow({177, 182, 446, 46});
inline constexpr auto kRowIcons = InEachRow({189, 192, 26, 26}); ///< or radio buttons
inline constexpr auto kListRowTexts = InEachRow({224, 196, 389, 20});
inline constexpr Cells<kListRows> kSetupRowTexts{
    {{196, 197, 315, 20}, {196, 242, 315, 20}, {196, 288, 315, 20}}};
inline constexpr auto kCheckBoxes = InEachRow({586, 192, 26, 26});
inline constexpr auto kValueBoxes = InEachRow({565, 192, 47, 26});
inline constexpr auto kWideValueBoxes = InEachRow({515, 192, 97, 26});

} // namespace layout
