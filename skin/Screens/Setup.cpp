// The value pages of the setup menu.
#include "Screens/Screens.h"

namespace skin {
namespace {

using namespace layout;

/// Draws all controls of a page in one state. The page and its lit pictures are cut from the same drawing.
using Page = std::function<void(Canvas&, State)>;

void AddCut(Skin& skin, Id id, const Rect& place, const Page& page, State state) {
    skin.Add(id, place, On(kGround), [&](Canvas& canvas) {
        DrawPanel(canvas, kPanel);
        page(canvas, state);
    });
}

void AddPage(Skin& skin, Id id, const Page& page, std::initializer_list<std::pair<Id, Rect>> litParts) {
    AddCut(skin, id, kPagePicture, page, State::Normal);
    for (const auto& part : litParts)
        AddCut(skin, part.first, part.second, page, State::Lit);
}

// Choices

void DrawChoiceLabel(Canvas& canvas, const Rect& button, std::string_view label, State state) {
    constexpr int kSocketRows = 32;
    DrawFace(canvas, Inset(button, 2, 1), state);
    canvas.Text(label, Rows(button, kSocketRows, button.height - kSocketRows - 4), kLabelType, InkOn(state));
}

void DrawChoices(Canvas& canvas, std::span<const Rect> buttons, std::span<const Rect> dots,
                 const std::vector<std::string_view>& labels, State state) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        DrawChoiceLabel(canvas, buttons[i], labels[i], state);
        DrawSocket(canvas, dots[i], state);
    }
}

Page Choices(std::span<const Rect> buttons, std::span<const Rect> dots,
             const std::vector<std::string_view>& labels) {
    return [=](Canvas& canvas, State state) { DrawChoices(canvas, buttons, dots, labels, state); };
}

// Sliders

Color CaptionOn(State state) {
    return state == State::Lit ? kLit : kSoftInk;
}

/// The well of a slider, with a word at either end of the knob's travel.
void DrawSliderEnds(Canvas& canvas, const Rect& well, const Rect& travel, State state) {
    DrawWell(canvas, well, state);
    canvas.Text("Min", Columns(well, 0, travel.x - well.x), kCaptionType, CaptionOn(state));
    canvas.Text("Max", Columns(well, travel.Right() - well.x, well.Right() - travel.Right()), kCaptionType,
                CaptionOn(state));
}

void DrawBrightness(Canvas& canvas, State state) {
    DrawSliderEnds(canvas, kBrightnessSlider, Around(kBrightnessKnobs), state);
    DrawScale(canvas, kBrightnessKnobs, state);
    DrawChoices(canvas, kFourChoices, kFourChoiceDots, {"자동", "주간모드", "야간모드"}, state);
    DrawChoiceLabel(canvas, kFourChoices.back(), "초기화", state);
    canvas.Draw(icon::kReset, kFourChoiceDots.back(), 22, InkOn(state));
}

void DrawMicVolume(Canvas& canvas, State state) {
    DrawSliderEnds(canvas, kVolumeSlider, Around(kMicVolumeKnobs), state);
    DrawScale(canvas, kMicVolumeKnobs, state);
}

/// One segment for each step of the volume.
void DrawVoiceVolumeBar(Canvas& canvas, Color color) {
    constexpr int kStep = 6;
    for (int x = 0; x < kVrVolumeBar.width; x += kStep)
        canvas.Fill(Inset(Columns(kVrVolumeBar, x, kStep), 1, 1), color);
}

void DrawVoiceVolume(Canvas& canvas, State state) {
    DrawSliderEnds(canvas, kVolumeSlider, kVrVolumeBar, state);
    DrawVoiceVolumeBar(canvas, kUnlit);
}

void DrawTone(Canvas& canvas, State state) {
    constexpr std::array<std::string_view, 3> kRanges{"저음", "중음", "고음"};
    for (std::size_t row = 0; row < kRanges.size(); ++row) {
        DrawButton(canvas, Inset(kToneLabels[row], 2, 2), kRanges[row], state, kLabelType);
        DrawWell(canvas, Inset(kToneSliders[row], 2, 2), state);
        const Rect zero = kToneKnobsAtZero[row];
        const auto knobs = Repeat<21>(zero.Translated(-10 * kToneStep, 0), kToneStep, 0);
        DrawScale(canvas, knobs, state);
        canvas.Fill(Inset(zero, 2, 0), CaptionOn(state));
        canvas.Text("−", Inset(knobs.front(), -6, 0).Translated(-13, 0), kLabelType, CaptionOn(state));
        canvas.Text("+", Inset(knobs.back(), -6, 0).Translated(13, 0), kLabelType, CaptionOn(state));
    }
}

void DrawBalanceFader(Canvas& canvas, State state) {
    constexpr std::array<std::string_view, 3> kButtons{"앞 / 뒤", "좌 / 우", "초기화"};
    for (std::size_t i = 0; i < kButtons.size(); ++i)
        DrawButton(canvas, Inset(kBalanceFaderButtons[i], 2, 2), kButtons[i], state, kLabelType);
    for (const Rect& value : {kFaderText, kBalanceText})
        DrawWell(canvas, Inset(value, -6, -4), State::Normal);

    const Rect cabin = kCrossHairSquare;
    DrawWell(canvas, Rows(kBalanceFaderPad, 2, kBalanceFaderPad.height - 3), state);
    canvas.Box(cabin, kSurface, kHairline, kControlRadius);
    for (const int dx : {-28, 28})
        for (const int dy : {-28, 28})
            canvas.Draw(icon::kSeatFromAbove, cabin.Translated(dx, dy), 40, kUnlit);
    canvas.Text("F", Rows(cabin, -19, 19), kCaptionType, CaptionOn(state));
    canvas.Text("B", Rows(cabin, cabin.height + 1, 19), kCaptionType, CaptionOn(state));
    canvas.Text("L", Columns(cabin, -26, 26), kCaptionType, CaptionOn(state));
    canvas.Text("R", Columns(cabin, cabin.width, 26), kCaptionType, CaptionOn(state));
}

void DrawMemory(Canvas& canvas, State state) {
    constexpr std::array<std::string_view, 2> kLabels{"사용중인 용량", "전체 용량"};
    for (std::size_t i = 0; i < kLabels.size(); ++i) {
        const Rect row{kVolumeSlider.x, kMemoryValues[i].y - 11, kVolumeSlider.width, 42};
        DrawWell(canvas, row, state);
        canvas.Text(kLabels[i], Inset(row, 16, 0), {17}, kSoftInk, Align::Left);
    }
}

void AddMarks(Skin& skin) {
    // The knob and the square cross several grounds, so they fill their rectangles.
    skin.Add(Id::SliderKnob, FrameOf(Id::SliderKnob), KeyedOn(kGround),
             [](Canvas& canvas) { canvas.Fill(FrameOf(Id::SliderKnob), kInk); });
    skin.Add(Id::SquareMark, kCrossHairMark, KeyedOn(kSurface), [](Canvas& canvas) {
        canvas.FillSharp(kCrossHairMark, kGround, kChipRadius);
        canvas.Box(Inset(kCrossHairMark, 1, 1), kActive, kInk, 3, 2);
    });
    AddIcon(skin, Id::RadioDot, KeyedOn(kGround), 15, kActive, {"", "O 12 12 10"});
}

// Clock and date

struct Field {
    Rect box;
    std::string_view caption;
    Id lit;
    int litFrame = 0; ///< of a lit picture that has more than one
};

void DrawField(Canvas& canvas, const Field& field, State state) {
    const bool tall = field.box.height >= kTimeFields[0].height;
    DrawFace(canvas, field.box, state);
    canvas.Text(field.caption, Rows(field.box, tall ? 8 : 3, 16), tall ? kCaptionType : kSmallType,
                state == State::Lit ? kDarkInk : kSoftInk);
}

void AddFieldPage(Skin& skin, Id id, const std::vector<Field>& fields, const Drawing& rest) {
    const auto page = [&](Canvas& canvas, State state) {
        for (const Field& field : fields)
            DrawField(canvas, field, state);
        rest(canvas);
    };
    AddPage(skin, id, page, {});
    for (const Field& field : fields)
        skin.Add(field.lit, field.litFrame, field.box, KeyedOn(kSurface),
                 [&](Canvas& canvas) { DrawField(canvas, field, State::Lit); });
}

void DrawColon(Canvas& canvas, const Cells<2>& fields, int middle) {
    for (const int dy : {-5, 5})
        canvas.Dot((fields[0].Right() + fields[1].x) / 2.0, middle + dy, 2, kSoftInk);
}

/// The weekday's text turns dark under the cursor but gets no lit picture, so its ground must suit both.
void DrawWeekday(Canvas& canvas, const Rect& box) {
    canvas.Fill(box, kSlate, kControlRadius);
}

void AddClockPages(Skin& skin) {
    AddFieldPage(skin, Id::TimeSetPanel,
                 {{kTimeFields[0], "시", Id::TimeFieldsLit, time_field::Hour},
                  {kTimeFields[1], "분", Id::TimeFieldsLit, time_field::Minute},
                  {kTimeAmPmField, "", Id::ValueBoxLit}},
                 [](Canvas& canvas) { DrawColon(canvas, kTimeFields, kTimeTexts[0].y + 16); });
    AddFieldPage(skin, Id::DateSetPanel,
                 {{kDateFields[0], "년", Id::DateFieldsLit, date_field::Year},
                  {kDateFields[1], "월", Id::DateFieldsLit, date_field::Month},
                  {kDateFields[2], "일", Id::DateFieldsLit, date_field::Day}},
                 [](Canvas& canvas) { DrawWeekday(canvas, Rows(Inset(kDateWeekdayText, -7, 0), -11, 43)); });
    AddFieldPage(skin, Id::ClockDateSetPanel,
                 {{kClockSetTimeFields[0], "시", Id::ClockDateSetTimeLit, time_field::Hour},
                  {kClockSetTimeFields[1], "분", Id::ClockDateSetTimeLit, time_field::Minute},
                  {kClockSetAmPmField, "", Id::ClockDateSetAmPmLit},
                  {kClockSetDateFields[0], "년", Id::ClockDateSetDateLit, date_field::Year},
                  {kClockSetDateFields[1], "월", Id::ClockDateSetDateLit, date_field::Month},
                  {kClockSetDateFields[2], "일", Id::ClockDateSetDateLit, date_field::Day}},
                 [](Canvas& canvas) {
                     canvas.Text("시계/날짜 설정", Rows(kPagePicture, 9, 22), kLabelType, kLit);
                     DrawColon(canvas, kClockSetTimeFields, kClockSetTimeFields[0].y + 29);
                     DrawWeekday(canvas, kClockSetWeekdayField);
                 });
}

} // namespace

void AddSetup(Skin& skin) {
    skin.Add(Id::ValuePagePanel, kPanel, On(kGround), [](Canvas& canvas) { DrawPanel(canvas, kPanel); });
    AddMarks(skin);

    AddPage(skin, Id::BrightnessPanel, DrawBrightness,
            {{Id::BrightnessSliderLit, kBrightnessSlider}, {Id::BrightnessModesLit, Around(kFourChoices)}});
    AddPage(skin, Id::Mp3InfoPanel,
            Choices(kTwoChoices, kTwoChoiceDots, {"폴더\n파일", "앨범 / 곡\n아티스트"}),
            {{Id::Mp3InfoButtonsLit, Around(kTwoChoices)}});

    AddPage(skin, Id::TonePanel, DrawTone, {{Id::ToneRowsLit, kToneRows}});
    AddPage(skin, Id::BalanceFaderPanel, DrawBalanceFader,
            {{Id::BalanceFaderButtonsLit, Around(kBalanceFaderButtons)},
             {Id::BalanceFaderPad, kBalanceFaderPad}});
    AddPage(skin, Id::VariableEqPanel, Choices(kEqButtons, kEqDots, {"Placida", "Vigora", "Salone"}),
            {{Id::VariableEqButtonsLit, Around(kEqButtons)}});
    AddPage(skin, Id::SpeedVolumePanel,
            Choices(kFourChoices, kFourChoiceDots, {"끄기", "약하게", "중간", "강하게"}),
            {{Id::SpeedVolumeButtonsLit, Around(kFourChoices)}});
    AddPage(skin, Id::VrVolumePanel, DrawVoiceVolume, {{Id::VrVolumeSliderLit, kVolumeSlider}});
    skin.Add(Id::VrVolumeBar, kVrVolumeBar, On(kLitShade),
             [](Canvas& canvas) { DrawVoiceVolumeBar(canvas, kActive); });

    AddPage(skin, Id::MicVolumePanel, DrawMicVolume, {{Id::MicVolumeSliderLit, kVolumeSlider}});
    AddPage(skin, Id::MemoryInfoPanel, DrawMemory, {});
    AddPage(skin, Id::VrModePanel, Choices(kTwoChoices, kTwoChoiceDots, {"일반모드", "숙련모드"}),
            {{Id::VrModeButtonsLit, Around(kTwoChoices)}});
    AddClockPages(skin);
}

} // namespace skin
