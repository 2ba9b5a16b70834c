#include "Corvane/VeltGUI/DrawMain.h"

#include "Corvane/VeltGUI/Painting.h"

using namespace painting;

namespace {

int RowIcon(const CLumo422StringData& page, int row, int otherRowsIcon) {
    return page.m_nAttributes[ATTRIBUTE_CURRENT] == row + 1 ? list_icon::Playing : otherRowsIcon;
}

int IPodIcon(int itemType) {
    using namespace list_kind;
    constexpr std::array kKinds{List, Person, Disc, Tag, Note, Pen, Book, Broadcast};
    return InRange(itemType, 1, kKinds.size()) ? row_icon::Of(kKinds[itemType - 1]) : list_icon::Unknown;
}

struct InfoPage {
    int mode;
    PageCan page;
    int lines;
};

constexpr InfoPage kInfoPages[] = {
    {AUDIO_MODE_CD_INFO, PAGE_CAN_CD_INFO, 2},    {AUDIO_MODE_MP3_INFO, PAGE_CAN_MP3_FILE, 2},
    {AUDIO_MODE_USB_INFO, PAGE_CAN_USB_FILE, 2},  {AUDIO_MODE_MP3_INFO3, PAGE_CAN_MP3_TAGS, 3},
    {AUDIO_MODE_USB_INFO3, PAGE_CAN_USB_TAGS, 3}, {AUDIO_MODE_MYMUSIC_INFO3, PAGE_CAN_MYMUSIC_INFO, 3},
};

} // namespace

void CDrawMain::DrawCDList(CDC& dc) {
    DrawMediaList(dc, PAGE_422_CD_LIST, list_title::Disc, list_icon::Track);
}

void CDrawMain::DrawMP3List(CDC& dc) {
    DrawMediaList(dc, PAGE_422_MP3_LIST, list_title::Folder, list_icon::Track);
}

void CDrawMain::DrawMP3List2(CDC& dc) {
    DrawMediaList(dc, PAGE_422_MP3_LIST2, list_title::Folder, list_icon::Folder);
}

void CDrawMain::DrawUSBList(CDC& dc) {
    DrawMediaList(dc, PAGE_422_USB_LIST, list_title::Folder, list_icon::Track);
}

void CDrawMain::DrawUSBList2(CDC& dc) {
    DrawMediaList(dc, PAGE_422_USB_LIST2, list_title::Folder, list_icon::Folder);
}

void CDrawMain::DrawMyMusicList(CDC& dc) {
    DrawMediaList(dc, PAGE_422_MYMUSIC_LIST, list_title::List, list_icon::Track);
}

void CDrawMain::DrawMyMusicEditList(CDC& dc) {
    const CLumo422StringData& page = Page(PAGE_422_MYMUSIC_EDIT);
    DrawListPagePanel(dc);
    if (page.m_nLineCount < 2)
        return;
    DrawListTitle(dc, page.GetLine(0), list_title::List, ListPosition());
    DrawListBody(dc, page, [&](Text text, int row, bool lit) {
        DrawListRowText(dc, text, row, lit);
        DrawListRowIcons(dc, row, RowIcon(page, row, list_icon::Track));
        DrawRowCheckBox(dc, Status().editChecks >> row & 1, row, lit);
    });
}

void CDrawMain::DrawIPodList(CDC& dc) {
    const CLumo422StringData& page = Page(PAGE_422_IPOD_LIST);
    if (!DrawMediaListHead(dc, page, list_title::Folder))
        return;
    DrawListBody(dc, page, [&](Text text, int row, bool lit) {
        DrawListRowText(dc, text, row, lit);
        DrawListRowIcons(dc, row, IPodIcon(page.m_nAttributes[ATTRIBUTE_FIRST_ROW_KIND + row]));
    });
}

void CDrawMain::DrawMediaList(CDC& dc, Page422 pageId, int titleIcon, int otherRowsIcon) {
    const CLumo422StringData& page = Page(pageId);
    if (!DrawMediaListHead(dc, page, titleIcon))
        return;
    DrawListBody(dc, page, [&](Text text, int row, bool lit) {
        DrawListRowText(dc, text, row, lit);
        DrawListRowIcons(dc, row, RowIcon(page, row, otherRowsIcon));
    });
}

/// Draws the panel and the title, which an empty folder has too. False when there are no rows.
bool CDrawMain::DrawMediaListHead(CDC& dc, const CTextPage& page, int titleIcon) {
    DrawListPagePanel(dc);
    if (page.m_nLineCount >= 2)
        DrawListTitle(dc, page.GetLine(0), titleIcon, ListPosition());
    else if (page.m_nLineCount >= 1)
        DrawListTitle(dc, page.GetLine(0), titleIcon);
    return page.m_nLineCount >= 2;
}

void CDrawMain::DrawInfoPopup(CDC& dc) {
    const auto* info = std::find_if(std::begin(kInfoPages), std::end(kInfoPages),
                                    [&](const InfoPage& row) { return row.mode == Mode(); });
    if (info == std::end(kInfoPages))
        return;

    // A page of two lines has no album, which is the first icon.
    const int firstIcon = m_bmpTrackInfoIcons.Picture().frames - info->lines;
    CopyFrame(dc, m_bmpInfoTitleBar, layout::kInfoTitleBar);
    for (int line = 0; line < info->lines; ++line)
        CopyFrame(dc, m_bmpTrackInfoIcons, layout::kInfoIcons[line], firstIcon + line);

    const CTextPage& page = Page(info->page);
    if (page.m_nLineCount < info->lines)
        return;
    for (int line = 0; line < info->lines; ++line)
        DrawText(dc, {20, {239, 233, 237}}, layout::kInfoTexts[line], page.GetLine(line));
    DrawPopupButtons(dc, POPUP_BUTTONS_CLOSE);
}

void CDrawMain::DrawReadingScreen(CDC& dc, Text text) {
    m_nSpinnerFrame = (m_nSpinnerFrame + 1) % m_bmpSpinner.Picture().frames;
    CopyFrame(dc, m_bmpSpinner, layout::kSpinner, m_nSpinnerFrame);
    DrawText(dc, {20, kMessageGrey, TextAlign::Center}, layout::kSourceMessage, text);
}
