#include "Corvane/VeltGUI/DrawMain.h"

using namespace layout;

namespace {

/// What only an audio screen has above its panel, and so what comes and goes with the power.
constexpr std::array kAbovePanel{kVolumeFrame, kDiscIcon, kBluetoothIcon,        kUsbIcon,
                                 kAuxIcon,     kLockIcon, kVoiceRecognitionIcon, kStereoIcon};

constexpr Rect SlotOf(const Rect& icon) {
    return {icon.x, icon.y, kStatusIconSlotWidth, icon.height};
}

/// The screens of a text page that the track and radio invalidators do not cover: the information
/// pages, the CD's text, the My Music edit list, the iPod's second list, Bluetooth audio, the phone and
/// the setup pages.
constexpr bool ShowsOtherPageTexts(int mode) {
    return IsTrackInfoMode(mode) || mode == AUDIO_MODE_CD_PLAY2 || mode == AUDIO_MODE_MYMUSIC_EDIT ||
           mode == AUDIO_MODE_IPOD_LIST2 || (mode >= AUDIO_MODE_BT_AUDIO && mode <= AUDIO_MODE_SETUP);
}

} // namespace

void CDrawMain::SetAudioOffScreen() {
    m_screenClass = SCREEN_CLASS_OFF;
    Invalidate(kClockPanel, kAudioOffTitle, kAbovePanel);
}

void CDrawMain::SetAudioScreenFromOff() {
    m_screenClass = SCREEN_CLASS_AUDIO;
    Invalidate(kClockPanel, kAudioOffTitle, kAbovePanel);
}

void CDrawMain::SetAudioScreen() {
    m_screenClass = SCREEN_CLASS_AUDIO;
    Invalidate(kTallPanel, kSoftKeyBar);
    InvalidateVoiceRecognitionIcon();
}

void CDrawMain::SetSetupScreen() {
    m_screenClass = SCREEN_CLASS_SETUP;
    InvalidateSetupPage();
}

void CDrawMain::SetSetupScreenIfAttached() {
    if (m_owner)
        SetSetupScreen();
}

void CDrawMain::SetCurrentTime(const platform::LocalTime& time) {
    if (time == m_timeClock)
        return;
    m_timeClock = time;
    if (Mode() == AUDIO_MODE_OFF || IsClockPopupShown())
        Invalidate(kBigClockCells, kBigClockAmPm, kDateLine);
    if (Mode() != AUDIO_MODE_OFF)
        Invalidate(kCornerClockCells, kCornerClockAmPm);
}

void CDrawMain::InvalidateSourceScreen() {
    // The stereo icon lies outside the panel, and would outlive the radio.
    Invalidate(kSourceTitle, kTallPanel, kSoftKeyBar, kVolumeFrame, kStereoIcon);
}

void CDrawMain::InvalidateRadioScanIcon() {
    // A scan hides the preset number.
    Invalidate(kScanIcon, kPresetNumber, kBarPreset);
}

void CDrawMain::InvalidateRadioStereoIcon() {
    // The icon follows with the next repaint of its place.
}

void CDrawMain::InvalidateRadioPresetNumber() {
    Invalidate(kPresetNumber);
}

void CDrawMain::InvalidateRadioStationName() {
    Invalidate(kStationName);
    // This is also how the arrival of the station list is made known.
    if (Mode() == AUDIO_MODE_RADIO_LIST)
        Invalidate(kPanel);
}

void CDrawMain::InvalidateAMFrequency() {
    Invalidate(kFrequency);
    InvalidateRadioPresetNumber();
    InvalidateRadioStationName();
}

void CDrawMain::InvalidateFMFrequency() {
    InvalidateAMFrequency();
}

void CDrawMain::InvalidateRadioPresetPanel() {
    Invalidate(kPresetsLeft, kPresetsRight);
}

void CDrawMain::InvalidatePlayTime() {
    Invalidate(kPlayTimeCells);
}

void CDrawMain::InvalidateTrackNumber() {
    // An audio CD has its track number in the first line, and the bar has a place for either kind.
    Invalidate(kTrackCounter, kFolderLine, kBarTrack, kBarMediaNumber);
}

void CDrawMain::InvalidatePlayStateIcon() {
    // Scanning has its icon elsewhere, and the state decides how the progress is scaled.
    Invalidate(kPlayStateIcon, kScanIcon, kProgressBar, kProgressText);
}

void CDrawMain::InvalidatePlayProgress() {
    // The album art waits for the progress to leave 0.
    Invalidate(kProgressBar, kProgressText, kAlbumArt);
}

void CDrawMain::InvalidatePlayModeIcon() {
    Invalidate(kPlayModeIcon);
}

void CDrawMain::InvalidateAlbumArt() {
    Invalidate(kAlbumArt);
}

void CDrawMain::InvalidateTrackInfo() {
    Invalidate(kFolderIcon, kFolderLine, kArtistIcon, kArtistLine, kTitleLine);
    // These screens have their lines elsewhere, or stay empty until their text has come.
    if (IsTrackInfoMode(Mode()) || Mode() == AUDIO_MODE_MYMUSIC_PLAY || Mode() == AUDIO_MODE_BT_AUDIO)
        Invalidate(kTallPanel);
}

void CDrawMain::InvalidateTrackInfoLines() {
    InvalidateTrackInfo();
}

void CDrawMain::InvalidateUsbIcon() {
    Invalidate(SlotOf(kUsbIcon));
    // The source popup shows on its USB button whether a stick or an iPod is on the port.
    if (m_store && Audio().sourceSelectPopup == 1)
        Invalidate(kMenuButtons[1]);
}

void CDrawMain::InvalidateAuxIcon() {
    Invalidate(SlotOf(kAuxIcon));
}

void CDrawMain::InvalidateDiscIcon() {
    Invalidate(SlotOf(kDiscIcon));
}

void CDrawMain::InvalidateBluetoothIcon() {
    Invalidate(SlotOf(kBluetoothIcon));
}

void CDrawMain::InvalidateVolumeIndicator() {
    Invalidate(kVolumeFrame);
}

void CDrawMain::InvalidateSoftKeys() {
    Invalidate(kSoftKeyBar);
}

void CDrawMain::InvalidateReadingSpinner() {
    Invalidate(kSpinner);
}

void CDrawMain::InvalidateVoiceRecognitionIcon() {
    Invalidate(kVoiceRecognitionIcon);
}

void CDrawMain::InvalidateSetupPage() {
    Invalidate(kTallPanel, kSoftKeyBar);
}

void CDrawMain::InvalidateMuteIcon() {
    Invalidate(kMuteIcon);
}

void CDrawMain::InvalidateLockIcon() {
    Invalidate(kLockIcon);
}

void CDrawMain::InvalidateDownloadDots() {
    Invalidate(kDownloadDotRow);
}

void CDrawMain::InvalidateStatusCaption() {
    Invalidate(kStatusCaption);
}

void CDrawMain::InvalidatePageTexts() {
    // A popup of the phone leads with the phone's name, whatever the screen behind it.
    const bool phonePopup = m_store && Audio().popupShown == 1 && Audio().popupBluetooth == 1;
    if (phonePopup || ShowsOtherPageTexts(Mode()))
        Invalidate(kTallPanel, kSoftKeyBar, kBarTextField);
}
