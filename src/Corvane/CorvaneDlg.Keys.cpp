// The head unit's keys steer the overlay, or the navigation when the head unit has no use for them.
#include "Corvane/CorvaneDlg.h"

#include "Corvane/AudioModes.h"
#include "Corvane/Globals.h"

namespace {

constexpr int kShortPress = 2;
constexpr int kLongPress = 3;

/// The key of event type 0 whose long press toggles the overlay, and its like in event type 2.
constexpr int kType0ToggleKey = 7;
constexpr int kType2ToggleKey = 6;

enum KeyCommand {
    KEY_COMMAND_NAVI_1 = 1,
    KEY_COMMAND_NAVI_TOGGLE = 2,
    KEY_COMMAND_NAVI_2 = 3,
    KEY_COMMAND_OVERLAY_TOGGLE = 4,
    KEY_COMMAND_NAVI_3 = 5,
};

/// Gives the navigation time to come back into view before it gets its command.
constexpr platform::Milliseconds kCommandDelay{500};

} // namespace

void CCorvaneDlg::OnLinkKeyEvent(const KeyEventInfo& event) {
    if (!AcceptsRecords())
        return;
    const int mode = g_stateStore.GetAudioDisplayMode();
    const int key = static_cast<std::uint8_t>(event.keyCode);
    switch (event.eventType) {
    case 0: OnLinkKeyType0(mode, key, event.pressKind); break;
    case 1: OnLinkKeyType1(mode, key); break;
    case 2: OnLinkKeyType2(mode, key); break;
    case 3: OnLinkKeyType3(mode, key); break;
    case 4: OnLinkKeyType4(mode, event.value); break;
    default: break;
    }
    KeepOverlayForMode(mode);
}

void CCorvaneDlg::OnLinkKeyType0(int mode, int key, int pressKind) {
    const bool off = mode == AUDIO_MODE_OFF;
    const bool forNavi = modes::LendsKeysToNavi(mode) && pressKind == kShortPress;
    if (key == kType0ToggleKey && pressKind == kLongPress)
        ToggleOverlay();
    else if (forNavi && key == 0)
        PostNaviCommand118();
    else if (forNavi && key == 1)
        PostNaviCommand119();
    else if (forNavi && off && key == 4)
        PostNaviCommand120();
    else if (forNavi && off && key == 5)
        PostNaviCommand121();
    else if (!off || modes::IsOneOf(key, 3, 6, 7, 8))
        ShowByMode(mode);
}

void CCorvaneDlg::OnLinkKeyType1(int mode, int key) {
    if (!modes::LendsKeysToNavi(mode))
        return ShowByMode(mode);
    switch (key) {
    case 3: return PostNaviCommand119();
    case 4: return PostNaviCommand118();
    default: return ShowByMode(mode);
    }
}

void CCorvaneDlg::OnLinkKeyType2(int mode, int key) {
    if (!modes::LendsKeysToNavi(mode))
        return ShowByMode(mode);
    switch (key) {
    case kType2ToggleKey: return ToggleOverlay();
    case 8: return PostNaviCommand112();
    case 9: return PostNaviCommand113();
    default: return ShowByMode(mode);
    }
}

void CCorvaneDlg::OnLinkKeyType3(int mode, int key) {
    if (!modes::LendsKeysToNavi(mode))
        return ShowByMode(mode);
    switch (key) {
    case 0: return PostNaviCommand114();
    case 1: return PostNaviCommand115();
    case 2: return PostNaviCommand512();
    case 7: return PostNaviCommand513();
    default: return ShowByMode(mode);
    }
}

void CCorvaneDlg::OnLinkKeyType4(int mode, int value) {
    if (mode == AUDIO_MODE_OFF && value == 0)
        PostNaviCommand121();
    else if (mode == AUDIO_MODE_OFF && value == 1)
        PostNaviCommand120();
    else
        ShowByMode(mode);
}

void CCorvaneDlg::OnLinkKeyCommand(int type, int flag) {
    if (flag != 0) {
        if (type == KEY_COMMAND_NAVI_1)
            PostNaviCommand256();
        else if (type == KEY_COMMAND_NAVI_2)
            PostNaviCommand257();
        return;
    }
    switch (type) {
    case KEY_COMMAND_NAVI_1: HideThenPost(&CCorvaneDlg::PostNaviCommand112); break;
    case KEY_COMMAND_NAVI_2: HideThenPost(&CCorvaneDlg::PostNaviCommand113); break;
    case KEY_COMMAND_NAVI_3:
        if (!IsHidden())
            HideOverlay();
        PostAfterDelay(&CCorvaneDlg::PostNaviCommand514);
        break;
    case KEY_COMMAND_NAVI_TOGGLE:
        m_bKeyToggle = !m_bKeyToggle;
        PostNaviCommand125Or126(m_bKeyToggle);
        break;
    case KEY_COMMAND_OVERLAY_TOGGLE: ToggleOverlay(); break;
    default: break;
    }
}

void CCorvaneDlg::ShowByMode(int mode) {
    if (IsFull() || modes::IsSetup(mode))
        ShowFullOverlay();
    else
        ShowAudioBar();
}

void CCorvaneDlg::ToggleOverlay() {
    if (IsHidden()) {
        m_bStayUp = true;
        ShowFullOverlay();
    } else {
        HideOverlay();
    }
}

void CCorvaneDlg::HideThenPost(NaviCommand command) {
    if (IsHidden()) {
        (this->*command)();
    } else {
        HideOverlay();
        PostAfterDelay(command);
    }
}

// The link's later work waits too, so that commands reach the navigation in the order of the keys.
void CCorvaneDlg::PostAfterDelay(NaviCommand command) {
    m_delayedCommand = command;
    m_delayedCommandDue = platform::TickCount() + static_cast<platform::Tick>(kCommandDelay.count());
    m_nTimerDelayedCommand = SetTimer(TIMER_DELAYED_COMMAND, kCommandDelay);
    m_linkWork.Pause();
}

void CCorvaneDlg::OnDelayedCommandTimer() {
    StopTimer(m_nTimerDelayedCommand);
    (this->*m_delayedCommand)();
    m_linkWork.Resume();
}
