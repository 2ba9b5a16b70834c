#include "Corvane/VeltGUI/DrawMain.h"

#include "Corvane/VeltGUI/Painting.h"

using namespace painting;

namespace {

// A button's frames are numbered as the buttons are.

int ButtonOfBand(int band) {
    switch (band) {
    case RADIO_BAND_AM: return band_button::Am;
    case RADIO_BAND_FM2: return band_button::Fm2;
    default: return band_button::Fm1;
    }
}

int ButtonOfSource(AudioSource source) {
    using namespace source_button;
    switch (source) {
    case AudioSource::Cd:
    case AudioSource::Mp3Disc: return Cd;
    case AudioSource::Usb:
    case AudioSource::IPod: return Usb;
    case AudioSource::Aux: return Aux;
    case AudioSource::MyMusic: return MyMusic;
    case AudioSource::Bluetooth: return BtAudio;
    default: return None;
    }
}

/// Until the driver moves the selection, it rests on what is playing.
int SelectedButton(const AudioNormalInfo& audio, int current) {
    return audio.softKeyHighlight > 0 ? audio.softKeyHighlight - 1 : current;
}

} // namespace

void CDrawMain::DrawBandPopup(CDC& dc) {
    const int current = ButtonOfBand(Radio().band);
    const int selected = SelectedButton(Audio(), current);
    CopyFrame(dc, m_bmpBandPopup, layout::kPanel);
    CopyFrame(dc, m_bmpBandButtonsLit, CellAt(layout::kBandButtons, selected), selected);
    CopyFrame(dc, m_bmpBandLabels, layout::kBandLabels[current], current);
}

void CDrawMain::DrawSourcePopup(CDC& dc) {
    const AudioNormalInfo& audio = Audio();
    const int selected = SelectedButton(audio, ButtonOfSource(SourceOfMode(Mode())));
    const std::array available{audio.cdAvailable == 1, audio.usbAvailable == 1, audio.auxAvailable == 1,
                               audio.myMusicAvailable == 1, audio.btAudioAvailable == 1};

    CopyFrame(dc, m_bmpSourcePopup, layout::kPanel);
    if (Status().usbPresent == 1)
        CopyFrame(dc, m_bmpSourceLabelUsb, layout::kSourceLabelUsb);
    for (int button = 0; button < std::ssize(available); ++button) {
        const bool isIPod = button == source_button::Usb && Status().ipodPresent == 1;
        if (!available[button])
            CopyFrame(dc, m_bmpSourceButtons, layout::kMenuButtons[button], button);
        else if (button == selected)
            CopyFrame(dc, m_bmpSourceButtonsLit, layout::kMenuButtons[button],
                      isIPod ? source_button::IPod : button);
    }
}

void CDrawMain::DrawPhoneMenuPopup(CDC& dc) {
    const int selected = Audio().softKeyHighlight - 1;
    CopyFrame(dc, m_bmpPhoneMenuPopup, layout::kPanel);
    CopyFrame(dc, m_bmpPhoneMenuButtonsLit, CellAt(layout::kMenuButtons, selected), selected);
}
