// The value pages of the setup menu. A knob has one rectangle for each step of its scale.
#pragma once

#include "Corvane/VeltGUI/LayoutMain.h"

namespace layout {

inline constexpr Rect kPagePicture{132, 170, 536, 190};
inline constexpr auto kDescriptionLines = Repeat<2>({207, 195, 387, 25}, 0, 29);

// Two large choices: MP3 information, voice-recognition mode
inline constexpr auto kTwoChoices = Repeat<2>({300, 212, 100, 89}, 100, 0);
inline constexpr auto kTwoChoiceDots = Repeat<2>({342, 224, 15, 15}, 100, 0);

// Four choices: brightness mode, speed-dependent volume
inline constexpr auto kFourChoices = Repeat<4>({200, 273, 100, 74}, 100, 0);
inline constexpr auto kFourChoiceDots = Repeat<4>({242, 285, 15, 15}, 100, 0);

// Brightness
inline constexpr Rect kBrightnessSlider{202, 203, 396, 39};
inline constexpr auto kBrightnessKnobs = Repeat<11>({282, 213, 5, 19}, 23, 0);

// Tone
inline constexpr Rect kToneRows{201, 192, 398, 123};
inline constexpr auto kToneLabels = Repeat<3>({201, 192, 68, 41}, 0, 41);
inline constexpr auto kToneSliders = Repeat<3>({269, 192, 330, 41}, 0, 41);
inline constexpr auto kToneKnobsAtZero = Repeat<3>({398, 203, 5, 19}, 0, 41);
inline constexpr int kToneStep = 10;
inline constexpr auto kToneValues = Repeat<3>({540, 205, 46, 20}, 0, 41);

// Balance and fader
inline constexpr auto kBalanceFaderButtons = Repeat<3>({200, 182, 100, 48}, 0, 48);
inline constexpr Rect kBalanceFaderPad{331, 172, 176, 167};
inline constexpr Rect kCrossHairSquare{359, 195, 119, 119};
inline constexpr platform::Point kCrossHairCentre{418, 254};
inline constexpr int kCrossHairStep = 5;
inline constexpr Rect kCrossHairMark{409, 245, 19, 19}; ///< at the centre
inline constexpr Rect kFaderText{526, 189, 60, 20};
inline constexpr Rect kBalanceText{526, 222, 60, 20};

// Variable EQ
inline constexpr auto kEqButtons = Row({200, 273}, 74, 133, 134, 133);
inline constexpr Cells<3> kEqDots{{{259, 285, 15, 15}, {393, 285, 15, 15}, {526, 285, 15, 15}}};

// Voice-recognition and microphone volume
inline constexpr Rect kVolumeSlider{202, 275, 396, 39};
inline constexpr Rect kVrVolumeBar{266, 285, 270, 19};
inline constexpr Rect kVrVolumeValue{334, 205, 133, 45};
inline constexpr auto kMicVolumeKnobs = Repeat<5>({266, 285, 5, 19}, 66, 0);
inline constexpr Rect kMicVolumeValue{334, 205, 133, 39};

// Memory information
inline constexpr auto kMemoryValues = Repeat<2>({474, 219, 110, 20}, 0, 50);

// Time page: hour, minute
inline constexpr auto kTimeFields = Repeat<2>({297, 213, 98, 73}, 108, 0);
inline constexpr auto kTimeTexts = Repeat<2>({305, 245, 82, 32}, 108, 0);
inline constexpr Rect kTimeAmPmField{515, 228, 78, 43};
inline constexpr Rect kTimeAmPmText{523, 240, 63, 32};

// Date page: year, month, day
inline constexpr auto kDateFields = Repeat<3>({243, 213, 98, 73}, 108, 0);
inline constexpr auto kDateTexts = Repeat<3>({251, 245, 82, 32}, 108, 0);
inline constexpr Rect kDateWeekdayText{577, 240, 63, 32};

// Time and date on one page
inline constexpr auto kClockSetTimeFields = Repeat<2>({259, 210, 98, 51}, 107, 0);
inline constexpr Rect kClockSetAmPmField{473, 218, 69, 36};
inline constexpr auto kClockSetDateFields = Repeat<3>({205, 266, 98, 51}, 107, 0);
inline constexpr Rect kClockSetWeekdayField{526, 274, 69, 36};

} // namespace layout
