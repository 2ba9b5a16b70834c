#pragma once

#include "Tesmar/Include/TesmarRecords.h"

/// The families of audio display modes that the overlay treats alike.
namespace modes {

template <typename... Modes>
constexpr bool IsOneOf(int mode, Modes... candidates) {
    return ((mode == candidates) || ...);
}

/// Something is playing, or about to.
constexpr bool IsSource(int mode) {
    return mode >= AUDIO_MODE_RADIO && mode <= AUDIO_MODE_BT_AUDIO;
}

constexpr bool IsRadio(int mode) {
    return mode >= AUDIO_MODE_RADIO && mode <= AUDIO_MODE_RADIO_LIST;
}

constexpr bool IsPhone(int mode) {
    return mode >= AUDIO_MODE_PHONE_MENU && mode <= AUDIO_MODE_PHONE;
}

constexpr bool IsSetup(int mode) {
    return IsOneOf(mode, AUDIO_MODE_SETUP, AUDIO_MODE_CLOCK_SET);
}

constexpr bool IsReading(int mode) {
    return IsOneOf(mode, AUDIO_MODE_CD_READING, AUDIO_MODE_CD_LOADING, AUDIO_MODE_USB_READING,
                   AUDIO_MODE_IPOD_READING);
}

constexpr bool IsList(int mode) {
    return IsOneOf(mode, AUDIO_MODE_CD_LIST, AUDIO_MODE_MP3_LIST, AUDIO_MODE_MP3_LIST2, AUDIO_MODE_USB_LIST,
                   AUDIO_MODE_USB_LIST2, AUDIO_MODE_MYMUSIC_LIST, AUDIO_MODE_IPOD_LIST);
}

/// The playback and list screens, which show track texts.
constexpr bool IsMedia(int mode) {
    return IsList(mode) ||
           IsOneOf(mode, AUDIO_MODE_CD_PLAY, AUDIO_MODE_MP3_PLAY, AUDIO_MODE_MP3_PLAY2, AUDIO_MODE_USB_PLAY,
                   AUDIO_MODE_USB_PLAY2, AUDIO_MODE_MYMUSIC_PLAY, AUDIO_MODE_IPOD_PLAY);
}

/// The screens that the driver reads or works through, and that must not vanish meanwhile.
constexpr bool KeepsOverlayUp(int mode) {
    return IsList(mode) || IsSetup(mode) ||
           IsOneOf(mode, AUDIO_MODE_CD_INFO, AUDIO_MODE_MP3_INFO, AUDIO_MODE_MP3_INFO3, AUDIO_MODE_USB_INFO,
                   AUDIO_MODE_USB_INFO3, AUDIO_MODE_MYMUSIC_EDIT, AUDIO_MODE_MYMUSIC_INFO3,
                   AUDIO_MODE_IPOD_LIST2, AUDIO_MODE_PHONE_MENU);
}

/// The head unit has no use for most of its keys, so they steer the navigation.
constexpr bool LendsKeysToNavi(int mode) {
    return IsOneOf(mode, AUDIO_MODE_OFF, AUDIO_MODE_AUX);
}

/// Recognising, analysing or guiding.
constexpr bool IsVoiceActive(int voiceState) {
    return voiceState >= 1 && voiceState <= 3;
}

} // namespace modes
