#include "Corvane/VeltGUI/DrawMain.h"

#include "Corvane/VeltGUI/Painting.h"
#include "Corvane/VeltGUI/SetupItems.h"
#include "Platform/Core/Debug.h"

using namespace painting;

void CDrawMain::DrawMemoryInfoPage(CDC& dc) {
    DEBUGCHK(m_store && m_textPages);
    DrawValuePage(dc, m_bmpMemoryInfoPanel, u"시스템>메모리 정보");
    const CTextPage& page = Page(PAGE_CAN_MEMORY);
    if (page.m_nLineCount < std::ssize(layout::kMemoryValues))
        return;
    for (int line = 0; line < std::ssize(layout::kMemoryValues); ++line) {
        // A line without a unit of bytes is no size.
        const std::u16string size = page.GetLine(line);
        if (size.find(u'B') != std::u16string::npos)
            DrawText(dc, {20, kWhite, TextAlign::Right}, layout::kMemoryValues[line], size);
    }
}

void CDrawMain::DrawVrModePage(CDC& dc) {
    DEBUGCHK(m_store);
    DrawValuePage(dc, m_bmpVrModePanel, u"시스템>음성인식모드");
    CopyCell(dc, m_bmpVrModeButtonsLit, layout::kTwoChoices, Audio().setupSubItem - 1);
    KeyFrame(dc, m_bmpRadioDot, CellAt(layout::kTwoChoiceDots, Audio().voiceMode - 1));
}

void CDrawMain::DrawLanguagePage(CDC& dc) {
    DEBUGCHK(m_store);
    const int cursorRow = Audio().setupSubItem == 2 ? 1 : 0;
    const auto drawRow = [&](int row, Text name, int language) {
        DrawListRowText(dc, name, row, row == cursorRow);
        DrawRowRadioButton(dc, Audio().language == language, row, row == cursorRow);
    };
    DrawListPagePanel(dc);
    DrawPageTitle(dc, u"시스템>언어선택");
    DrawHighlightBar(dc, cursorRow);
    drawRow(0, u"한국어", setup::Korean);
    drawRow(1, u"English", setup::English);
}
