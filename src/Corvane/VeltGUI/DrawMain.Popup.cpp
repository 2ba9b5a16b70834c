#include "Corvane/VeltGUI/DrawMain.h"

#include "Corvane/VeltGUI/Painting.h"
#include "Platform/Core/Debug.h"
#include "Platform/Core/Text.h"

using namespace painting;
using platform::Format;

namespace {

// Two messages are screens of their own, known by their first line.
constexpr std::u16string_view kClockTitle = u"시간표시";
constexpr std::u16string_view kMicVolumeTitle = u"폰>마이크 음량 설정";

} // namespace

bool CDrawMain::IsClockPopupShown() const {
    return Audio().popupShown == 1 && Audio().popupText[0].Get() == kClockTitle;
}

void CDrawMain::DrawPopup(CDC& dc) {
    DEBUGCHK(m_store && m_textPages);
    const AudioNormalInfo& audio = Audio();
    std::u16string first = audio.popupText[0].Get();
    if (first == kClockTitle) {
        DrawBigClock(dc);
        return;
    }
    if (first == kMicVolumeTitle) {
        DrawMicVolumePage(dc);
        DrawPopupButtons(dc, POPUP_BUTTONS_OK);
        m_nSoftKeyState = SoftKeyState::Hidden;
        return;
    }

    DrawDarkPanel(dc);
    DrawPopupIcon(dc, audio.popupIcon);
    DrawPopupButtons(dc, audio.popupButtonType);

    constexpr TextForm kLine{20, kMessageGrey, TextAlign::Center};
    if (audio.popupBluetooth == 1)
        first.insert(0, Page(PAGE_422_PHONE).GetLine(0));
    DrawText(dc, kLine, layout::kPopupLines[0], first);
    for (int line = 1; line < audio.popupLineCount && line < std::ssize(layout::kPopupLines); ++line)
        DrawText(dc, kLine, layout::kPopupLines[line], audio.popupText[line].Get());
}

void CDrawMain::DrawMicVolumePage(CDC& dc) {
    const int volume =
        Mode() == AUDIO_MODE_SETUP ? int{Audio().micVolume} : int{m_store->GetAudioBTInfo()->micVolume};
    DrawValuePage(dc, m_bmpMicVolumePanel, kMicVolumeTitle);
    CopyFrame(dc, m_bmpMicVolumeSliderLit, layout::kVolumeSlider);
    KeyFrame(dc, m_bmpSliderKnob, NearestCell(layout::kMicVolumeKnobs, volume - 1));
    DrawText(dc, {45, kValueBlue, TextAlign::Center}, layout::kMicVolumeValue, Format(u"%d", volume));
}

// The head unit names the popup's icon by its frame.
static_assert(int{POPUP_ICON_NOTICE} == popup_icon::Notice &&
              int{POPUP_ICON_QUESTION} == popup_icon::Question &&
              int{POPUP_ICON_HANDSET} == popup_icon::Handset);

void CDrawMain::DrawPopupIcon(CDC& dc, int frame) {
    CopyFrame(dc, m_bmpPopupIcons, layout::kPopupIcon, frame);
}

void CDrawMain::DrawPopupButtons(CDC& dc, int buttonType) {
    using namespace layout;
    // A message that brings no cursor keeps the last one.
    const int cursor = Audio().menuCursor != 0 ? int{Audio().menuCursor} : int{Audio().lastMenuCursor};
    const auto drawRow = [&](const CSkinBitmap& unlit, const CSkinBitmap& lit, const Rect& row,
                             std::span<const Rect> buttons) {
        CopyFrame(dc, unlit, row);
        CopyCell(dc, lit, buttons, cursor - 1);
    };

    switch (buttonType) {
    case POPUP_BUTTONS_OK: CopyFrame(dc, m_bmpButtonOk, kSingleButton); break;
    case POPUP_BUTTONS_CLOSE: CopyFrame(dc, m_bmpButtonClose, kSingleButton); break;
    case POPUP_BUTTONS_HANDS_FREE: CopyFrame(dc, m_bmpButtonHandsFree, kSingleButton); break;
    case POPUP_BUTTONS_CANCEL: CopyFrame(dc, m_bmpButtonCancel, kSingleButton); break;
    case POPUP_BUTTONS_STOP: CopyFrame(dc, m_bmpButtonStop, kSingleButton); break;
    case POPUP_BUTTONS_ANSWER_REJECT:
        drawRow(m_bmpButtonsAnswerReject, m_bmpButtonsAnswerRejectLit, kTwoButtonRow, kTwoButtons);
        break;
    case POPUP_BUTTONS_YES_NO:
        drawRow(m_bmpButtonsYesNo, m_bmpButtonsYesNoLit, kTwoButtonRow, kTwoButtons);
        break;
    case POPUP_BUTTONS_REGISTER:
        drawRow(m_bmpButtonsRegister, m_bmpButtonsRegisterLit, kThreeButtonRow, kThreeButtons);
        break;
    default: break;
    }
}
