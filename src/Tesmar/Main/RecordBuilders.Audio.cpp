#include "Tesmar/Main/RecordBuilders.h"

#include "Platform/Core/Clock.h"
#include "Tesmar/Main/CodeMapping.h"

#include <algorithm>

namespace {

constexpr CodeRun kDisplayModes[] = {
    {1, 3, AUDIO_MODE_RADIO},          {64, 75, AUDIO_MODE_CD_PLAY},     {80, 86, AUDIO_MODE_USB_PLAY},
    {96, 99, AUDIO_MODE_MYMUSIC_PLAY}, {112, 114, AUDIO_MODE_IPOD_PLAY}, {116, 116, AUDIO_MODE_IPOD_READING},
    {128, 128, AUDIO_MODE_AUX},        {136, 136, AUDIO_MODE_BT_AUDIO},  {144, 149, AUDIO_MODE_PHONE_MENU},
    {224, 225, AUDIO_MODE_SETUP},
};

constexpr int kSoftKeys = 5;
constexpr int kMenuRows = 16;

constexpr CodePair kActivityStates[] = {{1, 1}, {2, 3}, {3, 2}};
constexpr CodePair kCallStates[] = {{1, 2}, {2, 1}, {3, 3}, {4, 4}, {5, 5}};

constexpr CodePair kBands[] = {
    {BAND_AM, RADIO_BAND_AM}, {BAND_FM1, RADIO_BAND_FM1}, {BAND_FM2, RADIO_BAND_FM2}};
constexpr CodePair kScanStates[] = {{8, 1}, {10, 2}, {9, 3}};

constexpr CodePair kPlayStates[] = {{2, 1}, {10, 2}, {4, 3}, {8, 4}, {6, 5}, {3, 6}};
constexpr CodePair kIPODRepeatModes[] = {{2, 6}, {6, 1}, {7, 1}, {12, 5}};
constexpr CodePair kUSBRepeatModes[] = {{2, 4}, {4, 3}, {6, 1}, {8, 2}};
constexpr CodePair kMyMusicRepeatModes[] = {{2, 4}, {6, 1}};
constexpr CodePair kMediaRepeatModes[] = {{2, 4}, {4, 3}, {6, 1}, {7, 1}, {8, 2}};

void MakePopup(const PopupContent& popup, AudioNormalInfo& record) {
    record.popupIcon = KeepUpTo(popup.icon, POPUP_ICON_HANDSET);
    record.popupButtonType = KeepUpTo(popup.buttons, POPUP_BUTTONS_NONE);
    record.popupKind = popup.isPhoneTopic;
    record.popupBluetooth = popup.namesPhone;
    record.popupLineCount = popup.lineCount;
    std::ranges::copy(popup.lines, record.popupText);
}

void MakeSourceMenu(const SourceMenu& menu, AudioNormalInfo& record) {
    record.modeSelectPopup = menu.modeSelect;
    record.sourceSelectPopup = menu.sourceSelect;
    record.cdAvailable = menu.cd;
    record.usbAvailable = menu.usb;
    record.auxAvailable = menu.aux;
    record.myMusicAvailable = menu.myMusic;
    record.btAudioAvailable = menu.btAudio;
}

template <typename Record, std::size_t Count>
void MakePlayback(const PlayerState& player, const CodePair (&repeatModes)[Count], Record& record) {
    record.playTime = player.playTime;
    record.playState = Translate(player.stateCode, kPlayStates);
    record.repeatMode = Translate(player.repeatCode, repeatModes);
}

} // namespace

AudioDisplayMode ToAudioDisplayMode(int modeCode) {
    return static_cast<AudioDisplayMode>(TranslateRuns(modeCode, kDisplayModes));
}

void MakeAudioNormalInfo(const AudioDisplayState& state, AudioNormalInfo& record) {
    const ScreenState& screen = state.screen;
    record.audioDisplayMode = ToAudioDisplayMode(screen.modeCode);
    record.popupShown = screen.popupCode != 0;
    MakePopup(screen.popup, record);
    MakeSourceMenu(screen.sourceMenu, record);

    record.softKeyBarKind = screen.softKeyBar;
    record.softKeyHighlight = KeepUpTo(screen.softKey, kSoftKeys);
    record.listCursor = screen.listCursor;
    if (record.menuCursor != 0)
        record.lastMenuCursor = record.menuCursor;
    record.menuCursor = KeepUpTo(screen.menuCursor, kMenuRows);

    record.volume = screen.volume;
    record.mute = screen.mute;
    record.rearSeatLock = screen.rearSeatLock;
    record.naviOption = !screen.optionBit;
    record.soundOption = screen.hasEqualiser;
}

void MakeAudioStatusInfo(const AudioDisplayState& state, AudioStatusInfo& record) {
    const DeviceState& devices = state.devices;
    record.listPosition = devices.listPosition;
    record.listCount = devices.listCount;
    record.discPresent = devices.disc;
    record.auxPresent = devices.aux;
    record.usbPresent = devices.usb;
    record.ipodPresent = devices.ipod;
    record.btState = Translate(devices.bluetoothCode, kActivityStates);
    record.extraFlag = devices.extraFlag;
    record.editChecks = devices.editChecks;
    record.voiceState = Translate(devices.voiceCode, kActivityStates);
}

void MakeAudioBTInfo(const AudioDisplayState& state, AudioBTInfo& record) {
    const BluetoothState& bluetooth = state.bluetooth;
    record.callTime = bluetooth.callTime;
    record.callState = Translate(bluetooth.callStateCode, kCallStates);
    record.micVolume = bluetooth.micVolume;
    record.micMute = bluetooth.micMute;
    record.stateFlag = bluetooth.stateFlag;
    record.level = bluetooth.level;
    record.callNumber = bluetooth.callNumber;
}

void MakeAudioRadioInfo(const AudioDisplayState& state, AudioRadioInfo& record) {
    const RadioState& radio = state.radio;
    record.band = Translate(radio.band, kBands);
    record.preset = KeepUpTo(radio.preset, TESMAR_RADIO_PRESETS);
    record.stereo = radio.stereo;
    record.scanState = Translate(radio.scanCode, kScanStates);
    record.frequencyText[0] = radio.tuned;
    std::ranges::copy(radio.amPresets, &record.frequencyText[1]);
    std::ranges::copy(radio.fmPresets, &record.frequencyText[1 + TESMAR_RADIO_PRESETS]);
}

void MakeAudioIPODPlayInfo(const AudioDisplayState& state, AudioIPODPlayInfo& record) {
    MakePlayback(state.ipod, kIPODRepeatModes, record);
    record.progress = state.ipod.progress;
    record.trackOrTotal = state.ipod.total;
    record.trackOrProgress = state.ipod.track;
}

void MakeAudioUSBPlayInfo(const AudioDisplayState& state, AudioUSBPlayInfo& record) {
    MakePlayback(state.usb, kUSBRepeatModes, record);
    record.progress = state.usb.progress;
    record.trackOrProgress = state.usb.track;
}

void MakeAudioMyMusicPlayInfo(const AudioDisplayState& state, AudioMyMusicPlayInfo& record) {
    MakePlayback(state.myMusic, kMyMusicRepeatModes, record);
    record.progress = state.myMusic.progress;
    record.trackOrTotal = state.myMusic.total;
    record.trackOrProgress = state.myMusic.track;
}

void MakeAudioMediaPlayInfo(const AudioDisplayState& state, AudioMediaPlayInfo& record) {
    MakePlayback(state.media, kMediaRepeatModes, record);
    record.trackOrTotal = state.media.track;
    record.trackOrProgress = state.media.progress;
}

void MakeAlbumArtInfo(const AlbumArtInfo& assembly, AlbumArtInfo& record) {
    record = assembly;
    record.tick = platform::TickCount();
}
