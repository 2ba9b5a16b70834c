#include "Corvane/VeltGUI/DrawMain.h"

#include "Corvane/VeltGUI/Painting.h"
#include "Corvane/VeltGUI/RowFlags.h"
#include "Platform/Core/Debug.h"
#include "Platform/Core/Text.h"
#include "Platform/Graphics/Font.h"

#include <algorithm>

using namespace painting;
using platform::Format;

namespace {

constexpr TextForm kTitle{18, kTitleAmber};
constexpr TextForm kCounter{18, kTitleAmber, TextAlign::Right};

/// Between a title and the page counter on its line.
constexpr int kTitleGap = 10;

// The page title ends well before any counter of a setup list; a list's own title reaches into the
// counter's place, and a counter wider than its box reaches into the title's.
static_assert(layout::kPageTitle.Right() + kTitleGap <= layout::kPageCounter.x);

std::u16string CounterText(int page, int pages) {
    return Format(u"%d/%d", page, pages);
}

int CounterWidth(int page, int pages) {
    return platform::MeasureText(FontOf(kCounter), CounterText(page, pages));
}

/// Where the counter is drawn: its box, and leftwards of it as far as its text needs, since a number
/// cut at its front reads as a smaller one.
Rect CounterArea(int page, int pages) {
    const Rect& box = layout::kPageCounter;
    const int width = CounterWidth(page, pages);
    return width <= box.width ? box : Rect{box.Right() - width, box.y, width, box.height};
}

/// The part of a title's place that ends short of the counter's text, which stands at the counter's right.
Rect ShortOfCounter(const Rect& title, int page, int pages) {
    const int counterLeft = layout::kPageCounter.Right() - CounterWidth(page, pages);
    return {title.x, title.y, std::clamp(counterLeft - kTitleGap - title.x, 0, title.width), title.height};
}

constexpr TextForm RowText(int lit) {
    return {20, row_flags::IsLit(lit) ? kBlack : kWhite};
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

void DrawBox(CDC& dc, const CSkinBitmap& box, const Rect& area, std::u16string_view text, int lit) {
    KeyFrame(dc, box, area, row_flags::IsLit(lit) ? value_box::Lit : value_box::Unlit);
    DrawText(dc, {.height = 16, .align = TextAlign::Center, .topMargin = 4}, area, text);
}

} // namespace

void CDrawMain::DrawValuePagePanel(CDC& dc) {
    DEBUGCHK(m_store);
    CopyFrame(dc, m_bmpValuePagePanel, layout::kPanel);
}

void CDrawMain::DrawListPagePanel(CDC& dc) {
    DEBUGCHK(m_store);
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
    const PageCount position = ListPosition();
    DrawAbridgedText(dc, kTitle, ShortOfCounter(layout::kPageTitle, position.page, position.pages),
                     page.GetLine(0));
    return true;
}

/// Counter, cursor, scroll bar, and the lines after the title up to the first empty one.
void CDrawMain::DrawListBody(CDC& dc, const CTextPage& page, const RowPainter& drawRow) {
    const int cursorRow = Audio().listCursor - 1;
    const PageCount position = ListPosition();
    DrawPageCounter(dc, position.page, position.pages);
    DrawHighlightBar(dc, cursorRow);
    for (int row = 0; row < layout::kListRows && row + 1 < page.m_nLineCount; ++row) {
        const std::u16string text = page.GetLine(row + 1);
        if (text.empty())
            break;
        drawRow(text, row, row == cursorRow);
    }
    DrawScrollBar(dc, position.page, position.pages);
}

void CDrawMain::DrawPageTitle(CDC& dc, Text title) {
    DEBUGCHK(m_store);
    DrawText(dc, kTitle, layout::kPageTitle, title);
}

void CDrawMain::DrawListTitle(CDC& dc, Text title, int iconFrame) {
    CopyFrame(dc, m_bmpListTitleIcons, layout::kListTitleIcon, iconFrame);
    DrawAbridgedText(dc, kTitle, layout::kListTitle, title);
}

void CDrawMain::DrawListTitle(CDC& dc, Text title, int iconFrame, PageCount counter) {
    CopyFrame(dc, m_bmpListTitleIcons, layout::kListTitleIcon, iconFrame);
    DrawAbridgedText(dc, kTitle, ShortOfCounter(layout::kListTitle, counter.page, counter.pages), title);
}

CDrawMain::PageCount CDrawMain::ListPosition() const {
    return {Status().listPosition, Status().listCount};
}

void CDrawMain::DrawPageCounter(CDC& dc, int page, int pages) {
    DEBUGCHK(m_store);
    DrawText(dc, kCounter, CounterArea(page, pages), CounterText(page, pages));
}

void CDrawMain::DrawScrollBar(CDC& dc, int position, int count) {
    CopyFrame(dc, m_bmpScrollTrack, layout::kScrollTrack);
    KeyFrame(dc, m_bmpScrollThumb, layout::kScrollThumb.Translated(0, ThumbOffset(position, count)));
}

void CDrawMain::DrawHighlightBar(CDC& dc, int row) {
    DEBUGCHK(m_store);
    CopyFrame(dc, m_bmpHighlightBar, CellAt(layout::kHighlightBars, row));
}

void CDrawMain::DrawListRowText(CDC& dc, Text text, int row, int lit) {
    DEBUGCHK(m_store);
    DrawText(dc, RowText(lit), CellAt(layout::kListRowTexts, row), text);
}

void CDrawMain::DrawSetupRowText(CDC& dc, Text text, int row, int lit) {
    DEBUGCHK(m_store);
    DrawText(dc, RowText(lit), CellAt(layout::kSetupRowTexts, row), text);
}

void CDrawMain::DrawListRowIcons(CDC& dc, int row, int icon) {
    KeyFrame(dc, m_bmpListIcons, CellAt(layout::kRowIcons, row), icon);
}

void CDrawMain::DrawRowRadioButton(CDC& dc, int selected, int row, int lit) {
    DEBUGCHK(m_store);
    KeyFrame(dc, m_bmpRadioButtons, CellAt(layout::kRowIcons, row), row_flags::MarkFrameOf(selected, lit));
}

void CDrawMain::DrawRowCheckBox(CDC& dc, int value, int row, int lit) {
    DEBUGCHK(m_store);
    KeyFrame(dc, m_bmpCheckBoxes, CellAt(layout::kCheckBoxes, row), row_flags::MarkFrameOf(value, lit));
}

void CDrawMain::DrawRowValueBox(CDC& dc, Text text, int row, int lit) {
    DEBUGCHK(m_store);
    DrawBox(dc, m_bmpValueBox, CellAt(layout::kValueBoxes, row), text, lit);
}

void CDrawMain::DrawRowWideValueBox(CDC& dc, Text text, int row, int lit) {
    DEBUGCHK(m_store);
    DrawBox(dc, m_bmpWideValueBox, CellAt(layout::kWideValueBoxes, row), text, lit);
}
