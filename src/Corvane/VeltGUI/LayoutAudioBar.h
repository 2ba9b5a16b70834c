// The audio bar, in the bar canvas.
#pragma once

#include "Corvane/VeltGUI/LayoutMain.h"

namespace layout {

inline constexpr Rect kBarSourceIcon{67, 9, 121, 28};
inline constexpr Rect kBarTextField{197, 0, 484, 48};
inline constexpr Rect kBarFrequency{404, 14, 60, 19};
inline constexpr Rect kBarPreset{524, 18, 38, 19};
inline constexpr Rect kBarTrack{217, 14, 71, 19};
inline constexpr Rect kBarMediaTitle{217, 15, 336, 18};
inline constexpr Rect kBarMediaNumber{555, 18, 48, 18};
inline constexpr Rect kBarRightText{606, 17, 57, 18};
inline constexpr Rect kBarMessage{217, 15, 448, 18};
inline constexpr Rect kBarVolumeLine{217, 14, 300, 18}; ///< also shows the voice-recognition state
inline constexpr Rect kBarBluetoothIcon{684, 13, 25, 23};
inline constexpr Rect kBarPhoneIcon{710, 13, 25, 23};

} // namespace layout
