#pragma once

#include "Tesmar/Include/TesmarRecords.h"

/// Corvane's own copies of the vehicle state records. They belong to the UI thread.
class CVehicleStateStore {
public:
    virtual ~CVehicleStateStore() = default;

    AudioNormalInfo* GetAudioNormalInfo() { return &m_normal; }
    AudioSetupValueInfo* GetAudioSetupValueInfo() { return &m_setupValue; }
    AudioClockSettingInfo* GetAudioClockSettingInfo() { return &m_clockSetting; }
    AudioBTInfo* GetAudioBTInfo() { return &m_bluetooth; }
    AudioIPODPlayInfo* GetAudioIPODPlayInfo() { return &m_ipodPlay; }
    AudioUSBPlayInfo* GetAudioUSBPlayInfo() { return &m_usbPlay; }
    AudioMyMusicPlayInfo* GetAudioMyMusicPlayInfo() { return &m_myMusicPlay; }
    AudioStatusInfo* GetAudioStatusInfo() { return &m_status; }
    AudioRadioInfo* GetAudioRadioInfo() { return &m_radio; }
    AudioMediaPlayInfo* GetAudioMediaPlayInfo() { return &m_mediaPlay; }
    AudioStringData* GetAudioStringData() { return &m_strings; }
    AHUSetTempInfo* GetAHUSetTempInfo() { return &m_setTemp; }
    AHUStatusInfo* GetAHUStatusInfo() { return &m_climateStatus; }
    AHUExternaltempInfo* GetAHUExternaltempInfo() { return &m_outsideTemp; }
    AHUModeInfo* GetAHUModeInfo() { return &m_climateMode; }
    IlluminationInfo* GetIlluminationInfo() { return &m_illumination; }

    int GetAudioDisplayMode() const { return m_normal.audioDisplayMode; }

private:
    AudioNormalInfo m_normal{};
    AudioSetupValueInfo m_setupValue{};
    AudioClockSettingInfo m_clockSetting{};
    AudioBTInfo m_bluetooth{};
    AudioIPODPlayInfo m_ipodPlay{};
    AudioUSBPlayInfo m_usbPlay{};
    AudioMyMusicPlayInfo m_myMusicPlay{};
    AudioStatusInfo m_status{};
    AudioRadioInfo m_radio{};
    AudioMediaPlayInfo m_mediaPlay{};
    AudioStringData m_strings{};
    AHUSetTempInfo m_setTemp{};
    AHUStatusInfo m_climateStatus{};
    AHUExternaltempInfo m_outsideTemp{};
    AHUModeInfo m_climateMode{};
    IlluminationInfo m_illumination{};
};
