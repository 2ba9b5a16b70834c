// What the full screen and the audio bar both need to know about the head unit's modes and text pages.
#pragma once

#include "Tesmar/Include/TesmarRecords.h"

#include <string_view>

enum class AudioSource { None, Radio, Cd, Mp3Disc, Usb, MyMusic, IPod, Aux, Bluetooth, Phone, Setup };

/// The reading screens count as their source.
AudioSource SourceOfMode(int mode);

/// The frame of the source's name; -1 for none. The two pictures of names differ in two frames.
int SourceNameFrame(int mode, int band, int phoneFrame, int setupFrame);

/// Empty unless the mode is one in which the head unit is loading or reading a medium.
std::u16string_view ReadingMessage(int mode);

constexpr bool IsTrackInfoMode(int mode) {
    return mode == AUDIO_MODE_CD_INFO || mode == AUDIO_MODE_MP3_INFO || mode == AUDIO_MODE_MP3_INFO3 ||
           mode == AUDIO_MODE_USB_INFO || mode == AUDIO_MODE_USB_INFO3 || mode == AUDIO_MODE_MYMUSIC_INFO3;
}

/// "P1" to "P6"; empty during a scan or off the presets.
std::u16string PresetLabel(const AudioRadioInfo& radio);

inline constexpr std::u16string_view kAuxMessage = u"외부기기가 연결되었습니다.";
inline constexpr int kMaxVolume = 45;

/// AudioStatusInfo::btState
enum BluetoothLinkState { BT_STATE_CONNECTED = 1, BT_STATE_DOWNLOADING = 2, BT_STATE_PHONE = 3 };

/// The line of PAGE_CAN_CALLER that holds the name; the number follows it.
inline constexpr int kCallerNameLine = 3;

/// Indices into CLumo422StringData::m_nAttributes. The first two hold a line, counted from 1.
enum PageAttribute { ATTRIBUTE_CURRENT = 0, ATTRIBUTE_STARRED = 1, ATTRIBUTE_FIRST_ROW_KIND = 2 };
