// The dialog's life: start-up, painting, timers and shut-down.
#include "Corvane/CorvaneDlg.h"

#include "Corvane/AudioModes.h"
#include "Corvane/Globals.h"
#include "Platform/Core/Thread.h"

namespace {

constexpr platform::DialogTemplate kTemplate{.id = 102, .size = {400, 240}, .fontFace = {}, .controls = {}};
constexpr int kIconResource = 128;

constexpr platform::Size kCanvasSize = layout::kFullCanvas.GetSize();
constexpr platform::Size kBarSize = layout::kBarCanvas.GetSize();

constexpr platform::Milliseconds kClockPeriod{20'000};
constexpr platform::Milliseconds kAnimationPeriod{500};

} // namespace

CCorvaneDlg::CCorvaneDlg() : Dialog(kTemplate), m_hIcon(platform::Bitmap::FromResource(kIconResource)) {
    g_textPageStore.Clear();
    g_textPageStore.FillDefaults();
}

CCorvaneDlg::~CCorvaneDlg() {
    Destroy();
}

bool CCorvaneDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    if (m_hIcon)
        SetIcon(*m_hIcon);
    SetTitle(u"VELT");
    platform::SetCurrentThreadPriority(platform::kNormalThreadPriority);
    FindPendingMarker();
    MakeTopMost();

    m_bDrawingReady = CreateDrawingSurfaces();
    if (!m_bDrawingReady) {
        Hide(); // A window that cannot be painted must not cover the map.
        return false;
    }
    m_pictureWorker.SetTarget(&g_drawMain);
    m_pictureWorker.Start();
    OpenModuleLink();

    m_config.Load();
    m_nTimerClock = SetTimer(TIMER_CLOCK, kClockPeriod);
    m_bBarAtTop = m_config.GetBarAtTop();
    g_drawMain.SetBarAtTop(m_bBarAtTop);
    // The auto-hide choice is taken from the file at each show; until then the button shows the one in force.
    g_drawMain.SetAutoHideIndex(m_nAutoHideIndex);

    if (m_bDownloadPending)
        ShowFullOverlay();
    else
        HideOverlay();
    return true;
}

bool CCorvaneDlg::CreateDrawingSurfaces() {
    if (!m_bufCanvas.Create(kCanvasSize.width, kCanvasSize.height, platform::kBlack) ||
        !m_bufBackground.Create(kCanvasSize.width, kCanvasSize.height, platform::kWhite) ||
        !m_bufBarCanvas.Create(kBarSize.width, kBarSize.height, platform::kBlack) ||
        !m_bufBarBackground.Create(kBarSize.width, kBarSize.height, platform::kWhite) ||
        !g_drawMain.Init(this, &m_bufCanvas, &m_bufBackground, &m_bufBarCanvas, &m_bufBarBackground,
                         &g_stateStore, &g_textPageStore))
        return false;

    g_drawMain.PaintBackgroundBuffer();
    g_drawMain.CopyBackgroundToCanvas();
    g_drawMain.PaintBarBackgroundBuffer();
    g_drawMain.CopyBarBackgroundToBarCanvas();
    return true;
}

void CCorvaneDlg::OnDestroy() {
    m_pictureWorker.Stop();
    StopTimer(m_nTimerClock);
    StopTimer(m_nTimerAutoHide);
    StopTimer(m_nTimerAnimation);
    CloseModuleLink();
    Dialog::OnDestroy();
}

bool CCorvaneDlg::PreTranslateMessage(const platform::Message& message) {
    switch (message.id) {
    case platform::WM_KEYDOWN:
    case platform::WM_KEYUP: return false; // Not for the base, where a key may end a dialog.
    case platform::WM_CLOSE: return true;
    case WM_OVERLAY_QUIT: Destroy(); return true;
    default: return Dialog::PreTranslateMessage(message);
    }
}

std::int32_t CCorvaneDlg::OnMessage(const platform::Message& message) {
    switch (message.id) {
    case WM_ACTIVATE_INSTANCE: return OnActivateInstance();
    case WM_NAVI_OVERLAY_CONTROL: return OnNaviOverlayControl(message.wParam, message.lParam);
    default: return Dialog::OnMessage(message);
    }
}

void CCorvaneDlg::OnPaint(platform::DrawContext& dc) {
    CDC* canvas = (IsFull() ? m_bufCanvas : m_bufBarCanvas).GetDC();
    if (IsHidden() || !canvas)
        return;
    const platform::Rect client = ClientRect();
    g_drawMain.Attach(*canvas, client.width, client.height, kBarSize.height);
    g_drawMain.Draw(*canvas);
    dc.Copy(canvas->Target().Bounds(), canvas->Target().AsBitmap(), {});
}

void CCorvaneDlg::OnTimer(platform::TimerId id) {
    switch (id) {
    case TIMER_AUTO_HIDE: HideOverlay(); break;
    case TIMER_HOLD_SYSCTRL: OpenSysCtrlDialog(); break;
    case TIMER_CLOCK: g_drawMain.SetCurrentTime(platform::CurrentLocalTime()); break;
    case TIMER_ANIMATION: OnAnimationTimer(); break;
    case TIMER_DELAYED_COMMAND: OnDelayedCommandTimer(); break;
    default: break;
    }
    Dialog::OnTimer(id);
}

void CCorvaneDlg::OnAnimationTimer() {
    StopTimer(m_nTimerAnimation);
    const int mode = g_stateStore.GetAudioDisplayMode();
    if (modes::IsReading(mode))
        g_drawMain.InvalidateReadingSpinner();
    else if (mode == AUDIO_MODE_SETUP)
        g_drawMain.InvalidateDownloadDots();
    else
        return;
    StartAnimationTimer();
}

void CCorvaneDlg::StartAnimationTimer() {
    m_nTimerAnimation = SetTimer(TIMER_ANIMATION, kAnimationPeriod);
}

void CCorvaneDlg::StopTimer(platform::TimerId& timer) {
    if (timer != 0)
        KillTimer(timer);
    timer = 0;
}
