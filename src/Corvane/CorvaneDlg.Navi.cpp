// The messages exchanged with the navigation program.
#include "Corvane/CorvaneDlg.h"

#include "Corvane/Globals.h"

using platform::TopLevelWindow;

namespace {

constexpr std::int32_t kIlluminated = 255;

} // namespace

std::int32_t CCorvaneDlg::OnNaviOverlayControl(std::int32_t request, std::int32_t argument) {
    if (request == NAVI_REQUEST_HIDE)
        HideOverlay();
    else if (request == NAVI_REQUEST_SHOW && argument == NAVI_SHOW_FULL)
        OnActivateInstance();
    else if (request == NAVI_REQUEST_SHOW && argument == NAVI_SHOW_AHU_BAR)
        ShowAhuBar();
    else if (request == NAVI_REQUEST_SHOW && argument == NAVI_SHOW_AUDIO_BAR)
        ShowAudioBar();
    else if (request == NAVI_REQUEST_ENABLE && (argument == 0 || argument == 1))
        m_bOverlayEnabled = argument == 1;
    return 0;
}

std::int32_t CCorvaneDlg::OnActivateInstance() {
    ShowFullOverlay();
    KeepOverlayForMode(g_stateStore.GetAudioDisplayMode());
    return 0;
}

void CCorvaneDlg::SendNaviOverlayCopyData() {
    if (const std::optional<TopLevelWindow> navi = TopLevelWindow::Find(kNaviWindowTitle))
        navi->Send({platform::WM_COPYDATA, 0, COPYDATA_NAVI_OVERLAY});
}

void CCorvaneDlg::PostNaviOverlayShown(std::int32_t wParam, std::int32_t lParam) {
    TopLevelWindow::Broadcast({WM_NAVI_OVERLAY_SHOWN, wParam, lParam});
}

void CCorvaneDlg::PostNaviOverlayHidden(bool wasFull) {
    TopLevelWindow::Broadcast({WM_NAVI_OVERLAY_HIDDEN, wasFull ? 1 : 0, -1});
}

void CCorvaneDlg::PostNaviIllumination(int flag) {
    TopLevelWindow::Broadcast({WM_NAVI_ILLUMINATION, flag == 1 ? kIlluminated : 0, flag});
}

void CCorvaneDlg::PostNaviCommand(std::int32_t code) {
    TopLevelWindow::Broadcast({WM_NAVI_COMMAND, code, 0});
}

void CCorvaneDlg::PostNaviFwUpdated() {
    TopLevelWindow::Broadcast({WM_NAVI_FW_UPDATED, 0, 0});
}
