// The skin's table of contents, shared by the renderer and by the program that draws the artwork.
#pragma once

#include "Corvane/VeltGUI/LayoutMain.h"
#include "Platform/Graphics/Color.h"
#include "Platform/Graphics/Geometry.h"

#include <array>

/// Pixels of this colour are left out by a keyed copy.
inline constexpr platform::Color kSkinKeyColor{114, 255, 0};

/// The resource id of each picture.
enum class PictureId {
    FwUpdateRequiredPopup = 297,
    FwUpdateOfferPopup = 457,
    AudioTypePopup = 280,
    SpareDigits = 350,
    AudioOffTitle = 355,
    Background = 284,
    AutoHideButton = 437,
    AhuAirCleaning = 279,
    OutsideTempDigits = 345,
    DecimalDigits = 347,
    AhuTempDigits = 344,
    AhuDriverHighLow = 430,
    AhuPassengerHighLow = 431,
    AhuFanLeft = 274,
    AhuFanRight = 275,
    AhuAirflow = 276,
    AhuAirConditioner = 277,
    AhuAutoDual = 278,
    AhuDriverTempPanel = 282,
    AhuPassengerTempPanel = 283,
    OutsideTempUnit = 433,
    AhuTempUnit = 432,
    ClockPanel = 349,
    ClockDigits = 354,
    ClockAmPm = 348,
    CornerClockDigits = 341,
    CornerClockAmPm = 436,
    SourceTitle = 438,
    Panel = 285,
    PanelTall = 300,
    PanelDark = 369,
    PopupIcons = 379,
    ButtonClose = 373,
    ButtonOk = 375,
    ButtonsYesNo = 377,
    ButtonsYesNoLit = 378,
    ButtonCancel = 372,
    ButtonHandsFree = 374,
    ButtonsAnswerReject = 370,
    ButtonsAnswerRejectLit = 371,
    ButtonsRegister = 380,
    ButtonsRegisterLit = 381,
    ButtonStop = 376,
    SourcePicture = 301,
    Spinner = 304,
    PlayModeIcons = 368,
    ArtistIcon = 299,
    FolderDiscIcons = 298,
    ScanIcons = 390,
    StereoIcon = 391,
    ListTitleIcons = 303,
    ListIcons = 302,
    VoiceRecognitionIcons = 440,
    PhoneListIcons = 358,
    InfoTitleBar = 340,
    TrackInfoIcons = 339,
    CoverFrame = 434,
    DefaultCovers = 435,
    TrackNumberDigits = 342,
    PlayTimeDigits = 343,
    PlayStateIcons = 366,
    ProgressBar = 367,
    PresetsLeft = 382,
    PresetsRight = 384,
    PresetsLeftLit = 383,
    PresetsRightLit = 385,
    AuxIcon = 281,
    UsbIcon = 439,
    DiscIcon = 292,
    SetupMenuPanel = 402,
    SetupCategoryButtons = 404,
    ScrollTrack = 394,
    ScrollThumb = 393,
    BandPopup = 386,
    BandButtons = 387,
    BandButtonsLit = 388,
    BandLabels = 389,
    SourcePopup = 308,
    SourceButtons = 309,
    SourceButtonsLit = 310,
    SourceLabels = 311,
    SourceLabelUsb = 312,
    PhoneMenuPopup = 359,
    PhoneMenuButtonsLit = 361,
    ValuePagePanel = 287,
    ListPagePanel = 286,
    HighlightBar = 401,
    CheckBoxes = 293,
    ValueBox = 288,
    WideValueBox = 289,
    ClockDateSetPanel = 461,
    ClockDateSetDateLit = 462,
    ClockDateSetTimeLit = 463,
    ClockDateSetAmPmLit = 464,
    SliderKnob = 421,
    RadioDot = 411,
    RadioButtons = 291,
    SquareMark = 294,
    BrightnessPanel = 395,
    BrightnessSliderLit = 396,
    BrightnessModesLit = 397,
    Mp3InfoPanel = 408,
    Mp3InfoButtonsLit = 409,
    TonePanel = 415,
    ToneRowsLit = 416,
    BalanceFaderPanel = 417,
    BalanceFaderButtonsLit = 418,
    BalanceFaderPad = 414,
    SpeedVolumePanel = 419,
    SpeedVolumeButtonsLit = 420,
    VariableEqPanel = 458,
    VariableEqButtonsLit = 460,
    VrVolumePanel = 427,
    VrVolumeSliderLit = 429,
    VrVolumeBar = 428,
    TimeSetPanel = 423,
    DateSetPanel = 399,
    DateFieldsLit = 400,
    TimeFieldsLit = 424,
    ValueBoxLit = 422,
    MemoryInfoPanel = 405,
    VrModePanel = 425,
    VrModeButtonsLit = 426,
    MicVolumePanel = 406,
    MicVolumeSliderLit = 407,
    CallKeypad = 364,
    CallKeypadDim = 363,
    CallKeypadLit = 365,
    MicMuteButtons = 362,
    HandsetButtons = 357,
    MicVolumeHint = 338,
    CallButtons = 356,
    DownloadPictures = 296,
    ProgressDot = 295,
    StatusCaptions = 413,
    BluetoothIcons = 290,
    SoftKeysMenu = 313,
    SoftKeysBackMenu = 334,
    SoftKeysRadio = 332,
    SoftKeysRadioLit = 333,
    SoftKeysMp3 = 317,
    SoftKeysMp3Lit = 318,
    SoftKeysCd = 336,
    SoftKeysCdLit = 337,
    SoftKeysIpod = 315,
    SoftKeysIpodLit = 316,
    SoftKeysMyMusic = 319,
    SoftKeysMyMusicLit = 325,
    SoftKeysMyMusicList = 320,
    SoftKeysMyMusicListLit = 321,
    SoftKeysMyMusicEdit = 322,
    SoftKeysMyMusicEditLit = 324,
    SoftKeysPhoneList = 328,
    SoftKeysPhoneListLit = 329,
    SoftKeysPhones = 326,
    SoftKeysPhonesLit = 327,
    SoftKeysPhonesConnected = 330,
    SoftKeysPhonesConnectedLit = 331,
    VolumeFrame = 305,
    VolumeMinMax = 306,
    VolumeBar = 307,
    VolumeDigits = 346,
    MuteIcon = 441,
    LockIcon = 392,
    AhuBarBackground = 445,
    AudioBarBackground = 451,
    AhuBarAirflow = 444,
    AhuBarFanSpeed = 443,
    AhuBarAirConditioner = 442,
    AhuBarIntake = 446,
    AhuBarAutoDual = 447,
    AhuBarTempDigits = 453,
    AhuBarHighLow = 454,
    AhuBarDriverTempPanel = 448,
    AhuBarPassengerTempPanel = 449,
    AudioBarSourceIcons = 455,
    AudioBarTextField = 452,
    AudioBarBtIcons = 450,
    BarPositionButton = 456,
};

// The frames of every picture that has more than one, in the order of the table below, which takes its
// counts from here. The skin draws each frame by its name, and the painters copy it by the same name.

namespace auto_hide {
enum Frame { Timer3s, Timer5s, Timer7s, Off, Count };
}
namespace air_cleaning {
enum Frame { Blank, Clean, Ion, Count };
}
/// The set temperature beyond either end of its scale, on both sides and in the bar.
namespace high_low {
enum Frame { High, Low, Count };
}
/// The fan wings and the bar's gauge: frame k has k of the slats or bars lit.
namespace fan_level {
inline constexpr int kTop = 8;
inline constexpr int Count = kTop + 1;
} // namespace fan_level
/// The climate panel's and the bar's air flow.
namespace airflow {
enum Frame { Face, Feet, FaceAndFeet, DefrostAndFeet, Defrost, DefrostAuto, Blank, Count };
}
namespace auto_dual {
enum Frame { Auto, Dual, Count };
}
/// Both clocks.
namespace am_pm {
enum Frame { Am, Pm, Count };
}
/// The full screen's source titles and the audio bar's source icons; they differ in two frames.
namespace source_name {
enum Frame {
    Cd,
    IPod,
    Radio,
    Am,
    Fm1,
    Fm2,
    Usb,
    Aux,
    TitlePhone = 8,
    TitleSetup = 9,
    BarSetup = 8,
    BarPhone = 9,
    BtAudio = 10,
    MyMusic,
    Count
};
}
/// The message popup's icons, one for each of the head unit's popup icons.
namespace popup_icon {
enum Frame { Notice, Question, Handset, Count };
}
/// The single buttons of the popups that have two frames.
namespace popup_button {
enum Frame { Lit, Normal, Count };
}
namespace source_picture {
enum Frame { Aux, BtAudio, Count };
}
namespace spinner {
inline constexpr int Count = 6;
}
namespace play_mode {
enum Frame { RepeatOne, FolderRepeat, FolderRandom, AllRandom, RandomRepeat, Random, Count };
}
namespace folder_disc {
enum Frame { Folder, Disc, Count };
}
namespace scan_icon {
enum Frame { Seek, Scan, AutoStore, Count };
}
namespace list_title {
enum Frame { Folder, List, Disc, Count };
}
/// The row icons of the lists and of the phone screens: each kind comes in four variants, of which the rows
/// show the third.
namespace row_icon {
enum Variant { Highlight, Soft, Shown, Unlit };
inline constexpr int kVariants = Unlit + 1;
constexpr int Of(int kind, int variant = Shown) {
    return kind * kVariants + variant;
}
inline constexpr int None = -1;
} // namespace row_icon
namespace list_kind {
enum Kind { Play, Note, Folder, Person, Disc, Tag, List, Pen, Book, Broadcast, Count };
}
/// The list icons that the screens show.
namespace list_icon {
inline constexpr int Playing = row_icon::Of(list_kind::Play);
inline constexpr int Unknown = row_icon::Of(list_kind::Note, row_icon::Soft);
inline constexpr int Track = row_icon::Of(list_kind::Note);
inline constexpr int Folder = row_icon::Of(list_kind::Folder);
} // namespace list_icon
namespace voice_recognition {
enum Frame { Recognising, Analysing, Guiding, Count };
}
namespace phone_kind {
enum Kind { Outgoing, Incoming, Missed, Handset, Home, Mobile, Office, Star, Count };
}
/// The phone icons that the screens show.
namespace phone_icon {
inline constexpr int None = row_icon::None;
inline constexpr int Outgoing = row_icon::Of(phone_kind::Outgoing);
inline constexpr int Incoming = row_icon::Of(phone_kind::Incoming);
inline constexpr int Missed = row_icon::Of(phone_kind::Missed);
inline constexpr int Handset = row_icon::Of(phone_kind::Handset);
inline constexpr int Home = row_icon::Of(phone_kind::Home);
inline constexpr int Mobile = row_icon::Of(phone_kind::Mobile);
inline constexpr int Office = row_icon::Of(phone_kind::Office);
inline constexpr int Star = row_icon::Of(phone_kind::Star);
} // namespace phone_icon
/// A page of two lines has no album.
namespace track_info {
enum Frame { Album, Artist, Title, Count };
}
namespace default_cover {
enum Frame { Note, UsbStick, Library, Disc, Count };
}
/// The head unit's play states 3 to 5 follow on from pause.
namespace play_state {
enum Frame { Play, Pause, Stop, Rewind, Forward, Count };
}
namespace progress_bar {
enum Frame { Track, Fill, Count };
}
namespace setup_category {
enum Frame { Display, Sound, ClockDate, Phone, System, Count };
}
/// The band popup's buttons and labels, each frame in the place of its button.
namespace band_button {
enum Frame { Fm1, Fm2, Am, Count };
}
/// The source popup's buttons and labels; the iPod shares the USB button.
namespace source_button {
enum Frame { None = -1, Cd, Usb, Aux, MyMusic, BtAudio, IPod, Count };
}
namespace phone_menu {
enum Frame { DialNumber, RecentCalls, Phonebook, PhoneSetup, Count };
}
/// The check boxes and the radio buttons.
namespace mark {
enum Frame { SetLit, ClearLit, Set, Clear, Count };
}
/// Both value boxes.
namespace value_box {
enum Frame { Lit, Unlit, Count };
}
/// Both pages that set the date.
namespace date_field {
enum Frame { Year, Month, Day, Count };
}
/// Both pages that set the time.
namespace time_field {
enum Frame { Hour, Minute, Count };
}
/// The microphone's key during a call: lit with a blue mark while it is muted.
namespace mic_mute {
enum Frame { Unlit, LitBlue, LitRed, Count };
}
namespace handset_button {
enum Frame { Unlit, Lit, Count };
}
namespace call_button {
enum Frame { Lit, Unlit, Count };
}
namespace download_picture {
enum Frame { RecentCalls, Phonebook, Count };
}
namespace status_caption {
enum Frame { Connecting, Connected, Downloading, Disconnected, Count };
}
/// The status row's Bluetooth icon, one for each link state from connected on.
namespace bluetooth_icon {
enum Frame { Connected, Downloading, Phone, Count };
}
namespace volume_limit {
enum Frame { Min, Max, Count };
}
namespace intake {
enum Frame { FreshAir, Recirculation, Count };
}
namespace bar_link_icon {
enum Frame { Bluetooth, Phone, Count };
}
namespace bar_position {
enum Frame { Down, Up, Count };
}

enum class FrameOrder { Stacked, SideBySide };

struct SkinPicture {
    PictureId id{};
    platform::Size size;
    int depth = 16; ///< bits a pixel
    int frames = 1; ///< of equal size; a strip of glyphs counts as one
    FrameOrder order = FrameOrder::Stacked;

    constexpr int ResourceId() const { return static_cast<int>(id); }

    /// Where a frame lies within the picture.
    constexpr platform::Rect Frame(int index) const {
        if (order == FrameOrder::SideBySide)
            return {index * (size.width / frames), 0, size.width / frames, size.height};
        return {0, index * (size.height / frames), size.width, size.height / frames};
    }
};

/// In the order in which they are loaded.
inline constexpr std::array<SkinPicture, 179> kSkinPictures{{
    {PictureId::FwUpdateRequiredPopup, {644, 315}, 24},
    {PictureId::FwUpdateOfferPopup, {644, 315}, 24},
    {PictureId::AudioTypePopup, {624, 265}, 8},
    {PictureId::SpareDigits, {179, 25}, 24},
    {PictureId::AudioOffTitle, {176, 37}, 16},
    {PictureId::Background, layout::kFullCanvas.GetSize(), 16},
    {PictureId::AutoHideButton, {95, 204}, 16, auto_hide::Count},
    {PictureId::AhuAirCleaning, {75, 66}, 16, air_cleaning::Count},
    {PictureId::OutsideTempDigits, {143, 19}, 24},
    {PictureId::DecimalDigits, {135, 19}, 24},
    {PictureId::AhuTempDigits, {197, 26}, 24},
    {PictureId::AhuDriverHighLow, {116, 52}, 16, high_low::Count},
    {PictureId::AhuPassengerHighLow, {116, 52}, 16, high_low::Count},
    {PictureId::AhuFanLeft, {103, 954}, 16, fan_level::Count},
    {PictureId::AhuFanRight, {103, 954}, 16, fan_level::Count},
    {PictureId::AhuAirflow, {100, 490}, 16, airflow::Count},
    {PictureId::AhuAirConditioner, {75, 22}, 16},
    {PictureId::AhuAutoDual, {75, 44}, 16, auto_dual::Count},
    {PictureId::AhuDriverTempPanel, {116, 57}, 16},
    {PictureId::AhuPassengerTempPanel, {116, 57}, 16},
    {PictureId::OutsideTempUnit, {20, 19}, 16},
    {PictureId::AhuTempUnit, {28, 26}, 24},
    {PictureId::ClockPanel, {725, 290}, 16},
    {PictureId::ClockDigits, {684, 92}, 24},
    {PictureId::ClockAmPm, {130, 37}, 24, am_pm::Count, FrameOrder::SideBySide},
    {PictureId::CornerClockDigits, {139, 19}, 24},
    {PictureId::CornerClockAmPm, {52, 16}, 16, am_pm::Count, FrameOrder::SideBySide},
    {PictureId::SourceTitle, {143, 444}, 16, source_name::Count},
    {PictureId::Panel, {536, 224}, 16},
    {PictureId::PanelTall, {536, 278}, 16},
    {PictureId::PanelDark, {536, 278}, 16},
    {PictureId::PopupIcons, {171, 57}, 16, popup_icon::Count, FrameOrder::SideBySide},
    {PictureId::ButtonClose, {170, 54}, 16},
    {PictureId::ButtonOk, {340, 54}, 16, popup_button::Count, FrameOrder::SideBySide},
    {PictureId::ButtonsYesNo, {340, 54}, 16},
    {PictureId::ButtonsYesNoLit, {340, 54}, 16},
    {PictureId::ButtonCancel, {340, 54}, 16, popup_button::Count, FrameOrder::SideBySide},
    {PictureId::ButtonHandsFree, {170, 54}, 16},
    {PictureId::ButtonsAnswerReject, {340, 54}, 16},
    {PictureId::ButtonsAnswerRejectLit, {340, 54}, 16},
    {PictureId::ButtonsRegister, {510, 54}, 16},
    {PictureId::ButtonsRegisterLit, {510, 54}, 16},
    {PictureId::ButtonStop, {340, 54}, 16, popup_button::Count, FrameOrder::SideBySide},
    {PictureId::SourcePicture, {272, 118}, 16, source_picture::Count, FrameOrder::SideBySide},
    {PictureId::Spinner, {816, 118}, 16, spinner::Count, FrameOrder::SideBySide},
    {PictureId::PlayModeIcons, {56, 138}, 16, play_mode::Count},
    {PictureId::ArtistIcon, {22, 20}, 16},
    {PictureId::FolderDiscIcons, {23, 40}, 16, folder_disc::Count},
    {PictureId::ScanIcons, {56, 69}, 16, scan_icon::Count},
    {PictureId::StereoIcon, {56, 23}, 16},
    {PictureId::ListTitleIcons, {26, 72}, 16, list_title::Count},
    {PictureId::ListIcons, {1040, 26}, 24, list_kind::Count* row_icon::kVariants, FrameOrder::SideBySide},
    {PictureId::VoiceRecognitionIcons, {83, 84}, 24, voice_recognition::Count},
    {PictureId::PhoneListIcons,
     {832, 26},
     24,
     phone_kind::Count* row_icon::kVariants,
     FrameOrder::SideBySide},
    {PictureId::InfoTitleBar, {528, 43}, 16},
    {PictureId::TrackInfoIcons, {26, 78}, 16, track_info::Count},
    {PictureId::CoverFrame, {106, 106}, 16},
    {PictureId::DefaultCovers, {400, 100}, 16, default_cover::Count, FrameOrder::SideBySide},
    {PictureId::TrackNumberDigits, {99, 13}, 24},
    {PictureId::PlayTimeDigits, {126, 18}, 24},
    {PictureId::PlayStateIcons, {135, 24}, 16, play_state::Count, FrameOrder::SideBySide},
    {PictureId::ProgressBar, {223, 20}, 16, progress_bar::Count},
    {PictureId::PresetsLeft, {136, 147}, 16},
    {PictureId::PresetsRight, {136, 147}, 16},
    {PictureId::PresetsLeftLit, {136, 147}, 16},
    {PictureId::PresetsRightLit, {136, 147}, 16},
    {PictureId::AuxIcon, {32, 27}, 16},
    {PictureId::UsbIcon, {32, 27}, 16},
    {PictureId::DiscIcon, {27, 27}, 16},
    {PictureId::SetupMenuPanel, {536, 224}, 16},
    {PictureId::SetupCategoryButtons, {153, 410}, 16, setup_category::Count},
    {PictureId::ScrollTrack, {5, 139}, 16},
    {PictureId::ScrollThumb, {3, 25}, 16},
    {PictureId::BandPopup, {536, 224}, 16},
    {PictureId::BandButtons, {153, 246}, 16, band_button::Count},
    {PictureId::BandButtonsLit, {153, 246}, 16, band_button::Count},
    {PictureId::BandLabels, {55, 111}, 16, band_button::Count},
    {PictureId::SourcePopup, {536, 224}, 16},
    {PictureId::SourceButtons, {153, 492}, 16, source_button::Count},
    {PictureId::SourceButtonsLit, {153, 492}, 16, source_button::Count},
    {PictureId::SourceLabels, {55, 222}, 16, source_button::Count},
    {PictureId::SourceLabelUsb, {55, 37}, 16},
    {PictureId::PhoneMenuPopup, {536, 224}, 16},
    {PictureId::PhoneMenuButtonsLit, {153, 328}, 16, phone_menu::Count},
    {PictureId::ValuePagePanel, {536, 224}, 16},
    {PictureId::ListPagePanel, {536, 224}, 16},
    {PictureId::HighlightBar, {446, 46}, 16},
    {PictureId::CheckBoxes, {104, 26}, 16, mark::Count, FrameOrder::SideBySide},
    {PictureId::ValueBox, {94, 26}, 16, value_box::Count, FrameOrder::SideBySide},
    {PictureId::WideValueBox, {194, 26}, 16, value_box::Count, FrameOrder::SideBySide},
    {PictureId::ClockDateSetPanel, {536, 190}, 16},
    {PictureId::ClockDateSetDateLit, {98, 153}, 16, date_field::Count},
    {PictureId::ClockDateSetTimeLit, {98, 102}, 16, time_field::Count},
    {PictureId::ClockDateSetAmPmLit, {69, 36}, 16},
    {PictureId::SliderKnob, {5, 19}, 24},
    {PictureId::RadioDot, {15, 15}, 24},
    {PictureId::RadioButtons, {104, 26}, 16, mark::Count, FrameOrder::SideBySide},
    {PictureId::SquareMark, {19, 19}, 24},
    {PictureId::BrightnessPanel, {536, 190}, 16},
    {PictureId::BrightnessSliderLit, {396, 39}, 16},
    {PictureId::BrightnessModesLit, {400, 74}, 16},
    {PictureId::Mp3InfoPanel, {536, 190}, 16},
    {PictureId::Mp3InfoButtonsLit, {200, 89}, 16},
    {PictureId::TonePanel, {536, 190}, 16},
    {PictureId::ToneRowsLit, {398, 123}, 16},
    {PictureId::BalanceFaderPanel, {536, 190}, 16},
    {PictureId::BalanceFaderButtonsLit, {100, 144}, 16},
    {PictureId::BalanceFaderPad, {176, 167}, 16},
    {PictureId::SpeedVolumePanel, {536, 190}, 16},
    {PictureId::SpeedVolumeButtonsLit, {400, 74}, 16},
    {PictureId::VariableEqPanel, {536, 190}, 16},
    {PictureId::VariableEqButtonsLit, {400, 74}, 16},
    {PictureId::VrVolumePanel, {536, 190}, 16},
    {PictureId::VrVolumeSliderLit, {396, 39}, 16},
    {PictureId::VrVolumeBar, {270, 19}, 16},
    {PictureId::TimeSetPanel, {536, 190}, 16},
    {PictureId::DateSetPanel, {536, 190}, 16},
    {PictureId::DateFieldsLit, {98, 219}, 16, date_field::Count},
    {PictureId::TimeFieldsLit, {98, 146}, 16, time_field::Count},
    {PictureId::ValueBoxLit, {78, 43}, 16},
    {PictureId::MemoryInfoPanel, {536, 190}, 16},
    {PictureId::VrModePanel, {536, 190}, 16},
    {PictureId::VrModeButtonsLit, {200, 89}, 16},
    {PictureId::MicVolumePanel, {536, 190}, 16},
    {PictureId::MicVolumeSliderLit, {396, 39}, 16},
    {PictureId::CallKeypad, {396, 86}, 16},
    {PictureId::CallKeypadDim, {396, 86}, 16},
    {PictureId::CallKeypadLit, {396, 86}, 16},
    {PictureId::MicMuteButtons, {216, 44}, 16, mic_mute::Count, FrameOrder::SideBySide},
    {PictureId::HandsetButtons, {144, 44}, 16, handset_button::Count, FrameOrder::SideBySide},
    {PictureId::MicVolumeHint, {175, 17}, 16},
    {PictureId::CallButtons, {182, 42}, 16, call_button::Count, FrameOrder::SideBySide},
    {PictureId::DownloadPictures, {197, 96}, 16, download_picture::Count},
    {PictureId::ProgressDot, {15, 14}, 24},
    {PictureId::StatusCaptions, {215, 68}, 16, status_caption::Count},
    {PictureId::BluetoothIcons, {27, 81}, 16, bluetooth_icon::Count},
    {PictureId::SoftKeysMenu, {360, 54}, 16},
    {PictureId::SoftKeysBackMenu, {360, 54}, 16},
    {PictureId::SoftKeysRadio, {360, 54}, 16},
    {PictureId::SoftKeysRadioLit, {360, 54}, 16},
    {PictureId::SoftKeysMp3, {360, 54}, 16},
    {PictureId::SoftKeysMp3Lit, {360, 54}, 16},
    {PictureId::SoftKeysCd, {360, 54}, 16},
    {PictureId::SoftKeysCdLit, {360, 54}, 16},
    {PictureId::SoftKeysIpod, {360, 54}, 16},
    {PictureId::SoftKeysIpodLit, {360, 54}, 16},
    {PictureId::SoftKeysMyMusic, {360, 54}, 16},
    {PictureId::SoftKeysMyMusicLit, {360, 54}, 16},
    {PictureId::SoftKeysMyMusicList, {360, 54}, 16},
    {PictureId::SoftKeysMyMusicListLit, {360, 54}, 16},
    {PictureId::SoftKeysMyMusicEdit, {360, 54}, 16},
    {PictureId::SoftKeysMyMusicEditLit, {360, 54}, 16},
    {PictureId::SoftKeysPhoneList, {360, 54}, 16},
    {PictureId::SoftKeysPhoneListLit, {360, 54}, 16},
    {PictureId::SoftKeysPhones, {360, 54}, 16},
    {PictureId::SoftKeysPhonesLit, {360, 54}, 16},
    {PictureId::SoftKeysPhonesConnected, {360, 54}, 16},
    {PictureId::SoftKeysPhonesConnectedLit, {360, 54}, 16},
    {PictureId::VolumeFrame, {209, 25}, 16},
    {PictureId::VolumeMinMax, {33, 26}, 16, volume_limit::Count},
    {PictureId::VolumeBar, {135, 17}, 16},
    {PictureId::VolumeDigits, {90, 13}, 24},
    {PictureId::MuteIcon, {31, 23}, 24},
    {PictureId::LockIcon, {23, 23}, 24},
    {PictureId::AhuBarBackground, layout::kBarCanvas.GetSize(), 16},
    {PictureId::AudioBarBackground, layout::kBarCanvas.GetSize(), 16},
    {PictureId::AhuBarAirflow, {70, 336}, 16, airflow::Count},
    {PictureId::AhuBarFanSpeed, {103, 306}, 16, fan_level::Count},
    {PictureId::AhuBarAirConditioner, {35, 34}, 16},
    {PictureId::AhuBarIntake, {53, 68}, 16, intake::Count},
    {PictureId::AhuBarAutoDual, {60, 68}, 16, auto_dual::Count},
    {PictureId::AhuBarTempDigits, {145, 20}, 16},
    {PictureId::AhuBarHighLow, {68, 48}, 16, high_low::Count},
    {PictureId::AhuBarDriverTempPanel, {116, 48}, 16},
    {PictureId::AhuBarPassengerTempPanel, {140, 48}, 16},
    {PictureId::AudioBarSourceIcons, {121, 336}, 16, source_name::Count},
    {PictureId::AudioBarTextField, {484, 48}, 16},
    {PictureId::AudioBarBtIcons, {25, 46}, 16, bar_link_icon::Count},
    {PictureId::BarPositionButton, {65, 96}, 16, bar_position::Count},
}};

constexpr const SkinPicture& GetSkinPicture(PictureId id) {
    return *std::find_if(kSkinPictures.begin(), kSkinPictures.end(),
                         [id](const SkinPicture& picture) { return picture.id == id; });
}
