#include "Corvane/VeltGUI/DrawMain.h"

#include "Corvane/VeltGUI/Painting.h"
#include "Platform/Core/Text.h"

using namespace painting;
using platform::Format;

namespace {

std::u16string TwelveHourText(const platform::LocalTime& time) {
    return Format(u"%02d:%02d", time.hour % 12 == 0 ? 12 : time.hour % 12, time.minute);
}

int AmPmFrame(const platform::LocalTime& time) {
    return am_pm::Am + time.hour / 12;
}

std::u16string_view WeekdayName(int dayOfWeek) {
    constexpr std::array kNames{u"일요일", u"월요일", u"화요일", u"수요일", u"목요일", u"금요일", u"토요일"};
    return InRange(dayOfWeek, 1, kNames.size()) ? kNames[dayOfWeek - 1] : u"";
}

} // namespace

void CDrawMain::DrawAudioOffScreen(CDC& dc) {
    CopyFrame(dc, m_bmpClockPanel, layout::kClockPanel);
    CopyFrame(dc, m_bmpAudioOffTitle, layout::kAudioOffTitle);
    DrawBigClock(dc);
}

void CDrawMain::DrawBigClock(CDC& dc) {
    const platform::LocalTime& now = m_timeClock;
    DrawDigits(dc, m_bmpClockDigits, layout::kBigClockCells, TwelveHourText(now));
    KeyFrame(dc, m_bmpClockAmPm, layout::kBigClockAmPm, AmPmFrame(now));
    DrawText(dc, {23, {0, 192, 255}, TextAlign::Center}, layout::kDateLine,
             Format(u"%04d.%02d.%02d %s", now.year, now.month, now.day, WeekdayName(now.dayOfWeek)));
}

void CDrawMain::DrawCornerClock(CDC& dc) {
    DrawDigits(dc, m_bmpCornerClockDigits, layout::kCornerClockCells, TwelveHourText(m_timeClock));
    CopyFrame(dc, m_bmpCornerClockAmPm, layout::kCornerClockAmPm, AmPmFrame(m_timeClock));
}
