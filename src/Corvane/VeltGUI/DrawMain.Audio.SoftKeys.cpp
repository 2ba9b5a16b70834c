#include "Corvane/VeltGUI/DrawMain.h"

#include "Corvane/VeltGUI/Painting.h"
#include "Corvane/VeltGUI/SetupItems.h"

using namespace painting;

namespace {

bool HasNoSoftKeys(int mode) {
    return IsTrackInfoMode(mode) || !ReadingMessage(mode).empty() || mode == AUDIO_MODE_OFF ||
           mode == AUDIO_MODE_AUX || mode == AUDIO_MODE_BT_AUDIO || mode == AUDIO_MODE_CALL ||
           mode == AUDIO_MODE_PHONE;
}

bool HasOnlyBackAndMenu(int mode) {
    constexpr std::array kModes{AUDIO_MODE_RADIO_LIST, AUDIO_MODE_CD_LIST,    AUDIO_MODE_MP3_LIST,
                                AUDIO_MODE_MP3_LIST2,  AUDIO_MODE_USB_LIST,   AUDIO_MODE_IPOD_LIST,
                                AUDIO_MODE_IPOD_LIST2, AUDIO_MODE_PHONE_MENU, AUDIO_MODE_CONTACT};
    return std::find(kModes.begin(), kModes.end(), mode) != kModes.end();
}

/// Below its list, the phone category has soft keys only on these pages.
bool IsPhonePageWithSoftKeys(const AudioNormalInfo& audio) {
    if (audio.audioDisplayMode != AUDIO_MODE_SETUP || audio.setupCategory != SETUP_CATEGORY_PHONE)
        return false;
    return audio.setupItem == setup::MicVolume ||
           (audio.setupItem == setup::RegisteredPhones && setup::PhoneLevel(audio) == 0) ||
           (audio.setupItem == setup::Download && InRange(setup::PhoneCursor(audio), 1, 3));
}

} // namespace

bool CDrawMain::AreSoftKeysSuppressed() const {
    if (m_nSoftKeyState != SoftKeyState::ByMode)
        return m_nSoftKeyState == SoftKeyState::Hidden;
    const AudioNormalInfo& audio = Audio();
    if (IsPhonePageWithSoftKeys(audio))
        return false;
    return (audio.modeSelectPopup == 1 && Mode() != AUDIO_MODE_PHONE_MENU) || audio.sourceSelectPopup == 1 ||
           audio.popupShown == 1 || (Mode() == AUDIO_MODE_SETUP && audio.setupRawByte != 0);
}

void CDrawMain::DrawSoftKeys(CDC& dc) {
    enum BarKind { Menu, ModeKeys };
    if (AreSoftKeysSuppressed() || HasNoSoftKeys(Mode()))
        return;
    const int kind = Audio().softKeyBarKind;
    if (HasOnlyBackAndMenu(Mode()) || (kind == Menu && Mode() == AUDIO_MODE_SETUP))
        CopyFrame(dc, m_bmpSoftKeysBackMenu, layout::kSoftKeyBar);
    else if (kind == Menu && Mode() != AUDIO_MODE_CLOCK_SET)
        CopyFrame(dc, m_bmpSoftKeysMenu, layout::kSoftKeyBar);
    else if (kind == ModeKeys)
        DrawModeKeys(dc);
}

void CDrawMain::DrawModeKeys(CDC& dc) {
    using namespace layout;
    const auto draw = [&](const CSkinBitmap& bar, const CSkinBitmap& lit, std::span<const Rect> keys) {
        CopyFrame(dc, bar, kSoftKeyBar);
        CopyCell(dc, lit, keys, Audio().softKeyHighlight - 1);
    };

    switch (Mode()) {
    case AUDIO_MODE_RADIO:
    case AUDIO_MODE_RADIO_PRESET: draw(m_bmpSoftKeysRadio, m_bmpSoftKeysRadioLit, kThreeSoftKeys); break;
    case AUDIO_MODE_CD_PLAY:
    case AUDIO_MODE_CD_PLAY2: draw(m_bmpSoftKeysCd, m_bmpSoftKeysCdLit, kFourSoftKeys); break;
    case AUDIO_MODE_MP3_PLAY:
    case AUDIO_MODE_MP3_PLAY2:
    case AUDIO_MODE_USB_PLAY:
    case AUDIO_MODE_USB_PLAY2: draw(m_bmpSoftKeysMp3, m_bmpSoftKeysMp3Lit, kFiveSoftKeys); break;
    case AUDIO_MODE_MYMUSIC_PLAY: draw(m_bmpSoftKeysMyMusic, m_bmpSoftKeysMyMusicLit, kFiveSoftKeys); break;
    case AUDIO_MODE_MYMUSIC_LIST:
        draw(m_bmpSoftKeysMyMusicList, m_bmpSoftKeysMyMusicListLit, kTwoSoftKeys);
        break;
    case AUDIO_MODE_MYMUSIC_EDIT:
        draw(m_bmpSoftKeysMyMusicEdit, m_bmpSoftKeysMyMusicEditLit, kFourSoftKeys);
        break;
    case AUDIO_MODE_IPOD_PLAY: draw(m_bmpSoftKeysIpod, m_bmpSoftKeysIpodLit, kThreeSoftKeys); break;
    case AUDIO_MODE_CALL_HISTORY:
    case AUDIO_MODE_PHONEBOOK: draw(m_bmpSoftKeysPhoneList, m_bmpSoftKeysPhoneListLit, kTwoSoftKeys); break;
    case AUDIO_MODE_SETUP:
        if (m_nSoftKeyState == SoftKeyState::Phones)
            draw(m_bmpSoftKeysPhones, m_bmpSoftKeysPhonesLit, kThreeSoftKeys);
        else if (m_nSoftKeyState == SoftKeyState::PhonesConnected)
            draw(m_bmpSoftKeysPhonesConnected, m_bmpSoftKeysPhonesConnectedLit, kThreeSoftKeys);
        break;
    default: break;
    }
}
