#include "Corvane/VeltGUI/DrawMain.h"

#include "Corvane/VeltGUI/Painting.h"
#include "Corvane/VeltGUI/SetupItems.h"
#include "Platform/Core/Debug.h"
#include "Platform/Core/Text.h"

using namespace painting;
using platform::Format;

namespace {

/// What stands at the right end of a row.
struct Box {
    enum Kind { None, Check, Value, WideValue };

    Kind kind = None;
    int value = 0;
    std::u16string text{};
};

Box CheckBox(int value) {
    return {Box::Check, value};
}

Box ValueBox(int value) {
    return {Box::Value, 0, Format(u"%d", value)};
}

Box WideValueBox(std::u16string text) {
    return {Box::WideValue, 0, std::move(text)};
}

const char16_t* EqPresetName(int preset) {
    constexpr std::array kNames{u"Placida", u"Vigora", u"Salone"};
    return InRange(preset, 1, kNames.size()) ? kNames[preset - 1] : u"";
}

enum SoundOption { WithoutEq, WithEq };

} // namespace

struct CDrawMain::SetupRow {
    int item;
    std::u16string text;
    Box box{};
};

void CDrawMain::DrawDisplaySetupList(CDC& dc) {
    DEBUGCHK(m_store);
    DrawSetupList(dc, u"화면",
                  {{setup::Brightness, u"밝기조정"},
                   {setup::ModePopup, u"모드변경 팝업표시", CheckBox(Audio().modePopupEnabled)},
                   {setup::TextScroll, u"문자스크롤", CheckBox(Audio().textScrollEnabled)},
                   {setup::Mp3Info, u"MP3 정보 표시설정"}});
}

void CDrawMain::DrawSoundSetupList(CDC& dc) {
    DEBUGCHK(m_store);
    if (Audio().soundOption != WithoutEq)
        return;
    DrawSetupList(dc, u"사운드",
                  {{setup::AudioSettings, u"오디오설정"},
                   {setup::SpeedVolume, u"차량연동 음량", CheckBox(Audio().speedVolumeLevel)},
                   {setup::VoiceVolume, u"음성인식 음량", ValueBox(Audio().voiceVolume)}});
}

void CDrawMain::DrawSoundSetupList2(CDC& dc) {
    DEBUGCHK(m_store);
    if (Audio().soundOption != WithEq)
        return;
    DrawSetupList(dc, u"사운드",
                  {{setup::AudioSettings, u"오디오설정"},
                   {setup::VariableEq, u"Variable EQ", WideValueBox(EqPresetName(Audio().eqPreset))},
                   {setup::SpeedVolume, u"차량연동 음량", CheckBox(Audio().speedVolumeLevel)},
                   {setup::VoiceVolume, u"음성인식 음량", ValueBox(Audio().voiceVolume)}});
}

void CDrawMain::DrawClockSetupList(CDC& dc) {
    DEBUGCHK(m_store);
    const AudioClockSettingInfo& clock = *m_store->GetAudioClockSettingInfo();
    DrawSetupList(dc, u"시계/날짜",
                  {{setup::Time, u"시간변경", WideValueBox(Format(u"%02d:%02d", clock.hour, clock.minute))},
                   {setup::Date, u"날짜변경",
                    WideValueBox(Format(u"%04d.%02d.%02d", clock.year, clock.month, clock.day))},
                   {setup::ClockWhenOff, u"전원 OFF시 시계표시", CheckBox(Audio().clockWhenOff)}});
}

void CDrawMain::DrawPhoneSetupList(CDC& dc) {
    DEBUGCHK(m_store);
    DrawSetupList(
        dc, u"폰",
        {{setup::Registration, u"신규 폰 등록"},
         {setup::RegisteredPhones, Format(u"등록 폰 목록 (%d/5)", Audio().registeredPhoneCount)},
         {setup::Download, u"전화번호부 다운로드"},
         {setup::AutoDownload, u"전화번호부 자동 다운로드", CheckBox(Audio().phonebookAutoDownload)},
         {setup::Streaming, u"블루투스 오디오 스트리밍", CheckBox(Audio().btAudioStreaming)},
         {setup::MicVolume, u"마이크 음량 설정"},
         {setup::BluetoothOff, u"블루투스 모드 해제"}});
}

void CDrawMain::DrawSystemSetupList(CDC& dc) {
    DEBUGCHK(m_store);
    const bool expert = Audio().voiceMode == setup::ExpertMode;
    const bool english = Audio().language == setup::English;
    DrawSetupList(dc, u"시스템",
                  {{setup::RearSeatLock, u"후석 잠금", CheckBox(Audio().rearSeatLock)},
                   {setup::MemoryInfo, u"메모리 정보"},
                   {setup::VoiceMode, u"음성인식모드", WideValueBox(expert ? u"숙련모드" : u"일반모드")},
                   {setup::Language, u"언어선택", WideValueBox(english ? u"English" : u"한국어")}});
}

/// Draws the page that the cursor is on; nothing when it is on none of the rows.
void CDrawMain::DrawSetupList(CDC& dc, Text title, std::initializer_list<SetupRow> rows) {
    using layout::kListRows;
    const SetupRow* cursor = std::find_if(rows.begin(), rows.end(),
                                          [&](const SetupRow& row) { return row.item == Audio().setupItem; });
    if (cursor == rows.end())
        return;
    const int index = cursor - rows.begin();
    const int count = rows.size();
    const int page = index / kListRows;
    const int pages = (count + kListRows - 1) / kListRows;

    DrawListPagePanel(dc);
    DrawPageTitle(dc, title);
    if (pages > 1)
        DrawPageCounter(dc, page + 1, pages);
    DrawHighlightBar(dc, index % kListRows);
    if (pages > 1)
        DrawScrollBar(dc, page + 1, pages);
    for (int row = 0; row < kListRows && page * kListRows + row < count; ++row) {
        const SetupRow& entry = rows.begin()[page * kListRows + row];
        const bool lit = &entry == cursor;
        DrawSetupRowText(dc, entry.text, row, lit);
        switch (entry.box.kind) {
        case Box::None: break;
        case Box::Check: DrawRowCheckBox(dc, entry.box.value, row, lit); break;
        case Box::Value: DrawRowValueBox(dc, entry.box.text, row, lit); break;
        case Box::WideValue: DrawRowWideValueBox(dc, entry.box.text, row, lit); break;
        }
    }
}
