// The overlay's four modes, and hiding by itself.
#include "Corvane/CorvaneDlg.h"

#include "Corvane/AudioModes.h"
#include "Corvane/Globals.h"

namespace {

using namespace std::chrono_literals;

using layout::kBarCanvas;
using layout::kDisplay;

static_assert(kDisplay == platform::kScreen);
constexpr platform::Rect kFullFrame =
    layout::kFullCanvas.Translated(0, kDisplay.height - layout::kFullCanvas.height);
constexpr platform::Rect kHiddenFrame = kDisplay.Translated(0, kDisplay.height);
constexpr platform::Rect kTopBarFrame = kBarCanvas;
constexpr platform::Rect kBottomBarFrame = kBarCanvas.Translated(0, kDisplay.height - kBarCanvas.height);

/// By auto-hide index. Any other index means never.
constexpr std::array<platform::Milliseconds, 3> kAutoHideDelays{3s, 5s, 7s};

} // namespace

void CCorvaneDlg::ShowFullOverlay() {
    if (!CanShow())
        return;
    if (m_bStayUp)
        StopTimer(m_nTimerAutoHide);
    else
        RestartAutoHideFromSettings();
    if (!IsFull())
        PostNaviOverlayShown(1, NAVI_SHOWN_FULL);
    ShowAs(OVERLAY_FULL, kFullFrame);
}

// The navigation is told last, as by a hide: it may send to us before it answers, and what it asks
// then is to have the last word.
void CCorvaneDlg::ShowBar(OverlayMode bar) {
    if (!CanShow())
        return;
    RestartAutoHideFromSettings();
    const bool comesUp = IsFull() || IsHidden();
    if (comesUp)
        PostNaviOverlayShown(0, bar == OVERLAY_AHU_BAR ? NAVI_SHOWN_AHU_BAR : NAVI_SHOWN_AUDIO_BAR);
    ShowAs(bar, m_bBarAtTop ? kTopBarFrame : kBottomBarFrame);
    if (comesUp)
        SendNaviOverlayCopyData();
}

void CCorvaneDlg::ShowAs(OverlayMode mode, const platform::Rect& frame) {
    g_drawMain.SetLayout(mode);
    Move(frame);
    Show();
    BringToFront();
    m_nOverlayMode = mode;
    KeepOverlayForMode(g_stateStore.GetAudioDisplayMode());
}

void CCorvaneDlg::HideOverlay() {
    PostNaviOverlayHidden(IsFull());
    Hide();
    Move(kHiddenFrame);
    CancelAutoHide();
    g_drawMain.SetLayout(OVERLAY_HIDDEN);
    m_nOverlayMode = OVERLAY_HIDDEN;
    SendNaviOverlayCopyData();
}

void CCorvaneDlg::RaiseOverlay(OverlayMode bar) {
    if (IsFull())
        ShowFullOverlay();
    else
        ShowBar(bar);
    KeepOverlayForMode(g_stateStore.GetAudioDisplayMode());
}

// The file is read at every show, so an edit takes effect without a restart.
void CCorvaneDlg::RestartAutoHideFromSettings() {
    m_config.Load();
    m_nAutoHideIndex = m_config.GetAutoHideIndex();
    StartAutoHideTimer(m_nAutoHideIndex);
}

// The button shows the choice also while nothing hides by itself, as the next touch goes on from it.
void CCorvaneDlg::StartAutoHideTimer(int index) {
    StopTimer(m_nTimerAutoHide);
    g_drawMain.SetAutoHideIndex(index);
    if (IsHeldForUpdate() || m_bStayUp)
        return;
    if (index >= 0 && index < std::ssize(kAutoHideDelays))
        m_nTimerAutoHide = SetTimer(TIMER_AUTO_HIDE, kAutoHideDelays[index]);
}

void CCorvaneDlg::CancelAutoHide() {
    StopTimer(m_nTimerAutoHide);
    m_bStayUp = false;
}

void CCorvaneDlg::KeepOverlayForMode(int audioDisplayMode) {
    if (modes::KeepsOverlayUp(audioDisplayMode))
        StopTimer(m_nTimerAutoHide);
}
