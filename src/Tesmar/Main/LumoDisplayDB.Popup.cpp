// The head unit sends only a popup's code; the words are ours.

#include "Tesmar/Main/LumoDisplayDB.h"

#include "Tesmar/Main/LinkText.h"

namespace {

enum Topic {
    kAudio,
    kPhone,      ///< Bluetooth, phone and voice recognition
    kNamedPhone, ///< the same, with the phone's name put before the first line by the client
};

constexpr PopupIcon kNotice = POPUP_ICON_NOTICE;
constexpr PopupIcon kQuestion = POPUP_ICON_QUESTION;
constexpr PopupIcon kHandset = POPUP_ICON_HANDSET;

constexpr PopupButtons kOk = POPUP_BUTTONS_OK;
constexpr PopupButtons kAnswer = POPUP_BUTTONS_ANSWER_REJECT;
constexpr PopupButtons kHandsFree = POPUP_BUTTONS_HANDS_FREE;
constexpr PopupButtons kYesNo = POPUP_BUTTONS_YES_NO;
constexpr PopupButtons kRegister = POPUP_BUTTONS_REGISTER;
constexpr PopupButtons kNoButtons = POPUP_BUTTONS_NONE;

struct Popup {
    std::uint8_t code;
    PopupIcon icon;
    PopupButtons buttons;
    Topic topic;
    /// Every line that is shown, the empty ones too, so that none is left over from an earlier popup.
    /// %d stands for the number of selected files.
    std::array<const char16_t*, TESMAR_POPUP_LINES> lines;
};

// clang-format off
constexpr Popup kPopups[] = {
    {3, kNotice, kOk, kAudio, {u"CD 제거중"}},
    {8, kNotice, kOk, kAudio, {u"CD가 없습니다."}},
    {9, kNotice, kNoButtons, kAudio, {u"잠시 후 재부팅 됩니다."}},
    {10, kNotice, kOk, kAudio, {u"시동중인 상태에서 언어를 변경해 주세요."}},
    {19, kNotice, kOk, kAudio, {u"일부 USB는 호환성 문제로", u"인식되지 않을 수 있습니다."}},
    {32, kNotice, kOk, kAudio, {u"연결된 미디어가 없습니다."}},
    {35, kNotice, kOk, kAudio, {u"메모리가 가득 찼습니다.", u"My Music에서 파일을 삭제하신 후", u"다시 시도하세요."}},
    {36, kNotice, kOk, kAudio, {u"재생 가능한 파일이 없습니다."}},
    {37, kNotice, kOk, kAudio, {u"복사 실패하였습니다."}},
    {38, kQuestion, kYesNo, kAudio, {u"복사 중에는 해당동작을 수행할 수 없습니다.", u"복사를 취소하고 해당동작을 수행하시겠습니까?"}},
    {39, kNotice, kOk, kAudio, {u"복사가 취소되었습니다."}},
    {40, kNotice, kOk, kAudio, {u"재생 가능한 파일이 없습니다.", u"USB나 MP3 CD에서 음악을", u"복사할 수 있습니다."}},
    {41, kNotice, kOk, kAudio, {u"파일이 없습니다."}},
    {49, kQuestion, kYesNo, kAudio, {u"현재 파일을 삭제하시겠습니까?"}},
    {50, kQuestion, kYesNo, kAudio, {u"%d개의 파일을", u"삭제하시겠습니까?"}},
    {51, kQuestion, kYesNo, kAudio, {u"%d개의 파일을", u"삭제하시겠습니까?"}},
    {53, kNotice, kOk, kAudio, {u"삭제 중입니다."}},
    {54, kNotice, kOk, kAudio, {u"삭제 되었습니다."}},
    {64, kNotice, kOk, kAudio, {u"연결된 미디어가 없습니다."}},
    {65, kNotice, kOk, kAudio, {u"아이팟 연결 해제 후", u"사용하여 주십시오."}},
    {80, kNotice, kOk, kAudio, {u"Not Available"}},
    {112, kNotice, kOk, kAudio, {u"CD Player기기에", u"오류가 발생하였습니다."}},
    {128, kNotice, kOk, kAudio, {u"CD를 읽는 도중 ", u"오류가 발생하였습니다."}},
    {129, kNotice, kOk, kAudio, {u"미디어를 읽는 도중", u"오류가 발생하였습니다."}},
    {130, kNotice, kOk, kAudio, {u"CD를 읽는 도중", u"오류가 발생하였습니다."}},
    {176, kNotice, kOk, kPhone, {u"블루투스 기기 준비 중입니다.", u"잠시만 기다려 주십시오."}},
    {177, kNotice, kOk, kPhone, {u"블루투스 기능을", u"사용할 수 있습니다."}},
    {178, kNotice, kOk, kPhone, {u"통화 종료 후 사용하여 주십시오."}},
    {179, kNotice, kOk, kPhone, {u"블루투스 기능 처리 중입니다.", u"잠시 후 사용하여 주십시오."}},
    {180, kQuestion, kYesNo, kPhone, {u"블루투스 기능을", u"사용하시겠습니까?"}},
    {181, kHandset, kOk, kPhone, {u"등록된 휴대폰이 없습니다.", u"등록 하시겠습니까?"}},
    {182, kHandset, kOk, kPhone, {u"블루투스 통신 오류 입니다.", u"잠시 후 다시 시도하여 주십시오."}},
    {183, kHandset, kOk, kPhone, {u"전화번호부 다운로드가", u"완료되었습니다."}},
    {184, kHandset, kOk, kPhone, {u"최근통화목록 다운로드가", u"완료되었습니다."}},
    {185, kHandset, kOk, kPhone, {u"다운로드가 완료되었습니다."}},
    {186, kNotice, kOk, kPhone, {u"다운로드가 중지되었습니다."}},
    {187, kHandset, kOk, kPhone, {u"등록을 위해 먼저 폰에서", u"블루투스 기능을 켜 주십시오."}},
    {188, kQuestion, kRegister, kPhone, {u"블루투스 사용을 위하여", u"등록 또는 연결이 필요합니다."}},
    {189, kHandset, kOk, kPhone, {u"다운로드 실패 하였습니다.", u"다시 시도 하시겠습니까?"}},
    {190, kHandset, kOk, kPhone, {u"전화걸기에 실패하였습니다.", u"잠시 후 다시 시도하여 주십시오."}},
    {191, kHandset, kOk, kPhone, {u"등록 실패하였습니다."}},
    {192, kHandset, kOk, kPhone, {u"전화번호부 다운로드 기능을", u"지원하지 않는 휴대폰입니다."}},
    {193, kHandset, kOk, kPhone, {u"통화목록 다운로드 기능을", u"지원하지 않는 휴대폰입니다."}},
    {194, kHandset, kYesNo, kPhone, {u"전화번호부가 없습니다.", u"다운로드 하시겠습니까?"}},
    {195, kHandset, kYesNo, kPhone, {u"최근통화목록이 없습니다.", u"다운로드 하시겠습니까?"}},
    {196, kHandset, kYesNo, kPhone, {u"기존의 전화번호부에", u"다운로드 하시겠습니까?"}},
    {197, kHandset, kOk, kPhone, {u"차량이 주행 중입니다.", u"차량 정지 후 사용하여 주십시오."}},
    {198, kHandset, kHandsFree, kPhone, {u"휴대폰 통화 모드 ", u"휴대폰으로 통화가 전환되었습니다."}},
    {199, kHandset, kOk, kPhone, {u"블루투스 오디오 연결을", u"새로 하시겠습니까?"}},
    {200, kNotice, kOk, kPhone, {u"이미 등록된 휴대폰입니다."}},
    {201, kHandset, kYesNo, kPhone, {u"더 이상 등록할 수 없습니다.", u"등록된 폰을 삭제하시겠습니까?"}},
    {202, kHandset, kOk, kPhone, {u"폰>마이크 음량 설정"}},
    {203, kNotice, kOk, kNamedPhone, {u"", u"연결 해제 되었습니다."}},
    {204, kNotice, kOk, kNamedPhone, {u"", u"연결 되었습니다."}},
    {205, kNotice, kOk, kNamedPhone, {u"", u"삭제 되었습니다."}},
    {206, kHandset, kAnswer, kPhone, {u"전화가 왔습니다.", u"", u""}},
    {207, kHandset, kOk, kPhone, {u"다운로드 중… 전화번호부 (0000)"}},
    {208, kHandset, kOk, kPhone, {u"다운로드 중… 최근통화목록 (0000)"}},
    {209, kNotice, kOk, kNamedPhone, {u" ", u" 연결 되었습니다."}},
    {210, kQuestion, kYesNo, kPhone, {u"연결 실패하였습니다.", u"다시 시도 하시겠습니까?"}},
    {211, kHandset, kOk, kPhone, {u"연결 순서가 변경되었습니다."}},
    {212, kHandset, kYesNo, kPhone, {u"블루투스 오디오를 재생하시겠습니까?"}},
    {213, kHandset, kOk, kPhone, {u"핸즈프리 통화 기능을", u"지원하지 않는 기기입니다."}},
    {214, kHandset, kYesNo, kPhone, {u"기존의 통화목록에 다운로드 하시겠습니까?"}},
    {216, kHandset, kOk, kPhone, {u"발신자 정보가 없습니다."}},
    {224, kNotice, kOk, kPhone, {u"복사가 완료되었습니다.", u"", u""}},
    {225, kNotice, kOk, kPhone, {u"음성정보 생성중입니다."}},
    {226, kNotice, kOk, kPhone, {u"음성정보 생성중입니다."}},
    {227, kNotice, kOk, kPhone, {u"음성정보 생성중입니다."}},
    {228, kNotice, kOk, kPhone, {u"음성인식 준비 중입니다.", u"잠시만 기다려 주십시오."}},
    {230, kNotice, kOk, kAudio, {u"확인"}},
    {231, kNotice, kOk, kAudio, {u"다음과 같이 말하세요", u"도움말 / 전체도움말", u"전화걸기", u"FM / FM \"89.1\""}},
    {239, kHandset, kOk, kPhone, {u"등록을 위해 먼저 폰에서", u"블루투스 기능을 켜 주십시오."}},
    {240, kNotice, kOk, kAudio, {u"시간표시"}},
};
// clang-format on

constexpr Popup kBlankPopup{0, kNotice, kOk, kAudio, {}};

const Popup& FindPopup(std::uint8_t code) {
    const auto* found = std::ranges::find(kPopups, code, &Popup::code);
    return found != std::end(kPopups) ? *found : kBlankPopup;
}

} // namespace

void CLumoDisplayDB::BuildPopupText(std::uint8_t code, PopupContent& content) const {
    const Popup& popup = FindPopup(code);
    content.icon = popup.icon;
    content.buttons = popup.buttons;
    content.isPhoneTopic = popup.topic != kAudio;
    content.namesPhone = popup.topic == kNamedPhone;

    content.lines[0].Set(u"");
    content.lines[1].Set(u"");
    content.lineCount = 0;
    for (const char16_t* line : popup.lines) {
        if (line == nullptr)
            break;
        // The head unit sends the file count in the field that otherwise holds the call number.
        FormatText(content.lines[content.lineCount++], line, m_audio.bluetooth.callNumber);
    }
}
