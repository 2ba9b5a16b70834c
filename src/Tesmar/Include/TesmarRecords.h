/* The vehicle state records that Halvern hands to its client, for C11 and C++20.
 *
 * Records are packed and little-endian, so a field may lie at an odd address: read and write fields by
 * value and never through a pointer or reference, which traps on ARM. */
#ifndef TESMAR_RECORDS_H
#define TESMAR_RECORDS_H

#include <assert.h>
#include <stddef.h>
#include <stdint.h>

#define TESMAR_PACKED __attribute__((packed))

#ifdef __cplusplus
#include <string>
#include <string_view>

/// A zero-terminated UTF-16 text within a record. It needs no alignment, so references to it are safe.
template <size_t Capacity>
struct TESMAR_PACKED TesmarText {
    char16_t units[Capacity] = {};

    /// Up to the terminator, or the whole field when there is none.
    size_t Length() const {
        size_t length = 0;
        while (length < Capacity && units[length] != 0)
            ++length;
        return length;
    }

    std::u16string Get() const {
        std::u16string text(Length(), u'\0');
        for (size_t i = 0; i < text.size(); ++i)
            text[i] = units[i];
        return text;
    }

    /// Cuts the text to leave room for the terminator.
    void Set(std::u16string_view text) {
        text = text.substr(0, Capacity - 1);
        for (size_t i = 0; i < text.size(); ++i)
            units[i] = text[i];
        units[text.size()] = 0;
    }

    bool operator==(const TesmarText& other) const {
        const size_t length = Length();
        return length == other.Length() && __builtin_memcmp(this, &other, length * sizeof(char16_t)) == 0;
    }
};

#define TESMAR_TEXT(capacity) TesmarText<capacity>
#define TESMAR_DEFAULT(...) = {__VA_ARGS__}
#else
#include <uchar.h>

#define TESMAR_TEXT(capacity)                                                                                \
    struct TESMAR_PACKED {                                                                                   \
        char16_t units[capacity];                                                                            \
    }
#define TESMAR_DEFAULT(...)
#endif

/* In C++, `Record{}` holds a record's defaults: zero and empty unless stated. */

/** The screen that the audio head unit is showing. */
enum AudioDisplayMode {
    AUDIO_MODE_OFF = 0,
    AUDIO_MODE_RADIO = 1,
    AUDIO_MODE_RADIO_PRESET = 2,
    AUDIO_MODE_RADIO_LIST = 3,
    AUDIO_MODE_CD_PLAY = 4,
    AUDIO_MODE_CD_LIST = 5,
    AUDIO_MODE_CD_INFO = 6,
    AUDIO_MODE_CD_PLAY2 = 7,
    AUDIO_MODE_MP3_PLAY = 8,
    AUDIO_MODE_MP3_LIST = 9,
    AUDIO_MODE_MP3_INFO = 10,
    AUDIO_MODE_MP3_PLAY2 = 11,
    AUDIO_MODE_MP3_INFO3 = 12,
    AUDIO_MODE_MP3_LIST2 = 13,
    AUDIO_MODE_CD_READING = 14,
    AUDIO_MODE_CD_LOADING = 15,
    AUDIO_MODE_USB_PLAY = 16,
    AUDIO_MODE_USB_LIST = 17,
    AUDIO_MODE_USB_INFO = 18,
    AUDIO_MODE_USB_PLAY2 = 19,
    AUDIO_MODE_USB_INFO3 = 20,
    AUDIO_MODE_USB_LIST2 = 21,
    AUDIO_MODE_USB_READING = 22,
    AUDIO_MODE_MYMUSIC_PLAY = 23,
    AUDIO_MODE_MYMUSIC_LIST = 24,
    AUDIO_MODE_MYMUSIC_EDIT = 25,
    AUDIO_MODE_MYMUSIC_INFO3 = 26,
    AUDIO_MODE_IPOD_PLAY = 27,
    AUDIO_MODE_IPOD_LIST = 28,
    AUDIO_MODE_IPOD_LIST2 = 29,
    AUDIO_MODE_IPOD_READING = 30,
    AUDIO_MODE_AUX = 31,
    AUDIO_MODE_BT_AUDIO = 32,
    AUDIO_MODE_PHONE_MENU = 33,
    AUDIO_MODE_CALL_HISTORY = 34,
    AUDIO_MODE_PHONEBOOK = 35,
    AUDIO_MODE_CONTACT = 36,
    AUDIO_MODE_CALL = 37,
    AUDIO_MODE_PHONE = 38,
    AUDIO_MODE_SETUP = 39,
    AUDIO_MODE_CLOCK_SET = 40
};

enum RadioBand { RADIO_BAND_NONE = 0, RADIO_BAND_AM = 1, RADIO_BAND_FM1 = 2, RADIO_BAND_FM2 = 3 };

enum SetupCategory {
    SETUP_CATEGORY_DISPLAY = 1,
    SETUP_CATEGORY_SOUND = 2,
    SETUP_CATEGORY_CLOCK = 3,
    SETUP_CATEGORY_PHONE = 4,
    SETUP_CATEGORY_SYSTEM = 5
};

enum PopupIcon { POPUP_ICON_NOTICE = 0, POPUP_ICON_QUESTION = 1, POPUP_ICON_HANDSET = 2 };

enum PopupButtons {
    POPUP_BUTTONS_OK = 0,
    POPUP_BUTTONS_CLOSE = 1,
    POPUP_BUTTONS_ANSWER_REJECT = 2,
    POPUP_BUTTONS_HANDS_FREE = 3,
    POPUP_BUTTONS_CANCEL = 4,
    POPUP_BUTTONS_YES_NO = 5,
    POPUP_BUTTONS_REGISTER = 6,
    POPUP_BUTTONS_STOP = 7,
    POPUP_BUTTONS_NONE = 8
};

enum {
    TESMAR_POPUP_LINES = 4,
    TESMAR_TEXT_LINES = 5,
    TESMAR_TEXT_LINE_CAPACITY = 512,
    TESMAR_RADIO_PRESETS = 6,
    TESMAR_MAX_VOICE_VOLUME = 45,
    TESMAR_ALBUM_ART_SIDE = 100,
    TESMAR_ALBUM_ART_PIXELS = TESMAR_ALBUM_ART_SIDE * TESMAR_ALBUM_ART_SIDE
};

/** The pages of 422 text, which AudioStringData::r422Attributes[1] names. Most are the page of the mode of
 * the same name. */
enum Page422 {
    PAGE_422_STATION_NAME = 0, /**< also a screen that is not known */
    PAGE_422_RADIO_LIST = 1,
    PAGE_422_CD_PLAY = 2,
    PAGE_422_CD_LIST = 3,
    PAGE_422_CD_INFO = 4,
    PAGE_422_CD_PLAY2 = 5,
    PAGE_422_MP3_PLAY = 6,
    PAGE_422_MP3_LIST = 7,
    PAGE_422_MP3_INFO = 8,
    PAGE_422_MP3_PLAY2 = 9,
    PAGE_422_MP3_INFO3 = 10,
    PAGE_422_MP3_LIST2 = 11,
    PAGE_422_USB_PLAY = 12,
    PAGE_422_USB_LIST = 13,
    PAGE_422_USB_INFO = 14,
    PAGE_422_USB_PLAY2 = 15,
    PAGE_422_USB_INFO3 = 16,
    PAGE_422_USB_LIST2 = 17,
    PAGE_422_MYMUSIC_PLAY = 18,
    PAGE_422_MYMUSIC_LIST = 19,
    PAGE_422_MYMUSIC_EDIT = 20,
    PAGE_422_MYMUSIC_INFO3 = 21,
    PAGE_422_IPOD_PLAY = 22,
    PAGE_422_IPOD_LIST = 23,
    PAGE_422_PHONE = 24, /**< the connected phone's name, or the number being dialled */
    PAGE_422_REGISTERED_PHONES = 25,
    PAGE_422_CALL_HISTORY = 26,
    PAGE_422_PHONEBOOK = 27,
    PAGE_422_CONTACT = 28,
    /* The four track pages are filled at each change of track, and only that moment is of use. */
    PAGE_422_DISC_TRACK = 29,
    PAGE_422_USB_TRACK = 30,
    PAGE_422_MYMUSIC_TRACK = 31,
    PAGE_422_IPOD_TRACK = 32,
    PAGE_422_CLEARED = 33, /**< a notice that clears the text, without lines */
    PAGE_422_COUNT = 34
};

/** The pages of CAN text, which AudioStringData::canTrailer[1] names. Each player has a first page and a
 * second; Bluetooth audio has one. */
enum PageCan {
    PAGE_CAN_OTHER = 0, /**< a text of no known page */
    PAGE_CAN_CD_INFO = 1,
    PAGE_CAN_MP3_FILE = 2,
    PAGE_CAN_BT_AUDIO = PAGE_CAN_MP3_FILE, /**< Bluetooth audio shares the MP3 disc's page */
    PAGE_CAN_USB_FILE = 3,
    PAGE_CAN_IPOD_FILE = 4,
    PAGE_CAN_MYMUSIC = 5,
    PAGE_CAN_CD_TEXT = 6,
    PAGE_CAN_MP3_TAGS = 7,
    PAGE_CAN_USB_TAGS = 8,
    PAGE_CAN_IPOD_TAGS = 9,
    PAGE_CAN_MYMUSIC_INFO = 10,
    PAGE_CAN_PLAIN = 11,       /**< lines only */
    PAGE_CAN_MEMORY = 12,      /**< memory use */
    PAGE_CAN_LOWER_LINES = 13, /**< a mode's last two lines */
    PAGE_CAN_CALLER = 14,      /**< a caller's name and number, in the last two lines */
    PAGE_CAN_COUNT = 15
};

/** The head unit's main display state. Cursors count from 1, and 0 means none. */
typedef struct TESMAR_PACKED AudioNormalInfo {
    int32_t popupShown;
    int32_t popupIcon;       /**< a PopupIcon */
    int32_t popupButtonType; /**< a PopupButtons */
    int32_t popupKind;       /**< 1 for the phone and voice-recognition messages */
    int32_t popupBluetooth;  /**< 1 when the phone's name goes before the first line */
    int32_t popupLineCount;
    TESMAR_TEXT(256) popupText[TESMAR_POPUP_LINES];

    int32_t displaySetting; /**< 1 while the volume is on show */
    int32_t softKeyBarKind; /**< 0 the menu bar, 1 the mode's own keys */
    int32_t modeSelectPopup;
    int32_t sourceSelectPopup;
    int32_t cdAvailable;
    int32_t usbAvailable;
    int32_t auxAvailable;
    int32_t myMusicAvailable;
    int32_t btAudioAvailable;
    int32_t mute;
    int32_t rearSeatLock;
    int32_t reservedFlag;
    int32_t audioDisplayMode; /**< an AudioDisplayMode */

    int32_t setupCategory TESMAR_DEFAULT(SETUP_CATEGORY_DISPLAY);
    int32_t setupItem;    /**< 0 the category menu, else the row of the category's list */
    int32_t setupSubItem; /**< 0 the list, else the control within the item's page */
    int32_t setupLevel;   /**< not 0 while that control's value is being changed */
    uint8_t setupRawByte; /**< the phone category's level and sub-item, in place of the two above */

    int32_t softKeyHighlight;
    int32_t listCursor;
    int32_t menuCursor;
    int32_t lastMenuCursor; /**< the last menuCursor before this one that was not 0 */
    int32_t volume;
    int32_t reservedStatus1;
    int32_t reservedStatus2;
    int32_t naviOption TESMAR_DEFAULT(1);

    int32_t balance;
    int32_t fader;
    int32_t toneBass;
    int32_t toneMiddle;
    int32_t toneTreble;
    int32_t voiceVolume;
    int32_t speedVolumeLevel;

    int32_t modePopupEnabled;
    int32_t textScrollEnabled;
    int32_t mp3InfoMode;
    int32_t brightnessMode;
    int32_t brightnessLevel;
    int32_t language; /**< 1 Korean, 2 English */
    int32_t clockWhenOff;

    int32_t registeredPhoneCount;
    int32_t phonebookAutoDownload;
    int32_t btAudioStreaming;
    int32_t micVolume;
    int32_t voiceMode; /**< 1 normal, 2 expert */
    int32_t phonebookCount;

    int32_t soundOption; /**< 1 once the head unit has announced its equaliser */
    int32_t eqPreset;
} AudioNormalInfo;

typedef struct TESMAR_PACKED AudioSetupValueInfo {
    int32_t values[9] TESMAR_DEFAULT(0, 0, 0, 0, 0, 0, 1, 0, 0);
} AudioSetupValueInfo;

typedef struct TESMAR_PACKED AudioClockSettingInfo {
    int32_t hour;
    int32_t minute;
    int32_t timeFormat; /**< 0 AM, 1 PM */
    int32_t day;
    int32_t month;
    int32_t dayCode; /**< 0 is Monday */
    int32_t year;
} AudioClockSettingInfo;

typedef struct TESMAR_PACKED AudioBTInfo {
    int32_t callTime;
    int32_t callState; /**< 1 connecting, 2 talking, 3 waiting, 4 ended */
    int32_t micVolume;
    int32_t micMute;
    int32_t stateFlag;
    int32_t reserved;
    int32_t level;
    TESMAR_TEXT(256) text1;
    TESMAR_TEXT(256) text2;
    uint16_t callNumber;
} AudioBTInfo;

/* The four players share a layout. The disc player keeps its track in trackOrTotal and its progress in
 * trackOrProgress; the others keep their total, their track and, in `progress`, their progress. */
#define TESMAR_PLAY_INFO(name)                                                                               \
    typedef struct TESMAR_PACKED name {                                                                      \
        TESMAR_TEXT(8) playTime TESMAR_DEFAULT(u"0:00:00");                                                  \
        int32_t playState;                                                                                   \
        int32_t repeatMode;                                                                                  \
        int32_t progress;                                                                                    \
        int32_t trackOrTotal;                                                                                \
        int32_t trackOrProgress;                                                                             \
    } name

TESMAR_PLAY_INFO(AudioIPODPlayInfo);
TESMAR_PLAY_INFO(AudioUSBPlayInfo);
TESMAR_PLAY_INFO(AudioMyMusicPlayInfo);
TESMAR_PLAY_INFO(AudioMediaPlayInfo);

typedef struct TESMAR_PACKED AudioStatusInfo {
    uint16_t listPosition;
    uint16_t listCount;
    int32_t discPresent;
    int32_t auxPresent;
    int32_t usbPresent;
    int32_t ipodPresent;
    int32_t btState; /**< 1 connected, 2 downloading, 3 phone */
    int32_t extraFlag;
    uint8_t editChecks; /**< bit k ticks row k of the My Music edit list */
    int32_t voiceState; /**< 1 recognising, 2 analysing, 3 guiding */
} AudioStatusInfo;

typedef struct TESMAR_PACKED AudioRadioInfo {
    int32_t band; /**< a RadioBand */
    int32_t preset;
    int32_t stereo;
    int32_t scanState;
    TESMAR_TEXT(16) frequencyText[1 + 2 * TESMAR_RADIO_PRESETS]; /**< tuned, AM presets, FM presets */
} AudioRadioInfo;

/** The latest text of each of the two transfers. */
typedef struct TESMAR_PACKED AudioStringData {
    int32_t canCount;
    TESMAR_TEXT(TESMAR_TEXT_LINE_CAPACITY) canLines[TESMAR_TEXT_LINES];
    int32_t list2Count;
    TESMAR_TEXT(TESMAR_TEXT_LINE_CAPACITY) list2Lines[TESMAR_TEXT_LINES];
    int32_t r422Count;
    uint8_t r422Attributes[10]; /**< byte 1 is a Page422 */
    TESMAR_TEXT(TESMAR_TEXT_LINE_CAPACITY) r422Lines[TESMAR_TEXT_LINES];
    int32_t canTrailer[4]; /**< display mode, PageCan, and the text's two values */
} AudioStringData;

typedef struct TESMAR_PACKED AHUCurrentTime {
    uint8_t timeFields[7];
    uint8_t spare;
} AHUCurrentTime;

typedef struct TESMAR_PACKED AHUExternaltempInfo {
    int32_t temperature TESMAR_DEFAULT(-99); /**< degrees Celsius; -99 until one is known */
    int32_t flag;
} AHUExternaltempInfo;

/** Degrees Celsius in halves; -99 is LO and 99 is HI. */
typedef struct TESMAR_PACKED AHUSetTempInfo {
    double driverTemp TESMAR_DEFAULT(-99.0);
    double passengerTemp TESMAR_DEFAULT(-99.0);
    int32_t flag;
} AHUSetTempInfo;

typedef struct TESMAR_PACKED AHUStatusInfo {
    int32_t airflowMode;
    int32_t intakeMode; /**< 1 fresh air, 2 recirculation */
    int32_t airConditioner;
    int32_t climateOn;
    int32_t dual;
    int32_t fanLevel;
    int32_t autoMode;
    int32_t airCleaning; /**< 1 clean, 2 ion */
    int32_t extendedFlag;
} AHUStatusInfo;

typedef struct TESMAR_PACKED AHUModeInfo {
    int32_t mode;
    int32_t flag;
} AHUModeInfo;

typedef struct TESMAR_PACKED IlluminationInfo {
    double value; /**< volts */
    int32_t illuminationOn;
    int32_t brightnessLevel TESMAR_DEFAULT(255);
} IlluminationInfo;

typedef struct TESMAR_PACKED ModuleVersionInfo {
    TESMAR_TEXT(17) modelText;
    TESMAR_TEXT(17) versionText;
    uint8_t extraByte;
    uint8_t spare[3];
} ModuleVersionInfo;

typedef struct TESMAR_PACKED ModuleIdRecord {
    uint8_t vendorIndex;
    uint8_t number;
    uint16_t vehicleIndex;
    uint8_t revisionLetter;
    uint16_t secondVehicleIndex; /**< 0 for none */
    TESMAR_TEXT(17) versionText;
    TESMAR_TEXT(17) secondText;
} ModuleIdRecord;

typedef struct TESMAR_PACKED KeyEventInfo {
    int32_t eventType;
    int32_t keyCode; /**< -1 for no key */
    int32_t pressKind;
    int32_t value;
    uint8_t extra;
} KeyEventInfo;

typedef struct TESMAR_PACKED AlbumArtInfo {
    int32_t sourceMode;                      /**< the AudioDisplayMode that the picture belongs to */
    uint32_t tick;                           /**< CLOCK_MONOTONIC, in milliseconds, at delivery */
    uint8_t pixels[TESMAR_ALBUM_ART_PIXELS]; /**< from the top left; 3 bits red, 3 green, 2 blue */
} AlbumArtInfo;

#endif
