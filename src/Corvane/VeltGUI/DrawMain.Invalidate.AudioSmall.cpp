#include "Corvane/VeltGUI/DrawMain.h"

using namespace layout;

void CDrawMain::SetAudioSmallOffScreen() {
    m_screenClass = SCREEN_CLASS_OFF;
    InvalidateSmallBar();
}

void CDrawMain::SetAudioSmallScreenFromOff() {
    m_screenClass = SCREEN_CLASS_AUDIO;
    InvalidateSmallBar();
}

void CDrawMain::SetAudioSmallScreen() {
    m_screenClass = SCREEN_CLASS_AUDIO;
    Invalidate(kBarTextField);
}

void CDrawMain::SetAudioSmallSetupScreen() {
    m_screenClass = SCREEN_CLASS_SETUP;
    Invalidate(kBarTextField);
}

void CDrawMain::SetAudioSmallPhoneScreen() {
    m_screenClass = SCREEN_CLASS_PHONE;
    Invalidate(kBarTextField);
}

void CDrawMain::InvalidateSmallBar() {
    Invalidate(kBarCanvas);
}

void CDrawMain::InvalidateAudioSmallSourceIcon() {
    Invalidate(kBarSourceIcon);
}

void CDrawMain::InvalidateAudioSmallPopupText() {
    Invalidate(kBarTextField);
}

void CDrawMain::InvalidateAudioSmallVolume() {
    Invalidate(kBarTextField);
}

void CDrawMain::InvalidateAudioSmallMediaText() {
    Invalidate(kBarTextField);
}

void CDrawMain::InvalidateAudioSmallRadioText() {
    Invalidate(kBarTextField);
}

void CDrawMain::InvalidateAudioSmallPreset() {
    Invalidate(kBarPreset);
}

void CDrawMain::InvalidateAudioSmallAMFrequency() {
    Invalidate(kBarFrequency);
    InvalidateAudioSmallPreset();
}

void CDrawMain::InvalidateAudioSmallFMFrequency() {
    InvalidateAudioSmallAMFrequency();
}

void CDrawMain::InvalidateAudioSmallMute() {
    Invalidate(kBarRightText);
}

void CDrawMain::InvalidateAudioSmallTrack() {
    Invalidate(kBarTrack);
}

void CDrawMain::InvalidateAudioSmallNumber() {
    Invalidate(kBarMediaNumber);
}

void CDrawMain::InvalidateAudioSmallVoiceRecognition() {
    // The line takes the place of everything else in the field.
    Invalidate(kBarTextField);
}

void CDrawMain::InvalidateAudioSmallBluetoothIcon() {
    Invalidate(kBarBluetoothIcon, kBarPhoneIcon);
}
