// The audio half of the full screen: its frame, the clocks, the radio and the players.
#pragma once

#include "Corvane/VeltGUI/LayoutMain.h"

namespace layout {

// Frame
inline constexpr Rect kSourceTitle{176, 94, 143, 37};
inline constexpr Rect kPanel{132, 136, 536, 224};
inline constexpr Rect kTallPanel{132, 136, 536, 278};
inline constexpr Rect kSoftKeyBar{221, 360, 360, 54};
inline constexpr auto kTwoSoftKeys = Repeat<2>({221, 360, 180, 54}, 180, 0);
inline constexpr auto kThreeSoftKeys = Row({221, 360}, 54, 120, 118, 122);
inline constexpr auto kFourSoftKeys = Repeat<4>({221, 360, 90, 54}, 90, 0);
inline constexpr auto kFiveSoftKeys = Row({221, 360}, 54, 78, 67, 67, 67, 81);

// Clocks
inline constexpr Rect kClockPanel{38, 135, 725, 290};
inline constexpr Rect kAudioOffTitle{176, 94, 176, 37};
inline constexpr auto kBigClockCells = Row({253, 206}, 92, 65, 65, 34, 65, 65);
inline constexpr Rect kBigClockAmPm{587, 234, 65, 37};
inline constexpr Rect kDateLine{234, 373, 333, 23};
inline constexpr auto kCornerClockCells = Row({702, 381}, 19, 13, 13, 9, 13, 13);
inline constexpr Rect kCornerClockAmPm{670, 384, 26, 16};

// Status icons
inline constexpr int kStatusIconSlotWidth = 32;
inline constexpr Rect kDiscIcon{427, 98, 27, 27};
inline constexpr Rect kBluetoothIcon{459, 98, 27, 27};
inline constexpr Rect kUsbIcon{489, 98, 32, 27};
inline constexpr Rect kAuxIcon{526, 98, 32, 27};
inline constexpr Rect kMuteIcon{340, 140, 31, 23};
inline constexpr Rect kLockIcon{153, 99, 23, 23};
inline constexpr Rect kVoiceRecognitionIcon{333, 98, 83, 28};
inline constexpr Rect kStatusCaption{154, 278, 215, 17};

// Volume
inline constexpr Rect kVolumeFrame{423, 98, 209, 25};
inline constexpr Rect kVolumeBar{449, 102, 135, 17};
inline constexpr Rect kVolumeMinMax{589, 104, 33, 13};
inline constexpr auto kVolumeDigits = Repeat<2>({596, 104, 9, 13}, 9, 0);

// Selection popups
inline constexpr auto kBandButtons = Repeat<3>({172, 215, 153, 82}, 155, 0);
inline constexpr auto kBandLabels = Repeat<3>({249, 237, 55, 37}, 155, 0);
/// The sources, the setup categories and, in the first four, the phone menu.
inline constexpr Cells<5> kMenuButtons{{{172, 174, 153, 82},
                                        {327, 174, 153, 82},
                                        {482, 174, 153, 82},
                                        {172, 258, 153, 82},
                                        {327, 258, 153, 82}}};
inline constexpr Rect kSourceLabelUsb{404, 196, 55, 37};

// Radio
inline constexpr Rect kScanIcon{372, 140, 56, 23};
inline constexpr Rect kStereoIcon{428, 82, 56, 23};
inline constexpr Rect kFrequency{293, 221, 215, 46};
inline constexpr Rect kPresetNumber{360, 324, 77, 26};
inline constexpr Rect kStationName{291, 278, 215, 20};
inline constexpr Rect kPresetsLeft{132, 170, 136, 147};
inline constexpr Rect kPresetsRight{533, 170, 136, 147};
inline constexpr auto kPresetRowsLeft = Repeat<3>({132, 170, 136, 49}, 0, 49);
inline constexpr auto kPresetRowsRight = Repeat<3>({533, 170, 136, 49}, 0, 49);
inline constexpr auto kPresetTextsLeft = Repeat<3>({155, 185, 73, 23}, 0, 50);
inline constexpr auto kPresetTextsRight = Repeat<3>({573, 185, 73, 23}, 0, 50);

// Players
inline constexpr Rect kFolderIcon{282, 198, 23, 20};
inline constexpr Rect kFolderLine{310, 198, 358, 20};
inline constexpr Rect kArtistIcon{283, 223, 23, 20};
inline constexpr Rect kArtistLine{310, 223, 358, 20};
inline constexpr Rect kTitleLine{285, 260, 383, 31};
inline constexpr Rect kTrackCounter{533, 146, 81, 13};
inline constexpr auto kTrackCounterCells = Repeat<9>({533, 146, 9, 13}, 9, 0);
inline constexpr Rect kPlayStateIcon{224, 328, 27, 24};
inline constexpr Rect kPlayModeIcon = kScanIcon;
inline constexpr auto kPlayTimeCells = Row({253, 330}, 18, 12, 6, 12, 12, 6, 12, 12);
inline constexpr Rect kProgressBar{331, 336, 223, 10};
inline constexpr Rect kProgressText{555, 333, 48, 16};
inline constexpr Rect kCoverFrame{163, 191, 106, 106};
inline constexpr Rect kAlbumArt{165, 193, 100, 100};
inline constexpr Rect kBtAudioHint{242, 315, 317, 25};

// AUX and the reading screens
inline constexpr Rect kSourcePicture{332, 190, 136, 118};
inline constexpr Rect kSpinner = kSourcePicture;
inline constexpr Rect kSourceMessage{242, 343, 317, 30};

// Track information
inline constexpr Rect kInfoTitleBar{136, 140, 528, 43};
inline constexpr auto kInfoIcons = Repeat<3>({178, 211, 26, 26}, 0, 30);
inline constexpr auto kInfoTexts = Repeat<3>({217, 213, 396, 21}, 0, 31);

} // namespace layout
