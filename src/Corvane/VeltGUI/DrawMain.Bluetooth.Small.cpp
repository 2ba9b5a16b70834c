#include "Corvane/VeltGUI/DrawMain.h"

#include "Corvane/VeltGUI/Painting.h"

using namespace painting;

void CDrawMain::DrawAudioSmallBluetoothIcon(CDC& dc) {
    if (InRange(Status().btState, BT_STATE_CONNECTED, BT_STATE_PHONE))
        CopyFrame(dc, m_bmpAudioBarBtIcons, layout::kBarBluetoothIcon, bar_link_icon::Bluetooth);
}

void CDrawMain::DrawAudioSmallPhoneIcon(CDC& dc) {
    if (Status().btState == BT_STATE_PHONE)
        CopyFrame(dc, m_bmpAudioBarBtIcons, layout::kBarPhoneIcon, bar_link_icon::Phone);
}
