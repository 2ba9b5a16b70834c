#include "Corvane/VeltGUI/DrawMain.h"

#include "Corvane/VeltGUI/Painting.h"
#include "Corvane/VeltGUI/SetupItems.h"
#include "Platform/Core/Debug.h"
#include "Platform/Core/Text.h"

using namespace painting;
using platform::Format;

namespace {

constexpr std::u16string_view kPairingPin = u"" CORVANE_PAIRING_PIN;
constexpr std::u16string_view kRegistrationTitle = u"폰>폰 등록";
constexpr std::u16string_view kAnyPhone = u"휴대폰";

constexpr Color kHighlight{252, 255, 0};

constexpr TextForm Message(Color color) {
    return {28, color, TextAlign::Center};
}

} // namespace

void CDrawMain::DrawPhoneRegistration(CDC& dc) {
    DEBUGCHK(m_store && m_textPages);
    switch (Audio().setupRawByte) {
    case 0x01: DrawPhoneRegisterPrompt(dc); break;
    case 0x11: DrawPhoneRegisterPin(dc); break;
    case 0x21:
    case 0x22: DrawPhoneRegistered(dc); break;
    default: break;
    }
}

void CDrawMain::DrawPhoneRegisterPrompt(CDC& dc) {
    DrawPhoneMessage(dc, kRegistrationTitle, u"등록을 위해 먼저 폰에서", u"블루투스 기능을 켜 주십시오.",
                     kMessageGrey, POPUP_BUTTONS_OK);
}

void CDrawMain::DrawPhoneRegisterPin(CDC& dc) {
    DrawPhoneMessage(dc, kRegistrationTitle, Format(u"기기명: %s", PhoneNameOr(u"AUREL")),
                     Format(u"인증번호: %s", kPairingPin), kHighlight, POPUP_BUTTONS_CANCEL);
}

void CDrawMain::DrawPhoneRegistered(CDC& dc) {
    DrawPhoneMessage(dc, kRegistrationTitle, PhoneNameOr(kAnyPhone), u"등록되었습니다.", kHighlight,
                     POPUP_BUTTONS_OK);
}

void CDrawMain::DrawRegisteredPhones(CDC& dc) {
    DEBUGCHK(m_store && m_textPages);
    enum Level { Browse, PickToConnect, Connecting, Deleting, Disconnecting, PickToDelete };
    const auto drawList = [&](Text title) {
        DrawListPagePanel(dc);
        DrawPageTitle(dc, title);
        m_nSoftKeyState = SoftKeyState::PhoneList;
        DrawRegisteredPhoneList(dc);
    };

    switch (setup::PhoneLevel(Audio())) {
    case Browse: drawList(u"폰>등록 폰 목록"); break;
    case PickToConnect: drawList(u"폰>폰 연결"); break;
    case Connecting: DrawPhoneConnecting(dc); break;
    case Deleting: DrawPhoneDeleting(dc); break;
    case Disconnecting: DrawPhoneDisconnecting(dc); break;
    case PickToDelete:
        drawList(u"폰>폰 삭제");
        m_nSoftKeyState = SoftKeyState::PhoneList;
        break;
    default: break;
    }
}

void CDrawMain::DrawRegisteredPhoneList(CDC& dc) {
    using layout::kListRows;
    constexpr int kPages = 2;
    const CLumo422StringData& page = Page(PAGE_422_REGISTERED_PHONES);
    if (page.m_nLineCount < 1)
        return;
    const int cursor = setup::PhoneCursor(Audio()) - 1;
    const int connected = page.m_nAttributes[ATTRIBUTE_CURRENT] - 1;
    const int starred = page.m_nAttributes[ATTRIBUTE_STARRED] - 1;
    const int registered = Audio().registeredPhoneCount;
    m_nSoftKeyState = cursor == connected ? SoftKeyState::PhonesConnected : SoftKeyState::Phones;

    const bool onFirstPage = cursor < kListRows;
    const int first = onFirstPage ? 0 : kListRows;
    const int end =
        std::min(page.m_nLineCount, onFirstPage ? std::min(registered, kListRows) : TESMAR_TEXT_LINES);
    if (cursor < TESMAR_TEXT_LINES)
        DrawHighlightBar(dc, cursor - first);
    for (int line = first; line < end; ++line) {
        const std::u16string name = page.GetLine(line);
        if (name.empty())
            break;
        DrawListRowText(dc, name, line - first, line == cursor);
        if (line == connected)
            DrawListRowIcons(dc, line - first, list_icon::Playing);
        if (line == starred && onFirstPage)
            KeyFrame(dc, m_bmpPhoneListIcons, layout::kStarIcons[line], phone_icon::Star);
    }
    if (registered > kListRows) {
        DrawPageCounter(dc, onFirstPage ? 1 : 2, kPages);
        DrawScrollBar(dc, onFirstPage ? 1 : 2, kPages);
    }
}

void CDrawMain::DrawPhoneConnecting(CDC& dc) {
    DrawPhoneMessage(dc, u"...>폰 목록>폰 연결", PhoneNameOr(kAnyPhone), u"연결 중입니다.", kMessageGrey,
                     POPUP_BUTTONS_NONE);
}

void CDrawMain::DrawPhoneDeleting(CDC& dc) {
    DrawPhoneMessage(dc, u"...>폰 목록>폰 삭제", PhoneNameOr(kAnyPhone), u"삭제 중입니다.", kMessageGrey,
                     POPUP_BUTTONS_NONE);
}

void CDrawMain::DrawPhoneDisconnecting(CDC& dc) {
    DrawPhoneMessage(dc, u"...>폰 목록>폰 연결 해제", PhoneNameOr(kAnyPhone), u"연결 해제 중입니다.",
                     kMessageGrey, POPUP_BUTTONS_NONE);
}

void CDrawMain::DrawPhonebookDownload(CDC& dc) {
    DEBUGCHK(m_store);
    const int step = setup::PhoneCursor(Audio());
    if (InRange(step, 1, 3))
        DrawPhonebookDownloadPage(dc,
                                  step == 3 ? download_picture::RecentCalls : download_picture::Phonebook);
}

void CDrawMain::DrawPhonebookDownloadPage(CDC& dc, int kind) {
    DEBUGCHK(m_store);
    using namespace layout;
    const int count = Audio().phonebookCount;
    DrawValuePagePanel(dc);
    DrawPageTitle(dc, u"폰>다운로드");
    DrawText(dc, Message(kMessageGrey), kDownloadLines[0], u"다운로드 중...");
    DrawText(dc, Message(kMessageGrey), kDownloadLines[1],
             kind == download_picture::Phonebook ? u"전화번호부" : u"최근 통화 목록");
    if (count > 0)
        DrawText(dc, Message(kHighlight), kDownloadLines[2],
                 Format(kind == download_picture::Phonebook ? u"%04d (최대:1000개)" : u"(%04d)", count));
    CopyFrame(dc, m_bmpDownloadPictures, kDownloadPicture, kind);

    m_nDownloadDot = (m_nDownloadDot + 1) % std::ssize(kDownloadDots);
    KeyFrame(dc, m_bmpProgressDot, kDownloadDots[m_nDownloadDot]);
    DrawPopupButtons(dc, POPUP_BUTTONS_STOP);
}

void CDrawMain::DrawBluetoothOff(CDC& dc) {
    DEBUGCHK(m_store);
    switch (Audio().setupRawByte) {
    case 0x01: DrawBluetoothOffConfirm(dc); break;
    case 0x11: DrawBluetoothOffDone(dc); break;
    default: break;
    }
}

void CDrawMain::DrawBluetoothOffConfirm(CDC& dc) {
    constexpr TextForm kQuestion{25, kMessageGrey, TextAlign::Center};
    DrawDarkPanel(dc);
    DrawPopupIcon(dc, popup_icon::Question);
    DrawPopupButtons(dc, POPUP_BUTTONS_YES_NO);
    DrawText(dc, kQuestion, layout::kPopupLines[0], u"블루투스 기능을");
    DrawText(dc, kQuestion, layout::kPopupLines[1], u"해제하시겠습니까?");
}

void CDrawMain::DrawBluetoothOffDone(CDC& dc) {
    DrawPhoneMessage(dc, u"폰>폰 블루투스 기능 해제", u"블루투스 기능이", u"사용 해제되었습니다.",
                     kMessageGrey, POPUP_BUTTONS_OK);
}

void CDrawMain::DrawPhoneMessage(CDC& dc, Text title, Text first, Text second, platform::Color secondColor,
                                 int buttonType) {
    DrawValuePagePanel(dc);
    DrawPageTitle(dc, title);
    DrawText(dc, Message(kMessageGrey), layout::kPopupLines[0], first);
    DrawText(dc, Message(secondColor), layout::kPopupLines[1], second);
    DrawPopupButtons(dc, buttonType);
}

std::u16string CDrawMain::PhoneNameOr(Text fallback) const {
    const CTextPage& page = Page(PAGE_422_PHONE);
    return page.m_nLineCount >= 1 ? page.GetLine(0) : std::u16string{fallback};
}
