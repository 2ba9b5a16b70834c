// The head unit's numbering of its setup menus: AudioNormalInfo::setupItem within each category.
#pragma once

#include "Tesmar/Include/TesmarRecords.h"

namespace setup {

inline constexpr int kCategoryMenu = 0;

enum DisplayItem { Brightness = 1, ModePopup = 2, TextScroll = 3, Mp3Info = 6 };
enum SoundItem { AudioSettings = 1, VariableEq = 2, SpeedVolume = 3, VoiceVolume = 4 };
enum ClockItem { Time = 1, Date = 2, ClockWhenOff = 4 };
enum PhoneItem {
    Registration = 1,
    RegisteredPhones = 2,
    Download = 3,
    AutoDownload = 4,
    Streaming = 5,
    MicVolume = 6,
    BluetoothOff = 7
};
enum SystemItem { RearSeatLock = 2, MemoryInfo = 3, VoiceMode = 4, Language = 5 };

enum LanguageValue { Korean = 1, English = 2 };
enum VoiceModeValue { NormalMode = 1, ExpertMode = 2 };

/// The tone page has the first three controls of the audio settings, the balance page the rest.
inline constexpr int kToneControls = 3;

/// The phone category keeps its level and its cursor in one byte.
constexpr int PhoneLevel(const AudioNormalInfo& audio) {
    return audio.setupRawByte >> 4;
}

constexpr int PhoneCursor(const AudioNormalInfo& audio) {
    return audio.setupRawByte & 0x0F;
}

} // namespace setup
