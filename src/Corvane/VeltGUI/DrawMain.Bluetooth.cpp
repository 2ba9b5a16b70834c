#include "Corvane/VeltGUI/DrawMain.h"

#include "Corvane/VeltGUI/Painting.h"
#include "Platform/Core/Debug.h"
#include "Platform/Core/Text.h"

using namespace painting;
using platform::Format;

namespace {

/// The kinds of number, in the order of their bits in a phonebook row and of their rows in a contact.
struct NumberKind {
    int icon;
    std::u16string_view label;
};

constexpr std::array<NumberKind, 3> kNumberKinds{
    {{phone_icon::Mobile, u"휴대폰"}, {phone_icon::Home, u"집"}, {phone_icon::Office, u"사무실"}}};

std::u16string CallTimeText(int counter) {
    // The counter is not plain seconds: it runs four ahead for every sixty.
    const int seconds = counter - 4 * (counter / 60);
    return Format(u"%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::u16string CallTitle(const AudioBTInfo& call) {
    enum State { Connecting = 1, Talking, Waiting, Ended };
    switch (call.callState) {
    case Connecting: return u"연결중 ... ";
    case Talking: return CallTimeText(call.callTime);
    case Waiting: return u"통화대기";
    case Ended: return u"통화 종료";
    default: return {};
    }
}

int CallTypeIcon(int callType) {
    constexpr std::array kIcons{phone_icon::Incoming, phone_icon::Outgoing, phone_icon::Missed,
                                phone_icon::Handset};
    return InRange(callType, 1, kIcons.size()) ? kIcons[callType - 1] : phone_icon::None;
}

} // namespace

void CDrawMain::DrawPhoneMain(CDC& dc) {
    DEBUGCHK(m_store && m_textPages);
    DrawValuePagePanel(dc);
    DrawPageTitle(dc, u"Phone");
    DrawCallerInfo(dc);
    DrawCallPanel(dc);
}

void CDrawMain::DrawCallScreen(CDC& dc) {
    DEBUGCHK(m_store && m_textPages);
    DrawValuePagePanel(dc);
    DrawCallerInfo(dc);
    DrawCallPanel(dc);
    CopyFrame(dc, m_bmpMicVolumeHint, layout::kMicVolumeHint);
    DrawPageTitle(dc, CallTitle(*m_store->GetAudioBTInfo()));
}

void CDrawMain::DrawCallerInfo(CDC& dc) {
    DEBUGCHK(m_store && m_textPages);
    const auto drawLines = [&](const CTextPage& page, int firstLine) {
        for (int i = 0; i < page.m_nLineCount && i < std::ssize(layout::kCallerLines); ++i)
            DrawText(dc, {24, kWhite}, layout::kCallerLines[i], page.GetLine(firstLine + i));
    };
    if (Mode() == AUDIO_MODE_CALL)
        drawLines(Page(PAGE_CAN_CALLER), kCallerNameLine);
    else
        drawLines(Page(PAGE_422_PHONE), 0);
}

void CDrawMain::DrawCallPanel(CDC& dc) {
    DEBUGCHK(m_store && m_textPages);
    // During a call these two take the place of the back and delete keys.
    enum Cell { HandsetCell = 8, MicCell = 9 };
    const int cursor = Audio().menuCursor - 1;

    CopyFrame(dc, m_bmpCallKeypad, layout::kKeypad);
    if (Mode() == AUDIO_MODE_CALL) {
        const int litMic = m_store->GetAudioBTInfo()->micMute == 0 ? mic_mute::LitRed : mic_mute::LitBlue;
        CopyFrame(dc, m_bmpHandsetButtons, layout::kKeypadCells[HandsetCell],
                  cursor == HandsetCell ? handset_button::Lit : handset_button::Unlit);
        CopyFrame(dc, m_bmpMicMuteButtons, layout::kKeypadCells[MicCell],
                  cursor == MicCell ? litMic : mic_mute::Unlit);
        if (cursor == HandsetCell || cursor == MicCell)
            return;
    }
    CopyCell(dc, m_bmpCallKeypadLit, layout::kKeypadCells, cursor);
}

void CDrawMain::DrawCallHistory(CDC& dc) {
    DEBUGCHK(m_store && m_textPages);
    const CLumo422StringData& page = Page(PAGE_422_CALL_HISTORY);
    if (!DrawTitledList(dc, page))
        return;
    DrawListBody(dc, page, [&](Text caller, int row, bool lit) {
        DrawListRowText(dc, caller, row, lit);
        DrawCallHistoryRowIcons(dc, row, CallTypeIcon(page.m_nAttributes[ATTRIBUTE_FIRST_ROW_KIND + row]));
    });
}

void CDrawMain::DrawPhonebook(CDC& dc) {
    DEBUGCHK(m_store && m_textPages);
    const CLumo422StringData& page = Page(PAGE_422_PHONEBOOK);
    if (!DrawTitledList(dc, page))
        return;
    DrawListBody(dc, page, [&](Text name, int row, bool lit) {
        DrawSetupRowText(dc, name, row, lit);
        // From the right, so that the icons close up against the edge.
        const int kinds = page.m_nAttributes[ATTRIBUTE_FIRST_ROW_KIND + row];
        int column = layout::kNumberTypeIcons.size();
        for (int bit = kNumberKinds.size() - 1; bit >= 0; --bit)
            if (kinds >> bit & 1)
                DrawPhonebookRowIcons(dc, row, --column, kNumberKinds[bit].icon);
    });
}

void CDrawMain::DrawContactDetail(CDC& dc) {
    DEBUGCHK(m_store && m_textPages);
    constexpr TextForm kText{20, kWhite};
    const CTextPage& page = Page(PAGE_422_CONTACT);
    if (!DrawTitledList(dc, page))
        return;
    for (int row = 0; row < layout::kListRows; ++row) {
        KeyFrame(dc, m_bmpPhoneListIcons, layout::kRowIcons[row], kNumberKinds[row].icon);
        DrawText(dc, kText, layout::kContactLabels[row], kNumberKinds[row].label);
        if (row + 1 < page.m_nLineCount)
            DrawText(dc, kText, layout::kContactNumbers[row], page.GetLine(row + 1));
        KeyFrame(dc, m_bmpCallButtons, layout::kContactCallButtons[row],
                 row == Audio().menuCursor - 1 ? call_button::Lit : call_button::Unlit);
    }
}

void CDrawMain::DrawCallHistoryRowIcons(CDC& dc, int row, int icon) {
    DEBUGCHK(m_store && m_textPages);
    KeyFrame(dc, m_bmpPhoneListIcons, CellAt(layout::kRowIcons, row), icon);
}

void CDrawMain::DrawPhonebookRowIcons(CDC& dc, int row, int column, int icon) {
    DEBUGCHK(m_store && m_textPages);
    KeyFrame(dc, m_bmpPhoneListIcons, CellAt(layout::kNumberTypeIcons[column], row), icon);
}
