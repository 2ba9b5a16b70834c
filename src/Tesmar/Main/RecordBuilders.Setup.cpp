#include "Tesmar/Main/RecordBuilders.h"

#include "Tesmar/Main/CodeMapping.h"

#include <algorithm>

namespace {

constexpr int kSetupItems = 7;
constexpr int kSetupSubItems = 6;
constexpr int kSetupLevels = 6;

constexpr int kEqPresets = 3;
constexpr CodePair kSpeedVolumeLevels[] = {{2, 1}, {3, 2}, {4, 3}};

constexpr int kBrightnessModes = 3;
constexpr int kMaxBrightness = 11;
constexpr int kDisplayCodes = 8;

constexpr int kMorningCode = 1;
constexpr int kSunday = 6;

/// A choice of two, in which anything but the second counts as the first.
constexpr int FirstOrSecond(int code) {
    return code == 2 ? 2 : 1;
}

} // namespace

void MakeSetupMenu(const AudioDisplayState& state, AudioNormalInfo& record) {
    const SetupMenuState& menu = state.setupMenu;
    const int category = KeepUpTo(menu.category, SETUP_CATEGORY_PHONE);
    record.setupCategory = category != 0 ? category : SETUP_CATEGORY_SYSTEM;
    record.setupItem = KeepUpTo(menu.item, kSetupItems);
    record.setupSubItem = KeepUpTo(menu.subItem, kSetupSubItems);
    record.setupLevel = KeepUpTo(menu.level, kSetupLevels);
    record.setupRawByte = menu.rawByte;
}

void MakeSoundSetting(const AudioDisplayState& state, AudioNormalInfo& record) {
    const SoundState& sound = state.sound;
    record.balance = sound.balance;
    record.fader = sound.fader;
    record.toneBass = sound.bass;
    record.toneMiddle = sound.middle;
    record.toneTreble = sound.treble;
    record.voiceVolume = std::min(sound.voiceVolume, int{TESMAR_MAX_VOICE_VOLUME});
    record.speedVolumeLevel = Translate(sound.speedVolumeCode, kSpeedVolumeLevels);
    record.eqPreset = KeepUpTo(sound.eqPresetCode, kEqPresets);
}

void MakeDisplaySetting(const AudioDisplayState& state, AudioNormalInfo& record) {
    const DisplayState& display = state.display;
    record.modePopupEnabled = display.modePopup;
    record.textScrollEnabled = display.textScroll;
    record.mp3InfoMode = display.mp3Info;
    record.brightnessMode = KeepUpTo(display.brightnessModeCode, kBrightnessModes);
    record.brightnessLevel = std::clamp(display.brightnessLevel, 1, kMaxBrightness);
    record.voiceMode = FirstOrSecond(display.voiceModeCode);
    record.language = FirstOrSecond(display.languageCode);
    record.clockWhenOff = display.clockWhenOffCode == 1;
    record.displaySetting = KeepUpTo(display.displayCode, kDisplayCodes) != 0;
}

void MakePhoneSetting(const AudioDisplayState& state, AudioNormalInfo& record) {
    const PhoneState& phone = state.phone;
    record.registeredPhoneCount = phone.registeredCount;
    record.phonebookAutoDownload = phone.autoDownload;
    record.btAudioStreaming = phone.audioStreaming;
    record.micVolume = phone.micVolume;
    record.phonebookCount = phone.phonebookCount;
}

void MakeAudioClockSettingInfo(const AudioDisplayState& state, AudioClockSettingInfo& record) {
    const ClockState& clock = state.clock;
    record.hour = clock.hour;
    record.minute = clock.minute;
    record.timeFormat = clock.formatCode != kMorningCode;
    record.day = clock.day;
    record.month = clock.month;
    // The head unit counts its days from 1, and any day that is not one of the first six is the last.
    record.dayCode = KeepUpTo(clock.dayCode, kSunday) != 0 ? clock.dayCode - 1 : kSunday;
    record.year = clock.year;
}

void MakeAudioSetupValueInfo(const AudioDisplayState& state, AudioSetupValueInfo& record) {
    constexpr int kUnset = -20; // no message carries these three
    record = {{state.screen.volume, 0, 0, kUnset, kUnset, kUnset, !state.screen.optionBit, 0, 0}};
}
