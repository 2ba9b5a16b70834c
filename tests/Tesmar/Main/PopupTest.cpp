#include "Tesmar/Main/DecoderFixture.h"

namespace {

using Lines = std::vector<std::u16string>;

class Popup : public DecoderFixture {
protected:
    /// The lines that the client is told to show.
    Lines Show(std::uint8_t code) {
        Send("3006 00", {code, 0, 0, 0, 0, 0, 0});
        Lines lines;
        for (int line = 0; line < g_records.normal.popupLineCount; ++line)
            lines.push_back(g_records.normal.popupText[line].Get());
        return lines;
    }
};

TEST_F(Popup, CodeGivesStyleAndText) {
    const struct {
        std::uint8_t code;
        std::vector<int> iconButtonsKindBluetooth;
        Lines lines;
    } cases[] = {
        {9, {0, 8, 0, 0}, {u"잠시 후 재부팅 됩니다."}},
        {128, {0, 0, 0, 0}, {u"CD를 읽는 도중 ", u"오류가 발생하였습니다."}},
        {188, {1, 6, 1, 0}, {u"블루투스 사용을 위하여", u"등록 또는 연결이 필요합니다."}},
        {206, {2, 2, 1, 0}, {u"전화가 왔습니다.", u"", u""}},
        {207, {2, 0, 1, 0}, {u"다운로드 중… 전화번호부 (0000)"}},
        {231,
         {0, 0, 0, 0},
         {u"다음과 같이 말하세요", u"도움말 / 전체도움말", u"전화걸기", u"FM / FM \"89.1\""}},
        {204, {0, 0, 1, 1}, {u"", u"연결 되었습니다."}},
        {0, {0, 0, 0, 0}, {}},
    };
    const AudioNormalInfo& record = g_records.normal;
    for (const auto& popup : cases) {
        SCOPED_TRACE(int{popup.code});
        EXPECT_EQ(Show(popup.code), popup.lines);
        EXPECT_EQ((std::vector<int>{record.popupIcon, record.popupButtonType, record.popupKind,
                                    record.popupBluetooth}),
                  popup.iconButtonsKindBluetooth);
    }
    EXPECT_EQ(record.popupText[0].Get() + record.popupText[1].Get(), u"");
}

TEST_F(Popup, SeventyFourCodesHaveText) {
    int known = 0;
    for (int code = 0; code <= 255; ++code)
        known += !Show(static_cast<std::uint8_t>(code)).empty();
    EXPECT_EQ(known, 74);
}

TEST_F(Popup, DeleteQuestionCountsTheFiles) {
    Send("3102 00 00 00 00 0C 00 00 00");
    EXPECT_EQ(Show(50), (Lines{u"12개의 파일을", u"삭제하시겠습니까?"}));
}

TEST_F(Popup, CopyCompleteDoesNotEndInAnEarlierTryAgain) {
    ASSERT_EQ(Show(35).at(2), u"다시 시도하세요.");
    EXPECT_EQ(Show(224), (Lines{u"복사가 완료되었습니다.", u"", u""}));
}

} // namespace
