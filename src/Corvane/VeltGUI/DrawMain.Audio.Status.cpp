#include "Corvane/VeltGUI/DrawMain.h"

#include "CECommonFiles/UI/DrawHelper.h"
#include "Corvane/VeltGUI/Painting.h"
#include "Platform/Core/Text.h"

using namespace painting;
using platform::Format;

void CDrawMain::DrawUsbIcon(CDC& dc) {
    if (Status().ipodPresent == 1 || Status().usbPresent == 1)
        CopyFrame(dc, m_bmpUsbIcon, layout::kUsbIcon);
}

void CDrawMain::DrawAuxIcon(CDC& dc) {
    if (Status().auxPresent == 1)
        CopyFrame(dc, m_bmpAuxIcon, layout::kAuxIcon);
}

void CDrawMain::DrawDiscIcon(CDC& dc) {
    if (Status().discPresent == 1)
        CopyFrame(dc, m_bmpDiscIcon, layout::kDiscIcon);
}

void CDrawMain::DrawBluetoothIcon(CDC& dc) {
    CopyFrame(dc, m_bmpBluetoothIcons, layout::kBluetoothIcon, Status().btState - 1);
}

void CDrawMain::DrawMuteIcon(CDC& dc) {
    if (Audio().mute != 0)
        KeyFrame(dc, m_bmpMuteIcon, layout::kMuteIcon);
}

void CDrawMain::DrawLockIcon(CDC& dc) {
    if (Audio().rearSeatLock == 1)
        KeyFrame(dc, m_bmpLockIcon, layout::kLockIcon);
    else if (const CDC* background = m_background->GetDC())
        CDrawHelper{dc, background->Target().AsBitmap()}.Copy(layout::kLockIcon, layout::kLockIcon.TopLeft());
}

void CDrawMain::DrawVoiceRecognitionIcon(CDC& dc) {
    KeyFrame(dc, m_bmpVoiceRecognitionIcons, layout::kVoiceRecognitionIcon, Status().voiceState - 1);
}

void CDrawMain::DrawVolumeIndicator(CDC& dc) {
    if (Audio().displaySetting == 0)
        return;
    const int volume = std::clamp(int{Audio().volume}, 0, kMaxVolume);
    CopyFrame(dc, m_bmpVolumeFrame, layout::kVolumeFrame);
    CopyFrame(dc, m_bmpVolumeBar, FilledPart(layout::kVolumeBar, volume, kMaxVolume));
    if (volume == 0 || volume == kMaxVolume)
        CopyFrame(dc, m_bmpVolumeMinMax, layout::kVolumeMinMax,
                  volume == 0 ? volume_limit::Min : volume_limit::Max);
    else
        DrawDigits(dc, m_bmpVolumeDigits, layout::kVolumeDigits, Format(u"%d", volume));
}
