#include "Corvane/VeltGUI/DrawMain.h"

#include "Corvane/VeltGUI/Painting.h"

using namespace painting;

void CDrawMain::DrawAudio(CDC& dc) {
    if (Mode() == AUDIO_MODE_OFF) {
        if (Audio().popupShown == 1)
            DrawPopup(dc);
        else
            DrawAudioOffScreen(dc);
        return;
    }

    DrawCornerClock(dc);
    DrawUsbIcon(dc);
    DrawAuxIcon(dc);
    DrawDiscIcon(dc);
    DrawBluetoothIcon(dc);

    m_nSoftKeyState = SoftKeyState::ByMode;
    // The audio bar's setter leaves the phone class behind when a phone mode comes up. It picks the bar's
    // phone view; the full screen shows the phone mode's screen as it does any other mode's.
    const ScreenClass screen = m_screenClass == SCREEN_CLASS_PHONE ? SCREEN_CLASS_AUDIO : m_screenClass;
    if (screen == SCREEN_CLASS_AUDIO || screen == SCREEN_CLASS_SETUP) {
        DrawSourceTitle(dc);
        if (Audio().popupShown == 1)
            DrawPopup(dc);
        else if (screen == SCREEN_CLASS_AUDIO)
            DrawAudioScreen(dc);
        else if (Mode() == AUDIO_MODE_SETUP)
            DrawSetupPage(dc);
        else if (Mode() == AUDIO_MODE_CLOCK_SET)
            DrawClockDateSet(dc);
    }

    DrawVolumeIndicator(dc);
    if (Audio().popupShown == 0)
        DrawSoftKeys(dc);
    DrawLockIcon(dc);
}

void CDrawMain::DrawAudioScreen(CDC& dc) {
    if (Audio().modeSelectPopup == 1 && Mode() == AUDIO_MODE_PHONE_MENU)
        DrawPhoneMenuPopup(dc);
    else if (Audio().modeSelectPopup == 1)
        DrawBandPopup(dc);
    else if (Audio().sourceSelectPopup == 1)
        DrawSourcePopup(dc);
    else
        DrawModeScreen(dc);
}

void CDrawMain::DrawModeScreen(CDC& dc) {
    using Painter = void (CDrawMain::*)(CDC&);
    const auto drawPlaying = [&](Painter panel, Painter screen) {
        (this->*panel)(dc);
        (this->*screen)(dc);
        DrawMuteIcon(dc);
    };

    switch (Mode()) {
    case AUDIO_MODE_RADIO:
    case AUDIO_MODE_RADIO_PRESET:
        if (Radio().band == RADIO_BAND_AM)
            drawPlaying(&CDrawMain::DrawPanel, &CDrawMain::DrawRadioAM);
        else if (Radio().band == RADIO_BAND_FM1 || Radio().band == RADIO_BAND_FM2)
            drawPlaying(&CDrawMain::DrawPanel, &CDrawMain::DrawRadioFM);
        else
            DrawPanel(dc);
        if (Mode() == AUDIO_MODE_RADIO_PRESET)
            DrawRadioPresets(dc);
        break;

    case AUDIO_MODE_CD_PLAY:
    case AUDIO_MODE_CD_PLAY2: drawPlaying(&CDrawMain::DrawPanel, &CDrawMain::DrawCDPlay); break;
    case AUDIO_MODE_MP3_PLAY:
    case AUDIO_MODE_MP3_PLAY2: drawPlaying(&CDrawMain::DrawPanel, &CDrawMain::DrawMP3Play); break;
    case AUDIO_MODE_USB_PLAY:
    case AUDIO_MODE_USB_PLAY2: drawPlaying(&CDrawMain::DrawPanel, &CDrawMain::DrawUSBPlay); break;
    case AUDIO_MODE_MYMUSIC_PLAY: drawPlaying(&CDrawMain::DrawPanel, &CDrawMain::DrawMyMusicPlay); break;
    case AUDIO_MODE_IPOD_PLAY: drawPlaying(&CDrawMain::DrawPanel, &CDrawMain::DrawIPodPlay); break;
    case AUDIO_MODE_AUX: drawPlaying(&CDrawMain::DrawTallPanel, &CDrawMain::DrawAux); break;
    case AUDIO_MODE_BT_AUDIO: drawPlaying(&CDrawMain::DrawTallPanel, &CDrawMain::DrawBTAudio); break;

    case AUDIO_MODE_RADIO_LIST: DrawRadioList(dc); break;
    case AUDIO_MODE_CD_LIST: DrawCDList(dc); break;
    case AUDIO_MODE_MP3_LIST: DrawMP3List(dc); break;
    case AUDIO_MODE_MP3_LIST2: DrawMP3List2(dc); break;
    case AUDIO_MODE_USB_LIST: DrawUSBList(dc); break;
    case AUDIO_MODE_USB_LIST2: DrawUSBList2(dc); break;
    case AUDIO_MODE_MYMUSIC_LIST: DrawMyMusicList(dc); break;
    case AUDIO_MODE_MYMUSIC_EDIT: DrawMyMusicEditList(dc); break;
    case AUDIO_MODE_IPOD_LIST:
    case AUDIO_MODE_IPOD_LIST2: DrawIPodList(dc); break;

    case AUDIO_MODE_CD_INFO:
    case AUDIO_MODE_MP3_INFO:
    case AUDIO_MODE_MP3_INFO3:
    case AUDIO_MODE_USB_INFO:
    case AUDIO_MODE_USB_INFO3:
    case AUDIO_MODE_MYMUSIC_INFO3:
        DrawDarkPanel(dc);
        DrawInfoPopup(dc);
        break;

    case AUDIO_MODE_CD_READING:
    case AUDIO_MODE_CD_LOADING:
    case AUDIO_MODE_USB_READING:
    case AUDIO_MODE_IPOD_READING:
        DrawTallPanel(dc);
        DrawReadingScreen(dc, ReadingMessage(Mode()));
        break;

    case AUDIO_MODE_CALL_HISTORY: DrawCallHistory(dc); break;
    case AUDIO_MODE_PHONEBOOK: DrawPhonebook(dc); break;
    case AUDIO_MODE_CONTACT: DrawContactDetail(dc); break;
    case AUDIO_MODE_CALL: DrawCallScreen(dc); break;
    case AUDIO_MODE_PHONE: DrawPhoneMain(dc); break;
    default: break;
    }
}

void CDrawMain::DrawSourceTitle(CDC& dc) {
    CopyFrame(dc, m_bmpSourceTitle, layout::kSourceTitle,
              SourceNameFrame(Mode(), Radio().band, source_name::TitlePhone, source_name::TitleSetup));
}

void CDrawMain::DrawPanel(CDC& dc) {
    CopyFrame(dc, m_bmpPanel, layout::kPanel);
}

void CDrawMain::DrawTallPanel(CDC& dc) {
    CopyFrame(dc, m_bmpPanelTall, layout::kTallPanel);
}

void CDrawMain::DrawDarkPanel(CDC& dc) {
    CopyFrame(dc, m_bmpPanelDark, layout::kTallPanel);
}
