#include "Corvane/VeltGUI/DrawMain.h"

#include "Corvane/VeltGUI/Painting.h"
#include "Corvane/VeltGUI/SetupItems.h"
#include "Platform/Core/Debug.h"
#include "Platform/Core/Text.h"

using namespace layout;
using namespace painting;
using platform::Format;

namespace {

constexpr TextForm kValue{20, kWhite, TextAlign::Center};
constexpr int kAudioSettingsPages = 2;
constexpr std::u16string_view kAudioSettingsTitle = u"사운드>오디오설정";

using Description = std::array<std::u16string_view, 2>;

/// Tone, balance and fader have ten steps to either side.
int OnScale(int value) {
    return std::clamp(value, -10, 10);
}

/// As in "L = 4", and "L = R" in the middle.
std::u16string SideText(int value, std::u16string_view negative, std::u16string_view positive) {
    if (value == 0)
        return Format(u"%s = %s", negative, positive);
    return Format(u"%s = %d", value < 0 ? negative : positive, std::abs(value));
}

void DrawDescription(CDC& dc, const Description& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        DrawText(dc, {25, kValueBlue, TextAlign::Center}, kDescriptionLines[i], lines[i]);
}

} // namespace

void CDrawMain::DrawTonePage(CDC& dc) {
    DEBUGCHK(m_store);
    const AudioNormalInfo& audio = Audio();
    const std::array values{int{audio.toneBass}, int{audio.toneMiddle}, int{audio.toneTreble}};

    DrawValuePage(dc, m_bmpTonePanel, kAudioSettingsTitle);
    CopyPart(dc, m_bmpToneRowsLit, kToneRows,
             CellAt(audio.setupLevel == 0 ? kToneLabels : kToneSliders, audio.setupSubItem - 1));
    for (std::size_t row = 0; row < values.size(); ++row) {
        KeyFrame(dc, m_bmpSliderKnob, kToneKnobsAtZero[row].Translated(kToneStep * OnScale(values[row]), 0));
        DrawText(dc, kValue, kToneValues[row], Format(u"%d", values[row]));
    }
    DrawPageCounter(dc, 1, kAudioSettingsPages);
    DrawScrollBar(dc, 1, kAudioSettingsPages);
}

void CDrawMain::DrawBalanceFaderPage(CDC& dc) {
    DEBUGCHK(m_store);
    constexpr int kLineWidth = 2;
    const AudioNormalInfo& audio = Audio();

    DrawValuePage(dc, m_bmpBalanceFaderPanel, kAudioSettingsTitle);
    if (audio.setupLevel == 0)
        CopyCell(dc, m_bmpBalanceFaderButtonsLit, kBalanceFaderButtons,
                 audio.setupSubItem - setup::kToneControls - 1);
    else
        CopyFrame(dc, m_bmpBalanceFaderPad, kBalanceFaderPad);
    DrawText(dc, kValue, kFaderText, SideText(audio.fader, u"F", u"B"));
    DrawText(dc, kValue, kBalanceText, SideText(audio.balance, u"L", u"R"));

    const platform::Point shift{kCrossHairStep * OnScale(audio.balance),
                                kCrossHairStep * OnScale(audio.fader)};
    const platform::Point at = kCrossHairCentre + shift;
    DrawCrossHair(dc, kCrossHairSquare.x, at.y, kCrossHairSquare.Right(), at.y, kLineWidth);
    DrawCrossHair(dc, at.x, kCrossHairSquare.y, at.x, kCrossHairSquare.Bottom(), kLineWidth);
    KeyFrame(dc, m_bmpSquareMark, kCrossHairMark.Translated(shift.x, shift.y));

    DrawPageCounter(dc, 2, kAudioSettingsPages);
    DrawScrollBar(dc, 2, kAudioSettingsPages);
}

void CDrawMain::DrawVariableEqPage(CDC& dc) {
    DEBUGCHK(m_store);
    constexpr std::array<Description, 3> kDescriptions{{
        {u"자연스러운 음을 강조한", u"운전자 중심의 사운드"},
        {u"저음과 스테레오 음을 강조한", u"파워풀한 사운드"},
        {u"콘서트 홀의 느낌을 재현한", u"서라운드 사운드"},
    }};
    const int button = Audio().setupSubItem - 1;

    DrawValuePage(dc, m_bmpVariableEqPanel, u"사운드>Variable EQ");
    if (InRange(button, 0, kDescriptions.size() - 1))
        DrawDescription(dc, kDescriptions[button]);
    CopyCell(dc, m_bmpVariableEqButtonsLit, kEqButtons, button);
    KeyFrame(dc, m_bmpRadioDot, CellAt(kEqDots, Audio().eqPreset - 1));
}

void CDrawMain::DrawSpeedVolumePage(CDC& dc) {
    DEBUGCHK(m_store);
    DrawValuePage(dc, m_bmpSpeedVolumePanel, u"사운드>차량연동 음량");
    DrawDescription(dc, {u"차량의 속도에 따라 자동으로", u"볼륨크기를 조절합니다."});
    CopyCell(dc, m_bmpSpeedVolumeButtonsLit, kFourChoices, Audio().setupSubItem - 1);
    KeyFrame(dc, m_bmpRadioDot, CellAt(kFourChoiceDots, Audio().speedVolumeLevel));
}

void CDrawMain::DrawVrVolumePage(CDC& dc) {
    DEBUGCHK(m_store);
    const int volume = Audio().voiceVolume;
    DrawValuePage(dc, m_bmpVrVolumePanel, u"사운드>음성인식 음량");
    CopyFrame(dc, m_bmpVrVolumeSliderLit, kVolumeSlider);
    DrawText(dc, {45, kValueBlue, TextAlign::Center}, kVrVolumeValue, Format(u"%d", volume));
    CopyFrame(dc, m_bmpVrVolumeBar, FilledPart(kVrVolumeBar, volume, TESMAR_MAX_VOICE_VOLUME));
}

void CDrawMain::DrawCrossHair(CDC& dc, int x1, int y1, int x2, int y2, int width) {
    dc.Line({x1, y1}, {x2, y2}, width, {0, 208, 255});
}
