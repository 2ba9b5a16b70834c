#include "Corvane/VeltGUI/DrawMain.h"

#include "Corvane/VeltGUI/Painting.h"

using namespace painting;

namespace {

enum Frame { BluetoothFrame, PhoneFrame };

} // namespace

void CDrawMain::DrawAudioSmallBluetoothIcon(CDC& dc) {
    if (InRange(Status().btState, BT_STATE_CONNECTED, BT_STATE_PHONE))
        CopyFrame(dc, m_bmpAudioBarBtIcons, layout::kBarBluetoothIcon, BluetoothFrame);
}

void CDrawMain::DrawAudioSmallPhoneIcon(CDC& dc) {
    if (Status().btState == BT_STATE_PHONE)
        CopyFrame(dc, m_bmpAudioBarBtIcons, layout::kBarPhoneIcon, PhoneFrame);
}
