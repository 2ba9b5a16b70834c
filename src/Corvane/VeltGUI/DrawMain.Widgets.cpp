#include "Corvane/VeltGUI/DrawMain.h"

#include "Corvane/VeltGUI/Painting.h"
#include "Platform/Core/Text.h"

using namespace painting;
using platform::Format;

namespace {

constexpr TextForm kTitle{18, kTitleAmber};

constexpr TextForm RowText(bool lit) {
    return {20, lit ? kBlack : kWhite};
}

constexpr int MarkFrame(bool set, bool lit) {
    if (lit)
        return set ? mark::SetLit : mark::ClearLit;
    return set ? mark::Set : mark::Clear;
}

int ThumbOffset(int position, int count) {
    constexpr int kTravel = layout::kScrollTrack.height - layout::kScrollThumb.height;
    if (position == 1)
        return 0;
    if (position == count)
        return kTravel;
    // A position off the list keeps the thumb at the nearer end.
    if (position < 1)
        return 0;
    if (position > count)
        return kTravel;
    return kTravel / (count - 1) * (position - 1);
}

void DrawBox(CDC& dc, const CSkinBitmap& box, const Rect& area, std::u16string_view text, bool lit) {
    KeyFrame(dc, box, area, lit ? value_box::Lit : value_box::Unlit);
    DrawText(dc, {.height = 16, .align = TextAlign::Center, .topMargin = 4}, area, text);
}

} // namespace

void CDrawMain::DrawValuePagePanel(CDC& dc) {
    CopyFrame(dc, m_bmpValuePagePanel, layout::kPanel);
}

void CDrawMain::DrawListPagePanel(CDC& dc) {
    CopyFrame(dc, m_bmpListPagePanel, layout::kPanel);
}

void CDrawMain::DrawValuePage(CDC& dc, const CSkinBitmap& picture, Text title) {
    DrawValuePagePanel(dc);
    CopyFrame(dc, picture, layout::kPagePicture);
    DrawPageTitle(dc, title);
}

/// Draws the panel and, over a page that has rows, its first line as the title. False when it has none.
bool CDrawMain::DrawTitledList(CDC& dc, const CTextPage& page) {
    DrawListPagePanel(dc);
    if (page.m_nLineCount < 2)
        return false;
    DrawPageTitle(dc, page.GetLine(0));
    return true;
}

/// Counter, cursor, scroll bar, and the lines after the title up to the first empty one.
void CDrawMain::DrawListBody(CDC& dc, const CTextPage& page, const RowPainter& drawRow) {
    const int cursorRow = Audio().listCursor - 1;
    DrawPageCounter(dc, Status().listPosition, Status().listCount);
    DrawHighlightBar(dc, cursorRow);
    for (int row = 0; row < layout::kListRows && row + 1 < page.m_nLineCount; ++row) {
        const std::u16string text = page.GetLine(row + 1);
        if (text.empty())
            break;
        drawRow(text, row, row == cursorRow);
    }
    DrawScrollBar(dc, Status().listPosition, Status().listCount);
}

void CDrawMain::DrawPageTitle(CDC& dc, Text title) {
    DrawText(dc, kTitle, layout::kPageTitle, title);
}

void CDrawMain::DrawListTitle(CDC& dc, Text title, int iconFrame) {
    CopyFrame(dc, m_bmpListTitleIcons, layout::kListTitleIcon, iconFrame);
    DrawText(dc, kTitle, layout::kListTitle, title);
}

void CDrawMain::DrawPageCounter(CDC& dc, int page, int pages) {
    DrawText(dc, {18, kTitleAmber, TextAlign::Right}, layout::kPageCounter, Format(u"%d/%d", page, pages));
}

void CDrawMain::DrawScrollBar(CDC& dc, int position, int count) {
    CopyFrame(dc, m_bmpScrollTrack, layout::kScrollTrack);
    KeyFrame(dc, m_bmpScrollThumb, layout::kScrollThumb.Translated(0, ThumbOffset(position, count)));
}

void CDrawMain::DrawHighlightBar(CDC& dc, int row) {
    CopyFrame(dc, m_bmpHighlightBar, CellAt(layout::kHighlightBars, row));
}

void CDrawMain::DrawListRowText(CDC& dc, Text text, int row, bool lit) {
    DrawText(dc, RowText(lit), CellAt(layout::kListRowTexts, row), text);
}

void CDrawMain::DrawSetupRowText(CDC& dc, Text text, int row, bool lit) {
    DrawText(dc, RowText(lit), CellAt(layout::kSetupRowTexts, row), text);
}

void CDrawMain::DrawListRowIcons(CDC& dc, int row, int icon) {
    KeyFrame(dc, m_bmpListIcons, CellAt(layout::kRowIcons, row), icon);
}

void CDrawMain::DrawRowRadioButton(CDC& dc, bool selected, int row, bool lit) {
    KeyFrame(dc, m_bmpRadioButtons, CellAt(layout::kRowIcons, row), MarkFrame(selected, lit));
}

void CDrawMain::DrawRowCheckBox(CDC& dc, int value, int row, bool lit) {
    KeyFrame(dc, m_bmpCheckBoxes, CellAt(layout::kCheckBoxes, row),
             MarkFrame(value == 1, lit && InRange(value, 0, 1)));
}

void CDrawMain::DrawRowValueBox(CDC& dc, Text text, int row, bool lit) {
    DrawBox(dc, m_bmpValueBox, CellAt(layout::kValueBoxes, row), text, lit);
}

void CDrawMain::DrawRowWideValueBox(CDC& dc, Text text, int row, bool lit) {
    DrawBox(dc, m_bmpWideValueBox, CellAt(layout::kWideValueBoxes, row), text, lit);
}
