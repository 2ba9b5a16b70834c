#include "Corvane/VeltGUI/DrawMain.h"

#include "Corvane/VeltGUI/Painting.h"
#include "Platform/Core/Debug.h"
#include "Platform/Core/Text.h"

using namespace layout;
using namespace painting;
using platform::Format;

namespace {

constexpr Color kUnderCursor{35, 20, 0};

constexpr TextForm kLarge{32, kValueBlue, TextAlign::Center};
constexpr TextForm kSmall{22, kValueBlue, TextAlign::Center};
constexpr TextForm kBoldLarge{22, kValueBlue, TextAlign::Center, 18, platform::kWeightBold};
constexpr TextForm kBoldSmall{17, kValueBlue, TextAlign::Center, 10, platform::kWeightBold};

struct ClockTexts {
    explicit ClockTexts(const AudioClockSettingInfo& clock)
        : hour(Format(u"%2d", clock.hour)), minute(Format(u"%02d", clock.minute)),
          amPm(clock.timeFormat == 0 ? u"AM" : u"PM"), year(Format(u"%04d", clock.year)),
          month(Format(u"%02d", clock.month)), day(Format(u"%02d", clock.day)),
          weekday(Format(u"%s요일", DayName(clock.dayCode))) {}

    static const char16_t* DayName(int dayCode) {
        constexpr std::array kFromMonday{u"월", u"화", u"수", u"목", u"금", u"토"};
        return InRange(dayCode, 0, kFromMonday.size() - 1) ? kFromMonday[dayCode] : u"일";
    }

    std::u16string hour, minute, amPm, year, month, day, weekday;
};

} // namespace

struct CDrawMain::ClockField {
    int subItem; ///< that puts the cursor on this field
    Text text;
    TextForm form;
    Rect textArea;
    const CSkinBitmap* lit = nullptr; ///< the weekday has none
    int frame = 0;
    Rect litArea = textArea;
};

void CDrawMain::DrawTimeSetPage(CDC& dc) {
    DEBUGCHK(m_store);
    const ClockTexts texts{*m_store->GetAudioClockSettingInfo()};
    DrawValuePage(dc, m_bmpTimeSetPanel, u"시계/날짜>시간변경");
    DrawClockFields(
        dc,
        {{1, texts.hour, kLarge, kTimeTexts[0], &m_bmpTimeFieldsLit, time_field::Hour, kTimeFields[0]},
         {2, texts.minute, kLarge, kTimeTexts[1], &m_bmpTimeFieldsLit, time_field::Minute, kTimeFields[1]},
         {3, texts.amPm, kSmall, kTimeAmPmText, &m_bmpValueBoxLit, {}, kTimeAmPmField}});
}

void CDrawMain::DrawDateSetPage(CDC& dc) {
    DEBUGCHK(m_store);
    const ClockTexts texts{*m_store->GetAudioClockSettingInfo()};
    DrawValuePage(dc, m_bmpDateSetPanel, u"시계/날짜>날짜변경");
    DrawClockFields(
        dc, {{1, texts.year, kLarge, kDateTexts[0], &m_bmpDateFieldsLit, date_field::Year, kDateFields[0]},
             {2, texts.month, kLarge, kDateTexts[1], &m_bmpDateFieldsLit, date_field::Month, kDateFields[1]},
             {3, texts.day, kLarge, kDateTexts[2], &m_bmpDateFieldsLit, date_field::Day, kDateFields[2]},
             {4, texts.weekday, kSmall, kDateWeekdayText}});
}

/// The cursor visits the time before the date, but the date is written first.
void CDrawMain::DrawClockDateSet(CDC& dc) {
    DEBUGCHK(m_store);
    const ClockTexts texts{*m_store->GetAudioClockSettingInfo()};
    DrawValuePage(dc, m_bmpClockDateSetPanel, {});
    DrawClockFields(
        dc,
        {{4, texts.year, kBoldLarge, kClockSetDateFields[0], &m_bmpClockDateSetDateLit, date_field::Year},
         {5, texts.month, kBoldLarge, kClockSetDateFields[1], &m_bmpClockDateSetDateLit, date_field::Month},
         {6, texts.day, kBoldLarge, kClockSetDateFields[2], &m_bmpClockDateSetDateLit, date_field::Day},
         {7, texts.weekday, kBoldSmall, kClockSetWeekdayField},
         {1, texts.hour, kBoldLarge, kClockSetTimeFields[0], &m_bmpClockDateSetTimeLit, time_field::Hour},
         {2, texts.minute, kBoldLarge, kClockSetTimeFields[1], &m_bmpClockDateSetTimeLit, time_field::Minute},
         {3, texts.amPm, kBoldSmall, kClockSetAmPmField, &m_bmpClockDateSetAmPmLit}});
}

/// The field under the cursor is lit first, then every field is written, that one in a dark colour.
void CDrawMain::DrawClockFields(CDC& dc, std::initializer_list<ClockField> fields) {
    const int cursor = Audio().setupSubItem;
    for (const ClockField& field : fields)
        if (field.subItem == cursor && field.lit)
            KeyFrame(dc, *field.lit, field.litArea, field.frame);
    for (const ClockField& field : fields) {
        TextForm form = field.form;
        if (field.subItem == cursor)
            form.color = kUnderCursor;
        DrawText(dc, form, field.textArea, field.text);
    }
}
