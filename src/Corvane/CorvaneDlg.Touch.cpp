// What a touch does in each overlay mode.
#include "Corvane/CorvaneDlg.h"

#include "Corvane/AudioModes.h"
#include "Corvane/Globals.h"
#include "Corvane/SysCtrlDlgV2.h"
#include "Corvane/VeltGUI/LayoutMain.h"

#include <utility>

namespace {

constexpr platform::Milliseconds kHoldTime{3000};
constexpr platform::Milliseconds kPauseBeforeSystemDialog{100};
constexpr int kLastAutoHideIndex = 3;

} // namespace

void CCorvaneDlg::OnLButtonDown(platform::Point point) {
    switch (m_nOverlayMode) {
    case OVERLAY_FULL: OnTouchFull(point); break;
    case OVERLAY_AHU_BAR: OnTouchAhuBar(point); break;
    case OVERLAY_AUDIO_BAR: OnTouchAudioBar(point); break;
    case OVERLAY_HIDDEN: break;
    }
}

void CCorvaneDlg::OnLButtonUp(platform::Point /*point*/) {
    StopTimer(m_nTimerHold);
    if (std::exchange(m_bHoldPending, false))
        StartAutoHideTimer(m_nAutoHideIndex);
}

void CCorvaneDlg::OnTouchFull(platform::Point point) {
    const int mode = g_stateStore.GetAudioDisplayMode();
    if (g_rcCloseButton.Contains(point)) {
        if (!modes::IsSetup(mode))
            HideOverlay();
        return;
    }
    if (OnTouchFirmwarePopup(point))
        return;
    if (mode == AUDIO_MODE_OFF && g_rcSysCtrlHoldArea.Contains(point) && m_nTimerHold == 0) {
        m_bHoldPending = true;
        m_nTimerHold = SetTimer(TIMER_HOLD_SYSCTRL, kHoldTime);
        return;
    }
    if (IsHeldForUpdate())
        return;

    if (g_rcAutoHideButton.Contains(point)) {
        CycleAutoHide();
        return;
    }
    if (g_rcAudioBarTouchArea.Contains(point) && !modes::IsSetup(mode))
        SwitchToBar(OVERLAY_AUDIO_BAR);
    else if (g_rcAhuBarTouchArea.Contains(point))
        SwitchToBar(OVERLAY_AHU_BAR);
    SendNaviOverlayCopyData();
}

void CCorvaneDlg::OnTouchBar(OverlayMode bar, platform::Point point) {
    if (g_rcBarHideButton.Contains(point)) {
        HideOverlay();
    } else if (g_rcBarPositionButton.Contains(point)) {
        MoveBarToOtherEdge(bar);
    } else {
        CancelAutoHide();
        ShowFullOverlay();
    }
}

void CCorvaneDlg::SwitchToBar(OverlayMode bar) {
    CancelAutoHide();
    ShowBar(bar);
    g_drawMain.SetBarAtTop(m_bBarAtTop);
}

// Both buttons load before they save, so that changing one setting never reverts the other.
void CCorvaneDlg::CycleAutoHide() {
    const bool hasNext = m_nAutoHideIndex >= 0 && m_nAutoHideIndex < kLastAutoHideIndex;
    m_nAutoHideIndex = hasNext ? m_nAutoHideIndex + 1 : 0;
    StartAutoHideTimer(m_nAutoHideIndex);
    m_config.Load();
    m_config.SetAutoHideIndex(m_nAutoHideIndex);
    m_config.Save();
    KeepOverlayForMode(g_stateStore.GetAudioDisplayMode());
}

void CCorvaneDlg::MoveBarToOtherEdge(OverlayMode bar) {
    m_bBarAtTop = !m_bBarAtTop;
    ShowBar(bar);
    g_drawMain.SetBarAtTop(m_bBarAtTop);
    m_config.Load();
    m_config.SetBarAtTop(m_bBarAtTop);
    m_config.Save();
}

void CCorvaneDlg::OpenSysCtrlDialog() {
    StopTimer(m_nTimerHold);
    StopTimer(m_nTimerAutoHide);
    platform::Sleep(kPauseBeforeSystemDialog);

    CSysCtrlDlgV2 dialog{*this};
    m_pSysCtrlDlg = &dialog;
    dialog.DoModal();
    m_pSysCtrlDlg = nullptr;
    // The hold opens the dialog too, and a download made in it, good or not, ends the pending one.
    CloseUpdateRequiredPopup();

    m_config.Save();
    m_bHoldPending = false;
    StartAutoHideTimer(m_nAutoHideIndex);
}
