#include "Corvane/VeltGUI/DrawMain.h"

#include "Corvane/VeltGUI/Painting.h"
#include "Platform/Core/Debug.h"
#include "Platform/Core/Text.h"

using namespace painting;
using platform::Format;

namespace {

constexpr TextForm kCentred{18, kBlack, TextAlign::Center};

void DrawMessage(CDC& dc, std::u16string_view text) {
    DrawText(dc, kCentred, layout::kBarMessage, text);
}

/// Name and number, as far as the page has them.
std::u16string PartyText(const CTextPage& page, int nameLine, std::u16string_view fallback) {
    if (page.m_nLineCount < 1)
        return std::u16string{fallback};
    if (page.m_nLineCount == 1)
        return page.GetLine(nameLine);
    return Format(u"%s %s", page.GetLine(nameLine), page.GetLine(nameLine + 1));
}

} // namespace

void CDrawMain::DrawAudioSmall(CDC& dc) {
    DEBUGCHK(m_store);
    if (Mode() == AUDIO_MODE_OFF) {
        DrawAudioSmallOff(dc);
        return;
    }
    DrawAudioSmallBluetoothIcon(dc);
    DrawAudioSmallPhoneIcon(dc);

    if (Audio().popupShown == 1) {
        DrawAudioSmallSourceIcon(dc);
        DrawAudioSmallPopup(dc);
    } else if (m_screenClass != SCREEN_CLASS_OFF) {
        DrawAudioSmallSourceIcon(dc);
        DrawAudioSmallTextField(dc);
        DrawAudioSmallView(dc);
    }

    // Each of these wipes the field first, so the later one wins.
    if (Audio().displaySetting == 1) {
        DrawAudioSmallTextField(dc);
        DrawAudioSmallVolume(dc);
    }
    if (Status().voiceState != 0) {
        DrawAudioSmallTextField(dc);
        DrawAudioSmallVoiceRecognition(dc);
    }
}

void CDrawMain::DrawAudioSmallView(CDC& dc) {
    const AudioSource source = SourceOfMode(Mode());
    if (m_screenClass == SCREEN_CLASS_SETUP) {
        if (source == AudioSource::Setup)
            DrawAudioSmallSetup(dc);
        return;
    }
    if (source == AudioSource::Phone)
        DrawAudioSmallPhone(dc);
    if (m_screenClass != SCREEN_CLASS_AUDIO)
        return;

    if (!ReadingMessage(Mode()).empty()) {
        DrawAudioSmallReading(dc);
        return;
    }
    switch (source) {
    case AudioSource::Radio:
        if (Radio().band == RADIO_BAND_AM)
            DrawAudioSmallAM(dc);
        else if (Radio().band == RADIO_BAND_FM1 || Radio().band == RADIO_BAND_FM2)
            DrawAudioSmallFM(dc);
        break;
    case AudioSource::Cd: DrawAudioSmallCD(dc); break;
    case AudioSource::Mp3Disc:
    case AudioSource::Usb:
    case AudioSource::MyMusic:
    case AudioSource::IPod:
    case AudioSource::Bluetooth: DrawAudioSmallMedia(dc); break;
    case AudioSource::Aux: DrawAudioSmallAux(dc); break;
    default: break;
    }
}

void CDrawMain::DrawAudioSmallSourceIcon(CDC& dc) {
    CopyFrame(dc, m_bmpAudioBarSourceIcons, layout::kBarSourceIcon,
              SourceNameFrame(Mode(), Radio().band, source_name::BarPhone, source_name::BarSetup));
}

void CDrawMain::DrawAudioSmallTextField(CDC& dc) {
    CopyFrame(dc, m_bmpAudioBarTextField, layout::kBarTextField);
}

void CDrawMain::DrawAudioSmallAM(CDC& dc) {
    DrawAudioSmallRadio(dc);
}

void CDrawMain::DrawAudioSmallFM(CDC& dc) {
    DrawAudioSmallRadio(dc);
}

void CDrawMain::DrawAudioSmallRadio(CDC& dc) {
    DrawText(dc, {19, kBlack, TextAlign::Center}, layout::kBarFrequency, Radio().frequencyText[0].Get());
    DrawText(dc, {15, kBlack}, layout::kBarPreset, PresetLabel(Radio()));
    DrawAudioSmallRightText(dc, {});
}

void CDrawMain::DrawAudioSmallCD(CDC& dc) {
    const AudioMediaPlayInfo& disc = *m_store->GetAudioMediaPlayInfo();
    DrawText(dc, {18, kBlack}, layout::kBarTrack, Format(u"트랙 %02d", disc.trackOrTotal));
    DrawAudioSmallRightText(dc, disc.playTime.Get());
}

void CDrawMain::DrawAudioSmallPopup(CDC& dc) {
    DrawMessage(dc, Format(u"%s %s", Audio().popupText[0].Get(), Audio().popupText[1].Get()));
}

void CDrawMain::DrawAudioSmallAux(CDC& dc) {
    DrawMessage(dc, kAuxMessage);
}

void CDrawMain::DrawAudioSmallReading(CDC& dc) {
    DrawMessage(dc, ReadingMessage(Mode()));
}

void CDrawMain::DrawAudioSmallPhone(CDC& dc) {
    switch (Mode()) {
    case AUDIO_MODE_PHONE_MENU: DrawMessage(dc, u"폰 메뉴"); break;
    case AUDIO_MODE_CALL_HISTORY: DrawMessage(dc, u"최신통화목록"); break;
    case AUDIO_MODE_PHONEBOOK:
    case AUDIO_MODE_CONTACT: DrawMessage(dc, u"전화번호부"); break;
    case AUDIO_MODE_CALL:
        DrawMessage(dc, PartyText(Page(PAGE_CAN_CALLER), kCallerNameLine, u"Received Call.. "));
        break;
    case AUDIO_MODE_PHONE: DrawMessage(dc, PartyText(Page(PAGE_422_PHONE), 0, u"Sending Call.. ")); break;
    default: break;
    }
}

void CDrawMain::DrawAudioSmallSetup(CDC& dc) {
    DrawMessage(dc, u"셋업 메뉴가 실행 중입니다.");
}

void CDrawMain::DrawAudioSmallVolume(CDC& dc) {
    const int volume = Audio().volume;
    const Text format = volume <= 0 ? u"VOLUME MIN" : volume >= kMaxVolume ? u"VOLUME MAX" : u"VOLUME %02d";
    DrawText(dc, kCentred, layout::kBarVolumeLine, Format(format, volume));
}

void CDrawMain::DrawAudioSmallVoiceRecognition(CDC& dc) {
    constexpr std::array kStates{u"인식중", u"분석중", u"안내중"};
    if (InRange(Status().voiceState, 1, kStates.size()))
        DrawText(dc, kCentred, layout::kBarVolumeLine, kStates[Status().voiceState - 1]);
}

void CDrawMain::DrawAudioSmallOff(CDC& dc) {
    DrawMessage(dc, u"AUDIO OFF");
}

void CDrawMain::DrawAudioSmallRightText(CDC& dc, Text playTime) {
    DrawText(dc, {16, kWhite, TextAlign::Right}, layout::kBarRightText,
             Audio().mute == 1 ? u"[MUTE]" : playTime);
}
