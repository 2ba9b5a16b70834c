// Every icon, as paths on a grid of 24 by 24.
#pragma once

#include <string_view>

namespace skin {

/// A path is a list of commands and their numbers, all separated by blanks:
///
///     M x y   move           H x   horizontal line     C x1 y1 x2 y2 x y   curve
///     L x y   line           V y   vertical line       O x y r             circle
///     Z       close          R x y w h r   box         A x y r from to     clockwise arc, in degrees
struct Icon {
    std::string_view stroke{};
    std::string_view fill{};
    double weight = 1; ///< of the stroke, relative to the common one
};

namespace icon {

// Commands
inline constexpr Icon kClose{"M 5 5 L 19 19 M 19 5 L 5 19"};
inline constexpr Icon kCheck{"M 5 12.5 L 10 17.5 L 19 7", "", 1.6};
inline constexpr Icon kUp{"M 4 16 L 12 8 L 20 16"};
inline constexpr Icon kDown{"M 4 8 L 12 16 L 20 8"};
inline constexpr Icon kBack{"M 8 4 L 3 9 L 8 14 M 3 9 H 15 C 23 9 23 20 15 20 H 8"};
inline constexpr Icon kMenu{"M 4 6 H 20 M 4 12 H 20 M 4 18 H 20"};
inline constexpr Icon kList{"M 9 6 H 21 M 9 12 H 21 M 9 18 H 21", "O 4 6 1.6 O 4 12 1.6 O 4 18 1.6"};
inline constexpr Icon kInfo{"O 12 12 10 M 12 11 V 17", "O 12 7.3 1.4"};
inline constexpr Icon kWarning{"M 12 2.5 L 22.5 20.5 H 1.5 Z M 12 9 V 14", "O 12 17.2 1.1"};
inline constexpr Icon kQuestion{
    "O 12 12 10.5 M 8.7 9.3 C 8.7 5.3 15.3 5.3 15.3 9.3 C 15.3 11.8 12 11.5 12 14.2", "O 12 17.4 1.1"};
inline constexpr Icon kCopy{"R 8 8 13 13 2 M 4 16 V 5 C 4 4 5 3 6 3 H 16"};
inline constexpr Icon kBin{
    "M 3 6 H 21 M 9 6 V 3 H 15 V 6 M 5.5 6 L 6.5 21 H 17.5 L 18.5 6 M 10 11 V 16 M 14 11 V 16"};
inline constexpr Icon kSelectAll{"R 3 3 18 18 3 M 7.5 12.5 L 11 16 L 16.5 8.5"};
inline constexpr Icon kSelectNone{"R 3 3 18 18 3"};
inline constexpr Icon kDownload{"M 12 3 V 15 M 7 10 L 12 15 L 17 10 M 3 16 V 21 H 21 V 16"};
inline constexpr Icon kReorder{"M 7 20 V 4 M 3 8 L 7 4 L 11 8 M 17 4 V 20 M 13 16 L 17 20 L 21 16"};
inline constexpr Icon kReset{"A 12 12 8.5 205 520 M 3.5 3.5 V 9 H 9"};
inline constexpr Icon kStar{"", "M 12 1.5 L 15 8.6 L 22.6 9.2 L 16.8 14.2 L 18.6 21.7 L 12 17.7 L 5.4 21.7 "
                                "L 7.2 14.2 L 1.4 9.2 L 9 8.6 Z"};
inline constexpr Icon kLock{"M 7.5 11 V 7 C 7.5 1 16.5 1 16.5 7 V 11", "R 4 10 16 12 2.5 O 12 16 2"};
inline constexpr Icon kSlash{"M 3 3 L 21 21"};

// Playing
inline constexpr Icon kPlay{"", "M 6 3.5 L 21 12 L 6 20.5 Z"};
inline constexpr Icon kPause{"", "R 5 4 5 16 1 R 14 4 5 16 1"};
inline constexpr Icon kStop{"", "R 5 5 14 14 1.5"};
inline constexpr Icon kRewind{"", "M 12 5 L 1 12 L 12 19 Z M 23 5 L 12 12 L 23 19 Z"};
inline constexpr Icon kForward{"", "M 12 5 L 23 12 L 12 19 Z M 1 5 L 12 12 L 1 19 Z"};
inline constexpr Icon kRepeat{"M 3 12 V 10 C 3 8 5 6.5 7 6.5 H 21 M 17.5 3 L 21 6.5 L 17.5 10 "
                              "M 21 13 V 14 C 21 16 19 17.5 17 17.5 H 3 M 6.5 14 L 3 17.5 L 6.5 21"};
inline constexpr Icon kShuffle{
    "M 2 6.5 H 5 C 11 6.5 11 17.5 17 17.5 H 22 M 2 17.5 H 5 C 11 17.5 11 6.5 17 6.5 H 22 "
    "M 19 3.5 L 22 6.5 L 19 9.5 M 19 14.5 L 22 17.5 L 19 20.5"};
inline constexpr Icon kSpeaker{"A 11 12 5.5 -42 42 A 11 12 10 -45 45",
                               "M 2 8.5 H 6 L 12 3.5 V 20.5 L 6 15.5 H 2 Z"};
inline constexpr Icon kMute{"M 16 8.5 L 23 15.5 M 23 8.5 L 16 15.5", kSpeaker.fill};

// Sources and what they hold
inline constexpr Icon kDisc{"O 12 12 10.5 O 12 12 2.8 A 12 12 6.8 195 255 A 12 12 6.8 15 75"};
inline constexpr Icon kUsbStick{"M 8 9 V 1.5 H 16 V 9 R 5.5 9 13 13.5 2.5",
                                "R 10 4 1.4 2 0 R 12.6 4 1.4 2 0"};
inline constexpr Icon kUsbPlug{"M 17 7.5 H 28 V 16.5 H 17",
                               "R -4 5 21 14 3 R 22 9.6 3 1.6 0 R 22 12.8 3 1.6 0"};
inline constexpr Icon kJack{
    "M 12 1.5 V 10 M 10.5 5 H 13.5 M 10.5 7.5 H 13.5 R 8.5 10.5 7 8 1.5 M 12 18.5 V 23"};
inline constexpr Icon kJackLying{"M 14 12 H 26 M 21.5 10 V 14 M 18 10 V 14 R 3 7 11 10 2 M -2 12 H 3"};
inline constexpr Icon kPlayer{"R 5 1.5 14 21 2.5 M 10.5 14 V 6.5 L 14.5 8 M 9 18.5 H 15", "O 9.4 14 1.7"};
inline constexpr Icon kRadio{"R 2 8 20 13 2.5 M 6 8 L 18 2.5 O 8.5 14.5 3 M 15 12.5 H 18.5 M 15 16.5 H 18.5"};
inline constexpr Icon kBluetooth{"M 6 7 L 17.5 17 L 12 22.5 V 1.5 L 17.5 7 L 6 17"};
inline constexpr Icon kBluetoothDownload{"M 1 7 L 12.5 17 L 7 22.5 V 1.5 L 12.5 7 L 1 17 "
                                         "M 21 5 V 19 M 17 15 L 21 19 L 25 15"};
inline constexpr Icon kNote{"M 9 18 V 5 L 20 3 V 16 M 9 9 L 20 7", "O 6.4 18 3.4 O 17.4 16 3.4"};
inline constexpr Icon kFolder{"M 2 19.5 V 4.5 H 9 L 11.5 7.5 H 22 V 19.5 Z"};
inline constexpr Icon kPerson{"O 12 7 4.3 M 3.5 21.5 C 3.5 12.5 20.5 12.5 20.5 21.5"};
inline constexpr Icon kTag{"M 3 3 H 12 L 22 13 L 13 22 L 3 12 Z", "O 8 8 1.7"};
inline constexpr Icon kPen{"M 3 21 L 4.5 15 L 17 2.5 L 21.5 7 L 9 19.5 Z M 14 5.5 L 18.5 10"};
inline constexpr Icon kBook{
    "M 12 6 C 9 4 5 4 2 4.5 V 19 C 5 18.5 9 18.5 12 20.5 C 15 18.5 19 18.5 22 19 V 4.5 "
    "C 19 4 15 4 12 6 V 20"};
inline constexpr Icon kBroadcast{"M 12 12 V 22 A 12 10 5.5 140 400 A 12 10 9.5 140 400", "O 12 10 2"};
inline constexpr Icon kMicrophone{"R 9 2 6 12 3 A 12 11 7 0 180 M 12 18 V 22"};

// Phone
inline constexpr Icon kHandset{
    "", "M 3 5 C 3 3.8 3.8 3 5 3 H 8 L 10 8.3 L 7.6 10.3 C 9 13 11 15 13.7 16.4 L 15.7 14 "
        "L 21 16 V 19 C 21 20.2 20.2 21 19 21 C 10 20.5 3.5 14 3 5 Z"};
inline constexpr Icon kHangUp{"", "M 1 12.5 C 7 6.5 17 6.5 23 12.5 L 20.5 16.5 L 16 14.7 V 11.7 "
                                  "C 13.5 10.9 10.5 10.9 8 11.7 V 14.7 L 3.5 16.5 Z"};
inline constexpr Icon kCallOut{"M 13.5 7 H 22 M 18.5 3.5 L 22 7 L 18.5 10.5", kHandset.fill};
inline constexpr Icon kCallIn{"M 13.5 7 H 22 M 17 3.5 L 13.5 7 L 17 10.5", kHandset.fill};
inline constexpr Icon kCallMissed{"M 15 4 C 15 0.5 21 0.5 21 4 C 21 6 18 6 18 8 M 18 11.5 V 11.6",
                                  kHandset.fill};
inline constexpr Icon kMobile{"R 6 1.5 12 21 2.5 M 10.5 18.5 H 13.5"};
inline constexpr Icon kHome{"M 2 11.5 L 12 3 L 22 11.5 M 5 9.5 V 21 H 10 V 15 H 14 V 21 H 19 V 9.5"};
inline constexpr Icon kOffice{"M 2 21.5 H 22 M 5 21.5 V 2.5 H 19 V 21.5",
                              "R 8 6 3 3 0 R 13 6 3 3 0 R 8 11 3 3 0 R 13 11 3 3 0 R 10.5 17 3 4 0"};
inline constexpr Icon kKeys{"", "O 6 3.5 2 O 12 3.5 2 O 18 3.5 2 O 6 9.3 2 O 12 9.3 2 O 18 9.3 2 "
                                "O 6 15.1 2 O 12 15.1 2 O 18 15.1 2 O 12 20.9 2"};
inline constexpr Icon kContacts{"R 3.5 2 17 20 2.5 O 12 9.5 2.7 M 7.5 17.5 C 8 13.5 16 13.5 16.5 17.5"};
inline constexpr Icon kHistory{"A 12 12 9.5 200 520 M 2.5 3.5 V 9 H 8 M 12 7 V 12 L 15.5 14.5"};

// Settings
inline constexpr Icon kScreen{"R 2 3.5 20 13.5 2 M 12 17 V 21 M 7.5 21 H 16.5"};
inline constexpr Icon kClock{"O 12 12 10 M 12 6 V 12 L 16 14.5"};
inline constexpr Icon kSliders{"M 3 6 H 21 M 3 12 H 21 M 3 18 H 21", "O 8 6 2.6 O 16 12 2.6 O 10 18 2.6"};
inline constexpr Icon kSun{
    "O 12 12 4 M 12 2 V 4.5 M 12 19.5 V 22 M 2 12 H 4.5 M 19.5 12 H 22 M 5 5 L 6.7 6.7 "
    "M 17.3 17.3 L 19 19 M 5 19 L 6.7 17.3 M 17.3 6.7 L 19 5"};
inline constexpr Icon kChip{"R 5 5 14 14 2 M 9 1.5 V 5 M 15 1.5 V 5 M 9 19 V 22.5 M 15 19 V 22.5 "
                            "M 1.5 9 H 5 M 1.5 15 H 5 M 19 9 H 22.5 M 19 15 H 22.5",
                            "R 9 9 6 6 1"};
inline constexpr Icon kSeatFromAbove{"R 4 2 16 15 4 R 2.5 17 19 5 2.5"};

// Climate. The passenger and the air streams share one grid, and reach beyond it to the left.
inline constexpr Icon kFan{"", "O 12 12 1.9 M 10.8 9.3 C 6 4 10 0.5 13.5 1 C 18.5 2 16 7 13.2 9.3 Z "
                               "M 14.9 12.3 C 21.9 10.8 23 16 20.8 18.8 C 17.4 22.6 14.3 18 13.7 14.4 Z "
                               "M 10.3 14.4 C 8.1 21.2 3 19.5 1.7 16.2 C 0.1 11.4 5.7 11 9.1 12.3 Z"};
inline constexpr Icon kSnowflake{"M 12 1.5 V 22.5 M 2.9 6.8 L 21.1 17.2 M 2.9 17.2 L 21.1 6.8 "
                                 "M 9 3.3 L 12 6 L 15 3.3 M 9 20.7 L 12 18 L 15 20.7 "
                                 "M 3 10.3 L 6.8 9 L 6 5 M 21 13.7 L 17.2 15 L 18 19 "
                                 "M 3 13.7 L 6.8 15 L 6 19 M 21 10.3 L 17.2 9 L 18 5",
                                 "", 0.85};
inline constexpr Icon kOccupant{"M 18.3 9.3 L 17 15.8 L 11 14.8 L 8.3 21.3", "O 19 3.9 2.5", 2};
inline constexpr Icon kSeat{"M 23 8.5 L 20.8 19.7 H 13"};
inline constexpr Icon kAirToFace{"M 5 8.5 H 13.5 M 11 6 L 13.5 8.5 L 11 11"};
inline constexpr Icon kAirToFeet{"M -1.5 14 C 0 14 2.5 15 4 20.5 M 0.8 18.6 L 4 20.8 L 5.8 17.3"};
inline constexpr Icon kDefrost{"M 4.5 17 L 1 6 C 8 2 16 2 23 6 L 19.5 17 M 8 21 C 5.5 17 10.5 13 8 9 "
                               "M 12 21 C 9.5 17 14.5 13 12 9 M 16 21 C 13.5 17 18.5 13 16 9"};
inline constexpr Icon kCar{"M -5 19 V 14 C -5 12 -1 11.5 2 11 L 7 4.5 H 21 L 26 11 L 29 12.5 V 19 Z"};
inline constexpr Icon kFreshAir{"M -4 5 C 3 5 3 13.5 10 13.5 H 19 M 16 10.5 L 19 13.5 L 16 16.5"};
inline constexpr Icon kAirCleaning{"M 2 8 C 5 4.5 8 11.5 12 8 C 16 4.5 19 11.5 22 8 "
                                   "M 2 16 C 5 12.5 8 19.5 12 16 C 16 12.5 19 19.5 22 16"};
inline constexpr Icon kRecirculation{"M 10 9 H 18 C 22.5 9 22.5 15 18 15 H 7 M 9.5 12.7 L 7 15 L 9.5 17"};

} // namespace icon
} // namespace skin
