#pragma once

#include "NaviSim/Client.h"

/// Where things are, in screen coordinates. Written out by hand: the product's layout is under test.
namespace e2e {

using navisim::Area;

struct Point {
    int x;
    int y;
};

inline constexpr Area kFullScreen{0, -48, 800, 528};
inline constexpr Area kParked{0, 480, 800, 480};
inline constexpr Area kTopBar{0, 0, 800, 48};
inline constexpr Area kBottomBar{0, 432, 800, 48};
inline constexpr Area kSystemDialog{58, 35, 684, 410};

inline constexpr Point kCloseButton{746, 38};
inline constexpr Point kHoldArea{157, 112};
inline constexpr Point kAudioPanel{400, 200};
inline constexpr Point kClimatePanel{400, 420};
inline constexpr Point kOfferYesButton{292, 314};
inline constexpr Point kUpdateNowButton{461, 256};
inline constexpr Area kFirmwarePopup{86, 71, 644, 315};
inline constexpr Area kDriverTemperature{27, 410, 116, 26};

inline constexpr Point kBottomBarHideButton{32, 456};
inline constexpr Point kBottomBarMiddle{400, 456};
inline constexpr Point kBottomBarPositionButton{765, 456};

inline constexpr Point kDialogStartButton{610, 296};
inline constexpr Point kDialogCloseButton{610, 388};
inline constexpr Area kDialogProgress{84, 263, 416, 34};
inline constexpr Area kDialogStatus{84, 307, 416, 24};

} // namespace e2e
