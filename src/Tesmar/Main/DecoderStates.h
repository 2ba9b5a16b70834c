// What the decoder remembers between messages, in the vehicle's own codes. The record builders translate.

#pragma once

#include "Tesmar/Include/TesmarRecords.h"

#include <array>
#include <cstdint>

inline constexpr int kNoModeCode = 254;
inline constexpr int kNoKey = -1;
inline constexpr int kNoOutsideTemp = -99;
inline constexpr double kSetTempLow = -99.0;
inline constexpr double kSetTempHigh = 99.0;

enum DecoderBand { BAND_UNKNOWN = 0, BAND_FM1 = 2, BAND_FM2 = 3, BAND_AM = 4 };

/// The first byte of a CAN text. The last four stand for a page by themselves, whatever the mode.
enum CanSubCode {
    CAN_TEXT_FIRST_PAGE = 0x20,
    CAN_TEXT_SECOND_PAGE = 0x21,
    CAN_TEXT_BARE_A = 0x23,  ///< lines only
    CAN_TEXT_BARE_B = 0x50,  ///< lines only
    CAN_TEXT_LOWER_A = 0x35, ///< a mode code, and the last two lines
    CAN_TEXT_LOWER_B = 0x30, ///< a mode code, and the last two lines
};

using FrequencyText = TesmarText<16>;
using TextLine = TesmarText<TESMAR_TEXT_LINE_CAPACITY>;

struct PopupContent {
    int icon = 0;
    int buttons = 0;
    bool isPhoneTopic = false;
    bool namesPhone = false;
    int lineCount = 0;
    std::array<TesmarText<256>, TESMAR_POPUP_LINES> lines{};
};

struct SourceMenu {
    bool modeSelect = false;
    bool sourceSelect = false;
    bool cd = false;
    bool usb = false;
    bool aux = false;
    bool myMusic = false;
    bool btAudio = false;
};

struct ScreenState {
    int modeCode = kNoModeCode;
    int previousModeCode = kNoModeCode;
    std::uint8_t popupCode = 0;
    std::uint8_t previousPopupCode = 0; ///< 0 unless the latest message changed the code
    PopupContent popup;
    SourceMenu sourceMenu;
    bool optionBit = false;
    bool softKeyBar = false;
    int softKey = 0;
    int listCursor = 0;
    int menuCursor = 0;
    int volume = 0;
    bool mute = false;
    bool rearSeatLock = false;
    bool hasEqualiser = false;
};

struct SetupMenuState {
    int category = 0;
    int item = 0;
    int subItem = 0;
    int level = 0;
    std::uint8_t rawByte = 0;
};

struct SoundState {
    int balance = 0;
    int fader = 0;
    int bass = 0;
    int middle = 0;
    int treble = 0;
    int voiceVolume = 0;
    int speedVolumeCode = 0;
    int eqPresetCode = 0;
};

struct DisplayState {
    bool modePopup = false;
    bool textScroll = false;
    bool mp3Info = false;
    int brightnessModeCode = 0;
    int brightnessLevel = 0;
    int voiceModeCode = 0;
    int languageCode = 0;
    int clockWhenOffCode = 0;
    int displayCode = 0;
};

struct PhoneState {
    int registeredCount = 0;
    bool autoDownload = false;
    bool audioStreaming = false;
    int micVolume = 0;
    int phonebookCount = 0;
};

struct ClockState {
    int hour = 0;
    int minute = 0;
    int formatCode = 1;
    int day = 0;
    int month = 0;
    int dayCode = 1;
    int year = 0;
};

struct BluetoothState {
    int statusHigh = 0;
    int statusLow = 0;
    int callTime = 0;
    std::uint16_t callNumber = 0;
    int callStateCode = 0;
    int micVolume = 0;
    bool micMute = false;
    bool stateFlag = false;
    int level = 1;
};

struct DeviceState {
    std::uint16_t listPosition = 0;
    std::uint16_t listCount = 0;
    std::uint8_t editChecks = 0;
    bool disc = false;
    bool aux = false;
    bool usb = false;
    bool ipod = false;
    int bluetoothCode = 0;
    bool extraFlag = false;
    int voiceCode = 0;
};

struct RadioState {
    DecoderBand band = BAND_UNKNOWN;
    int preset = 0;
    int scanCode = 1;
    bool stereo = false;
    FrequencyText tuned;
    std::array<FrequencyText, TESMAR_RADIO_PRESETS> amPresets{};
    std::array<FrequencyText, TESMAR_RADIO_PRESETS> fmPresets{};
};

struct PlayerState {
    TesmarText<8> playTime{u"0:00:00"};
    int stateCode = 0;
    int repeatCode = 0;
    int progress = 0;
    int total = 0;
    int track = 0;
};

/// Lines beyond the count are left from earlier texts.
struct TextLines {
    int count = 0;
    std::array<TextLine, TESMAR_TEXT_LINES> lines{};
};

struct CanTextState {
    int modeCode = kNoModeCode;
    int subCode = CAN_TEXT_FIRST_PAGE;
    int value1 = 0;
    int value2 = 0;
    TextLines text;
};

struct Text422State {
    static constexpr std::size_t kTypeAttribute = 0;
    static constexpr std::size_t kPageAttribute = 1; ///< a Page422

    std::array<std::uint8_t, sizeof(AudioStringData::r422Attributes)> attributes{};
    TextLines text;
};

struct AudioDisplayState {
    ScreenState screen;
    SetupMenuState setupMenu;
    SoundState sound;
    DisplayState display;
    PhoneState phone;
    ClockState clock;
    BluetoothState bluetooth;
    DeviceState devices;
    RadioState radio;
    PlayerState media;
    PlayerState usb;
    PlayerState ipod;
    PlayerState myMusic;
    CanTextState canText;
    Text422State text422;
};

struct AhuState {
    int outsideTemp = kNoOutsideTemp;
    std::array<std::uint8_t, sizeof(AHUCurrentTime::timeFields)> time{};
    double driverTemp = kSetTempLow;
    double passengerTemp = kSetTempLow;
    int airflowCode = 0;
    bool recirculating = false;
    int airConditionerCode = 12;
    int powerCode = 0;
    bool dual = false;
    int fanCode = 0;
    bool autoMode = false;
    int airCleaningCode = 0;
    int modeCode = 0;
    bool modeFlag = false;
    bool extendedFlag = false;
};

struct ModuleState {
    TesmarText<17> modelText;
    TesmarText<17> versionText;
    std::uint8_t extraByte = 0;

    std::uint8_t vendorIndex = 0;
    std::uint8_t number = 0;
    std::uint16_t vehicleIndex = 0;
    std::uint8_t revisionLetter = 0;
    std::uint16_t secondVehicleIndex = 0;

    double illuminationValue = 0.0;
    bool illuminationOn = false;
    int brightnessLevel = 0;
    int illuminationExtra = -1;

    KeyEventInfo keyEvent{};
};

struct DecoderStates {
    AudioDisplayState audio;
    AhuState ahu;
    ModuleState module;
    AlbumArtInfo albumArt{};
    int lastKeyA = kNoKey;
    int lastKeyB = kNoKey;
};

/// One for the process: the vehicle's state outlives a link, and is reset only by loading the library.
extern DecoderStates g_decoderStates;
