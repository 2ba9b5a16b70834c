#include "Corvane/VeltGUI/AudioSource.h"

#include "Corvane/VeltGUI/Painting.h"
#include "Platform/Core/Text.h"

using painting::InRange;

AudioSource SourceOfMode(int mode) {
    struct Modes {
        int first;
        int last;
        AudioSource source;
    };
    static constexpr Modes kModes[] = {
        {AUDIO_MODE_RADIO, AUDIO_MODE_RADIO_LIST, AudioSource::Radio},
        {AUDIO_MODE_CD_PLAY, AUDIO_MODE_CD_PLAY2, AudioSource::Cd},
        {AUDIO_MODE_MP3_PLAY, AUDIO_MODE_MP3_LIST2, AudioSource::Mp3Disc},
        {AUDIO_MODE_CD_READING, AUDIO_MODE_CD_LOADING, AudioSource::Cd},
        {AUDIO_MODE_USB_PLAY, AUDIO_MODE_USB_READING, AudioSource::Usb},
        {AUDIO_MODE_MYMUSIC_PLAY, AUDIO_MODE_MYMUSIC_INFO3, AudioSource::MyMusic},
        {AUDIO_MODE_IPOD_PLAY, AUDIO_MODE_IPOD_READING, AudioSource::IPod},
        {AUDIO_MODE_AUX, AUDIO_MODE_AUX, AudioSource::Aux},
        {AUDIO_MODE_BT_AUDIO, AUDIO_MODE_BT_AUDIO, AudioSource::Bluetooth},
        {AUDIO_MODE_PHONE_MENU, AUDIO_MODE_PHONE, AudioSource::Phone},
        {AUDIO_MODE_SETUP, AUDIO_MODE_CLOCK_SET, AudioSource::Setup},
    };
    for (const Modes& modes : kModes)
        if (InRange(mode, modes.first, modes.last))
            return modes.source;
    return AudioSource::None;
}

int SourceNameFrame(int mode, int band, int phoneFrame, int setupFrame) {
    using namespace source_name;
    constexpr int None = -1;
    switch (SourceOfMode(mode)) {
    case AudioSource::Radio:
        return InRange(band, RADIO_BAND_AM, RADIO_BAND_FM2) ? Am + (band - RADIO_BAND_AM) : None;
    case AudioSource::Cd:
    case AudioSource::Mp3Disc: return Cd;
    case AudioSource::Usb: return Usb;
    case AudioSource::MyMusic: return MyMusic;
    case AudioSource::IPod: return IPod;
    case AudioSource::Aux: return Aux;
    case AudioSource::Bluetooth: return BtAudio;
    case AudioSource::Phone: return phoneFrame;
    case AudioSource::Setup: return setupFrame;
    case AudioSource::None: break;
    }
    return None;
}

std::u16string_view ReadingMessage(int mode) {
    switch (mode) {
    case AUDIO_MODE_CD_READING: return u"CD를 읽고 있습니다.";
    case AUDIO_MODE_CD_LOADING: return u"CD를 로딩중입니다.";
    case AUDIO_MODE_USB_READING: return u"USB를 읽고 있습니다.";
    case AUDIO_MODE_IPOD_READING: return u"IPod을 읽고 있습니다.";
    default: return {};
    }
}

std::u16string PresetLabel(const AudioRadioInfo& radio) {
    if (radio.scanState != 0 || !InRange(radio.preset, 1, TESMAR_RADIO_PRESETS))
        return {};
    return platform::Format(u"P%d", radio.preset);
}
