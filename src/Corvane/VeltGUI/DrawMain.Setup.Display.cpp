#include "Corvane/VeltGUI/DrawMain.h"

#include "Corvane/VeltGUI/Painting.h"
#include "Platform/Core/Debug.h"

using namespace layout;
using namespace painting;

void CDrawMain::DrawBrightnessPage(CDC& dc) {
    DEBUGCHK(m_store);
    enum Control { Slider = 1, FirstButton = 2 };
    // The fourth button resets, and so has no dot.
    const auto modeDots = std::span{kFourChoiceDots}.first(3);
    const int control = Audio().setupSubItem;

    DrawValuePage(dc, m_bmpBrightnessPanel, u"화면>밝기조정");
    if (control == Slider)
        CopyFrame(dc, m_bmpBrightnessSliderLit, kBrightnessSlider);
    KeyFrame(dc, m_bmpSliderKnob, NearestCell(kBrightnessKnobs, Audio().brightnessLevel - 1));
    CopyCell(dc, m_bmpBrightnessModesLit, kFourChoices, control - FirstButton);
    KeyFrame(dc, m_bmpRadioDot, CellAt(modeDots, Audio().brightnessMode - 1));
}

void CDrawMain::DrawMp3InfoPage(CDC& dc) {
    DEBUGCHK(m_store);
    DrawValuePage(dc, m_bmpMp3InfoPanel, u"화면>MP3 정보 표시설정");
    CopyCell(dc, m_bmpMp3InfoButtonsLit, kTwoChoices, Audio().setupSubItem - 1);
    KeyFrame(dc, m_bmpRadioDot, CellAt(kTwoChoiceDots, Audio().mp3InfoMode));
}
