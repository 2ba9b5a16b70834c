#pragma once

#include "Tesmar/Include/Tesmar.h"

/// A callback table whose every entry calls `Note` on the context, a `Client`, with the entry's name followed
/// by the entry's own arguments.
template <typename Client>
TesmarCallbackTable NotingTable() {
#define NOTE(entry)                                                                                          \
    [](void* client, auto... arguments) { return static_cast<Client*>(client)->Note(#entry, arguments...); }
    return {
        NOTE(OnModuleVersionInfo),
        NOTE(OnModuleIdRecord),
        NOTE(OnAudioNormalInfo),
        NOTE(OnSoundSettingInfo),
        NOTE(OnAudioSetupValueInfo),
        NOTE(OnAudioClockSettingInfo),
        NOTE(OnAudioBTInfo),
        NOTE(OnAudioIPODPlayInfo),
        NOTE(OnAudioUSBPlayInfo),
        NOTE(OnAudioMyMusicPlayInfo),
        NOTE(OnAudioStatusInfo),
        NOTE(OnAudioRadioInfo),
        NOTE(OnAudioMediaPlayInfo),
        NOTE(OnCANStringData),
        NOTE(On422StringData),
        NOTE(OnAudioNormalInfoSpare1),
        NOTE(OnAudioNormalInfoSpare2),
        NOTE(OnAudioNormalInfoSpare3),
        NOTE(OnAlbumArtReset),
        NOTE(OnAlbumArt),
        NOTE(OnAHUSetTempInfo),
        NOTE(OnAHUStatusInfo),
        NOTE(OnAHUCurrentTime),
        NOTE(OnAHUExternaltempInfo),
        NOTE(OnAHUPopupRequest),
        NOTE(OnAHUModeInfo),
        NOTE(OnIlluminationInfo),
        NOTE(OnKeyEventInfo),
        NOTE(OnKeyCommand),
        NOTE(reserved),
    };
#undef NOTE
}
