#include "Corvane/VeltGUI/DrawMain.h"

#include "CECommonFiles/UI/DrawHelper.h"
#include "Corvane/VeltGUI/Painting.h"
#include "Platform/Core/Debug.h"

using namespace painting;

namespace {

CDC* ContextOf(CDrawingMemoryBuffer* buffer) {
    return buffer ? buffer->GetDC() : nullptr;
}

} // namespace

bool CDrawMain::Init(platform::Invalidatable* owner, CDrawingMemoryBuffer* canvas,
                     CDrawingMemoryBuffer* background, CDrawingMemoryBuffer* barCanvas,
                     CDrawingMemoryBuffer* barBackground, CVehicleStateStore* store,
                     CTextPageStore* textPages) {
    DEBUGCHK(owner && canvas && background && store && textPages);
    if (!LoadBitmaps())
        return false;
    m_owner = owner;
    m_canvas = canvas;
    m_background = background;
    m_barCanvas = barCanvas;
    m_barBackground = barBackground;
    if (!CreateAlbumArtBuffer())
        return false;
    m_store = store;
    m_textPages = textPages;
    return true;
}

void CDrawMain::PaintBackgroundBuffer() {
    if (CDC* background = ContextOf(m_background))
        CopyFrame(*background, m_bmpBackground, layout::kFullCanvas);
}

void CDrawMain::CopyBackgroundToCanvas() {
    CDC* canvas = ContextOf(m_canvas);
    const CDC* background = ContextOf(m_background);
    if (canvas && background)
        CDrawHelper{*canvas, background->Target().AsBitmap()}.Copy(layout::kFullCanvas);
}

void CDrawMain::PaintBarBackgroundBuffer() {
    // The two bars have no common ground: each paint starts with that bar's own picture.
}

void CDrawMain::CopyBarBackgroundToBarCanvas() {
    CDC* canvas = ContextOf(m_barCanvas);
    const CDC* background = ContextOf(m_barBackground);
    if (canvas && background)
        CDrawHelper{*canvas, background->Target().AsBitmap()}.CopyKeyed(layout::kBarCanvas, {},
                                                                        kSkinKeyColor);
}

bool CDrawMain::Attach(CDC& dc, int width, int height, int barHeight) {
    constexpr int kTooSmall = 10;
    if (width <= kTooSmall || height <= kTooSmall)
        return false;
    m_target = &dc;
    m_targetSize = {width, height};
    m_barHeight = barHeight;
    return true;
}

bool CDrawMain::Draw(CDC& dc) {
    if (!m_target || !m_store)
        return false;
    switch (m_layout) {
    case OVERLAY_FULL:
        DrawBackground(dc);
        DrawAudio(dc);
        DrawAutoHideButton(dc);
        DrawAHU(dc);
        if (m_bFwUpdateRequiredPopup == 1)
            DrawFwUpdateRequiredPopup(dc);
        else if (m_bFwUpdateOfferPopup == 1)
            DrawFwUpdateOfferPopup(dc);
        break;
    case OVERLAY_AHU_BAR:
        DrawAHUSmallBackground(dc);
        DrawAHUSmall(dc);
        DrawBarPositionButton(dc);
        break;
    case OVERLAY_AUDIO_BAR:
        DrawAudioSmallBackground(dc);
        DrawAudioSmall(dc);
        DrawBarPositionButton(dc);
        break;
    case OVERLAY_HIDDEN: break;
    }
    return true;
}

void CDrawMain::SetLayout(OverlayMode mode) {
    if (m_target && (mode == OVERLAY_AHU_BAR || mode == OVERLAY_AUDIO_BAR))
        InvalidateSmallBar();
    m_layout = mode;
}

void CDrawMain::SetBarAtTop(bool atTop) {
    m_barAtTop = atTop;
    Invalidate(g_rcBarPositionButton);
}

void CDrawMain::SetAutoHideIndex(int index) {
    if (!InRange(index, 0, m_bmpAutoHideButton.Picture().frames - 1))
        return;
    m_autoHideIndex = index;
    Invalidate(g_rcAutoHideButton);
}

void CDrawMain::SetFwUpdateRequiredPopup(int show) {
    m_bFwUpdateRequiredPopup = show;
    Invalidate(g_rcFwPopup);
}

void CDrawMain::SetFwUpdateOfferPopup(int show) {
    m_bFwUpdateOfferPopup = show;
    Invalidate(g_rcFwPopup);
}

void CDrawMain::DrawBackground(CDC& dc) {
    if (const CDC* background = ContextOf(m_background))
        CDrawHelper{dc, background->Target().AsBitmap()}.Copy(Rect::At({}, m_targetSize));
}

void CDrawMain::DrawAHUSmallBackground(CDC& dc) {
    CopyFrame(dc, m_bmpAhuBarBackground, {0, 0, m_targetSize.width, m_barHeight});
}

void CDrawMain::DrawAudioSmallBackground(CDC& dc) {
    CopyFrame(dc, m_bmpAudioBarBackground, {0, 0, m_targetSize.width, m_barHeight});
}

void CDrawMain::DrawAutoHideButton(CDC& dc) {
    CopyFrame(dc, m_bmpAutoHideButton, g_rcAutoHideButton, m_autoHideIndex);
}

void CDrawMain::DrawBarPositionButton(CDC& dc) {
    CopyFrame(dc, m_bmpBarPositionButton, g_rcBarPositionButton,
              m_barAtTop ? bar_position::Down : bar_position::Up);
}

void CDrawMain::DrawFwUpdateRequiredPopup(CDC& dc) {
    DEBUGCHK(m_store);
    CopyFrame(dc, m_bmpFwUpdateRequiredPopup, g_rcFwPopup);
}

void CDrawMain::DrawFwUpdateOfferPopup(CDC& dc) {
    CopyFrame(dc, m_bmpFwUpdateOfferPopup, g_rcFwPopup);
}

void CDrawMain::InvalidateArea(const Rect& area) {
    if (m_owner)
        m_owner->InvalidateRect(area);
}

void CDrawMain::InvalidateArea(std::span<const Rect> cells) {
    for (const Rect& cell : cells)
        InvalidateArea(cell);
}
