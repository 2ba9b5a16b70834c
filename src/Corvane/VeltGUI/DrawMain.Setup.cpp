#include "Corvane/VeltGUI/DrawMain.h"

#include "Corvane/VeltGUI/Painting.h"
#include "Corvane/VeltGUI/SetupItems.h"
#include "Platform/Core/Debug.h"

using namespace painting;

// An item whose value is a check box has no page: it is changed in its list.

void CDrawMain::DrawSetupPage(CDC& dc) {
    if (Audio().setupItem == setup::kCategoryMenu) {
        DrawSetupMenu(dc);
        DrawSetupCategories(dc);
        return;
    }
    switch (Audio().setupCategory) {
    case SETUP_CATEGORY_DISPLAY: DrawDisplaySetup(dc); break;
    case SETUP_CATEGORY_SOUND: DrawSoundSetup(dc); break;
    case SETUP_CATEGORY_CLOCK: DrawClockSetup(dc); break;
    case SETUP_CATEGORY_PHONE: DrawPhoneSetup(dc); break;
    case SETUP_CATEGORY_SYSTEM: DrawSystemSetup(dc); break;
    default: break;
    }
}

void CDrawMain::DrawSetupMenu(CDC& dc) {
    DEBUGCHK(m_store);
    CopyFrame(dc, m_bmpSetupMenuPanel, layout::kPanel);
}

void CDrawMain::DrawSetupCategories(CDC& dc) {
    DEBUGCHK(m_store);
    const int button = Audio().setupCategory - 1;
    CopyFrame(dc, m_bmpSetupCategoryButtons, CellAt(layout::kMenuButtons, button), button);
}

void CDrawMain::DrawDisplaySetup(CDC& dc) {
    const int item = Audio().setupItem;
    if (IsSetupListShown() || item == setup::ModePopup || item == setup::TextScroll)
        DrawDisplaySetupList(dc);
    else if (item == setup::Brightness)
        DrawBrightnessPage(dc);
    else if (item == setup::Mp3Info)
        DrawMp3InfoPage(dc);
}

void CDrawMain::DrawSoundSetup(CDC& dc) {
    const int item = Audio().setupItem;
    if (IsSetupListShown()) {
        DrawSoundSetupList(dc);
        DrawSoundSetupList2(dc);
    } else if (item == setup::AudioSettings && InRange(Audio().setupSubItem, 1, setup::kToneControls)) {
        DrawTonePage(dc);
    } else if (item == setup::AudioSettings) {
        DrawBalanceFaderPage(dc);
    } else if (item == setup::VariableEq) {
        DrawVariableEqPage(dc);
    } else if (item == setup::SpeedVolume) {
        DrawSpeedVolumePage(dc);
    } else if (item == setup::VoiceVolume) {
        DrawVrVolumePage(dc);
    }
}

void CDrawMain::DrawClockSetup(CDC& dc) {
    const int item = Audio().setupItem;
    if (IsSetupListShown() || item == setup::ClockWhenOff)
        DrawClockSetupList(dc);
    else if (item == setup::Time)
        DrawTimeSetPage(dc);
    else if (item == setup::Date)
        DrawDateSetPage(dc);
}

void CDrawMain::DrawPhoneSetup(CDC& dc) {
    const int item = Audio().setupItem;
    if (IsSetupListShown() || item == setup::AutoDownload || item == setup::Streaming)
        DrawPhoneSetupList(dc);
    else if (item == setup::Registration)
        DrawPhoneRegistration(dc);
    else if (item == setup::RegisteredPhones)
        DrawRegisteredPhones(dc);
    else if (item == setup::Download)
        DrawPhonebookDownload(dc);
    else if (item == setup::MicVolume)
        DrawMicVolumePage(dc);
    else if (item == setup::BluetoothOff)
        DrawBluetoothOff(dc);
}

void CDrawMain::DrawSystemSetup(CDC& dc) {
    const int item = Audio().setupItem;
    if (IsSetupListShown())
        DrawSystemSetupList(dc);
    else if (item == setup::MemoryInfo)
        DrawMemoryInfoPage(dc);
    else if (item == setup::VoiceMode)
        DrawVrModePage(dc);
    else if (item == setup::Language)
        DrawLanguagePage(dc);
}

bool CDrawMain::IsSetupListShown() const {
    return Audio().setupSubItem == 0 && Audio().setupRawByte == 0;
}
