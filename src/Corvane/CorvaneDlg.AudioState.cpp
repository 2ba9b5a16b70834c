// The head unit's main display state decides which screen is shown, and whether the overlay comes up.
#include "Corvane/CorvaneDlg.h"

#include "Corvane/AudioModes.h"
#include "Corvane/Globals.h"
#include "Corvane/VeltGUI/SetupItems.h"

#include <utility>

namespace {

bool IsAnimated(const AudioNormalInfo& info) {
    return modes::IsReading(info.audioDisplayMode) ||
           (info.audioDisplayMode == AUDIO_MODE_SETUP && info.setupCategory == SETUP_CATEGORY_PHONE &&
            info.setupItem == setup::Download);
}

/// Setup, the phone menu, popups and a mode's own soft keys have no room on a bar.
bool NeedsFullScreen(const AudioNormalInfo& info) {
    return modes::IsSetup(info.audioDisplayMode) || info.audioDisplayMode == AUDIO_MODE_PHONE_MENU ||
           info.popupShown == 1 || info.modeSelectPopup == 1 || info.sourceSelectPopup == 1 ||
           info.softKeyBarKind == 1;
}

bool SetupCursorMoved(const AudioNormalInfo& before, const AudioNormalInfo& now) {
    return before.setupCategory != now.setupCategory || before.setupItem != now.setupItem ||
           before.setupSubItem != now.setupSubItem || before.setupLevel != now.setupLevel;
}

void SelectOffScreen() {
    g_drawMain.SetAudioOffScreen();
    g_drawMain.SetAudioSmallOffScreen();
}

void SelectAudioScreen(bool wasOff) {
    if (wasOff) {
        g_drawMain.SetAudioScreenFromOff();
        g_drawMain.SetAudioSmallScreenFromOff();
    } else {
        g_drawMain.SetAudioScreen();
        g_drawMain.InvalidateSoftKeys();
        g_drawMain.SetAudioSmallScreen();
    }
}

void SelectSetupScreen(bool wasOff) {
    if (wasOff)
        g_drawMain.SetAudioScreenFromOff();
    g_drawMain.SetSetupScreen();
    g_drawMain.InvalidateSoftKeys();
    if (wasOff)
        g_drawMain.SetAudioSmallScreenFromOff();
}

} // namespace

void CCorvaneDlg::OnAudioNormalInfo(const AudioNormalInfo& now) {
    if (!AcceptsRecords())
        return;
    const AudioNormalInfo before = std::exchange(*g_stateStore.GetAudioNormalInfo(), now);
    const bool modeChanged = before.audioDisplayMode != now.audioDisplayMode;
    const bool newScreen = now.popupShown == 0 && (modeChanged || m_bModeChangePending);

    bool changed =
        now.popupShown != 0 ? UpdateHeadUnitPopup(before, now) : UpdateScreen(before, now, newScreen);
    changed |= UpdateIndicators(before, now);
    // The overlay came up with the volume; nothing raises it again until that has gone.
    if (changed && before.displaySetting != 1)
        RaiseForAudioState(now, newScreen);

    if (modes::IsSource(now.audioDisplayMode))
        m_nLastSourceMode = now.audioDisplayMode;
    if (modeChanged)
        AnnounceSource(now.audioDisplayMode);
    if (before.naviOption != now.naviOption)
        PostNaviCommand125Or126(now.naviOption);
}

bool CCorvaneDlg::UpdateHeadUnitPopup(const AudioNormalInfo& before, const AudioNormalInfo& now) {
    if (before.audioDisplayMode != now.audioDisplayMode) {
        m_bModeChangePending = true;
        g_drawMain.InvalidateSourceScreen();
    }
    const bool samePopup = before.popupText[0] == now.popupText[0] &&
                           before.popupText[1] == now.popupText[1] && before.menuCursor == now.menuCursor;
    if (samePopup || !g_tesmarLibrary.Tesmar_GetAudioStringData(m_nLinkId))
        return false;

    SelectAudioScreen(before.audioDisplayMode == AUDIO_MODE_OFF);
    g_drawMain.SetSetupScreenIfAttached();
    g_drawMain.InvalidateTrackNumber();
    g_drawMain.InvalidateStatusCaption();
    g_drawMain.InvalidateAudioSmallSourceIcon();
    g_drawMain.InvalidateAudioSmallPopupText();
    m_bPopupRestorePending = true;
    return true;
}

bool CCorvaneDlg::UpdateScreen(const AudioNormalInfo& before, const AudioNormalInfo& now, bool newScreen) {
    bool changed = newScreen;
    if (newScreen) {
        SelectScreen(before, now);
    } else if (m_bPopupRestorePending || modes::IsList(now.audioDisplayMode)) {
        // A list's cursor may have moved; the end of a popup only uncovers what was there.
        changed = !std::exchange(m_bPopupRestorePending, false);
        g_drawMain.SetAudioScreen();
        g_drawMain.SetAudioSmallScreen();
    }

    if (SetupCursorMoved(before, now)) {
        g_drawMain.InvalidateSetupPage();
        changed = true;
    }
    g_drawMain.InvalidateSourceScreen();
    g_drawMain.InvalidateAudioSmallSourceIcon();
    g_drawMain.InvalidateStatusCaption();
    if (modes::IsSetup(now.audioDisplayMode)) {
        g_drawMain.SetSetupScreen();
        changed = true;
    }
    if (before.modeSelectPopup != now.modeSelectPopup || before.sourceSelectPopup != now.sourceSelectPopup) {
        g_drawMain.SetAudioScreen();
        changed = true;
    }
    return changed;
}

// The setters share one screen class, so the last one called decides.
void CCorvaneDlg::SelectScreen(const AudioNormalInfo& before, const AudioNormalInfo& now) {
    const int mode = now.audioDisplayMode;
    const bool wasOff = before.audioDisplayMode == AUDIO_MODE_OFF;

    if (mode == AUDIO_MODE_OFF) {
        SelectOffScreen();
    } else if (mode >= AUDIO_MODE_RADIO && mode <= AUDIO_MODE_CLOCK_SET) {
        SelectAudioScreen(wasOff);
        StopTimer(m_nTimerAnimation);
        if (IsAnimated(now)) {
            g_drawMain.InvalidateReadingSpinner();
            StartAnimationTimer();
        }
    }

    if (modes::IsSetup(mode)) {
        SelectSetupScreen(wasOff);
        g_drawMain.SetAudioSmallSetupScreen();
    } else if (modes::IsPhone(mode)) {
        if (wasOff)
            SelectSetupScreen(wasOff);
        g_drawMain.SetAudioSmallPhoneScreen();
    }

    g_drawMain.InvalidateTrackNumber();
    m_bModeChangePending = false;
    if (before.softKeyHighlight != now.softKeyHighlight)
        g_drawMain.SetAudioScreen();
}

bool CCorvaneDlg::UpdateIndicators(const AudioNormalInfo& before, const AudioNormalInfo& now) {
    bool changed = modes::IsPhone(now.audioDisplayMode);
    if (before.displaySetting != now.displaySetting || before.volume != now.volume) {
        g_drawMain.InvalidateVolumeIndicator();
        g_drawMain.InvalidateAudioSmallVolume();
        changed = true;
    }
    if (before.softKeyBarKind != now.softKeyBarKind || before.softKeyHighlight != now.softKeyHighlight) {
        g_drawMain.InvalidateSoftKeys();
        changed = true;
    }
    if (before.mute != now.mute) {
        g_drawMain.InvalidateMuteIcon();
        g_drawMain.InvalidateAudioSmallMute();
        changed = true;
    }
    if (before.rearSeatLock != now.rearSeatLock && IsFull()) {
        g_drawMain.InvalidateLockIcon();
        changed = true;
    }
    if (before.popupShown != now.popupShown) {
        if (now.popupShown == 0 && now.audioDisplayMode == AUDIO_MODE_OFF)
            SelectOffScreen();
        changed = true;
    }
    if (before.reservedFlag != now.reservedFlag) {
        g_drawMain.InvalidateAuxIcon();
        changed = true;
    }
    return changed;
}

void CCorvaneDlg::RaiseForAudioState(const AudioNormalInfo& now, bool newScreen) {
    if (IsFull() || NeedsFullScreen(now) || (newScreen && modes::IsPhone(now.audioDisplayMode))) {
        ShowFullOverlay();
        InvalidateRect(ClientRect());
    } else {
        ShowAudioBar();
    }
    KeepOverlayForMode(now.audioDisplayMode);
}

// The navigation is told whether the source is AUX. A call or the setup menu leaves the source as it was.
void CCorvaneDlg::AnnounceSource(int mode) {
    if (modes::IsVoiceActive(g_stateStore.GetAudioStatusInfo()->voiceState))
        PostNaviCommand140();

    if (mode == AUDIO_MODE_OFF && m_nLastSourceMode == AUDIO_MODE_AUX)
        m_nLastSourceMode = AUDIO_MODE_OFF;
    if (m_nLastSourceMode == AUDIO_MODE_AUX)
        PostNaviCommand140();
    else
        PostNaviCommand139();
}
