#include "Corvane/VeltGUI/DrawMain.h"

#include "Corvane/VeltGUI/Painting.h"

using namespace painting;

void CDrawMain::DrawRadioAM(CDC& dc) {
    DrawTuner(dc);
}

void CDrawMain::DrawRadioFM(CDC& dc) {
    DrawTuner(dc);
}

void CDrawMain::DrawTuner(CDC& dc) {
    DrawScanIcon(dc, Radio().scanState - 1);
    if (Radio().stereo == 1)
        DrawStereoIcon(dc);
    DrawRadioFrequency(dc);
    DrawRadioStationName(dc);
    DrawVoiceRecognitionIcon(dc);
}

void CDrawMain::DrawRadioFrequency(CDC& dc) {
    DrawText(dc, {46, kWhite, TextAlign::Center}, layout::kFrequency, Radio().frequencyText[0].Get());
    DrawText(dc, {26, {255, 156, 0}, TextAlign::Center}, layout::kPresetNumber, PresetLabel(Radio()));
}

void CDrawMain::DrawRadioStationName(CDC& dc) {
    const CTextPage& page = Page(PAGE_422_STATION_NAME);
    if (page.m_nLineCount >= 1)
        DrawText(dc, {20, kWhite, TextAlign::Center}, layout::kStationName, page.GetLine(0));
}

void CDrawMain::DrawRadioPresets(CDC& dc) {
    using namespace layout;
    constexpr Color kUnlit{88, 167, 255};
    constexpr int kRows = kPresetRowsLeft.size();
    const AudioRadioInfo& radio = Radio();
    const int current = radio.preset - 1;

    CopyFrame(dc, m_bmpPresetsLeft, kPresetsLeft);
    CopyFrame(dc, m_bmpPresetsRight, kPresetsRight);
    CopyCell(dc, m_bmpPresetsLeftLit, kPresetRowsLeft, current);
    CopyCell(dc, m_bmpPresetsRightLit, kPresetRowsRight, current - kRows);

    const int firstText = radio.band == RADIO_BAND_AM ? 1 : 1 + TESMAR_RADIO_PRESETS;
    for (int i = 0; i < TESMAR_RADIO_PRESETS; ++i)
        DrawText(dc, {23, i == current ? kWhite : kUnlit, TextAlign::Center},
                 i < kRows ? kPresetTextsLeft[i] : kPresetTextsRight[i - kRows],
                 radio.frequencyText[firstText + i].Get());
}

void CDrawMain::DrawRadioList(CDC& dc) {
    const CLumo422StringData& page = Page(PAGE_422_RADIO_LIST);
    if (!DrawTitledList(dc, page))
        return;
    DrawListBody(dc, page, [&](Text station, int row, bool lit) {
        DrawListRowText(dc, station, row, lit);
        DrawRowRadioButton(dc, page.m_nAttributes[ATTRIBUTE_CURRENT] == row + 1, row, lit);
    });
}

void CDrawMain::DrawStereoIcon(CDC& dc) {
    CopyFrame(dc, m_bmpStereoIcon, layout::kStereoIcon);
}

void CDrawMain::DrawScanIcon(CDC& dc, int frame) {
    CopyFrame(dc, m_bmpScanIcons, layout::kScanIcon, frame);
}
