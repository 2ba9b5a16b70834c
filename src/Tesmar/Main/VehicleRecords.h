#pragma once

#include "Tesmar/Include/TesmarRecords.h"

/// The records that the client sees. Only the link thread writes them.
struct VehicleRecords {
    AudioNormalInfo normal{};
    AudioSetupValueInfo setupValues{};
    AudioClockSettingInfo clockSetting{};
    AudioBTInfo bluetooth{};
    AudioIPODPlayInfo ipod{};
    AudioUSBPlayInfo usb{};
    AudioMyMusicPlayInfo myMusic{};
    AudioMediaPlayInfo media{};
    AudioStatusInfo status{};
    AudioRadioInfo radio{};
    AudioStringData strings{};
    AlbumArtInfo albumArt{};
    AHUCurrentTime currentTime{};
    AHUExternaltempInfo externalTemp{};
    AHUSetTempInfo setTemp{};
    AHUStatusInfo ahuStatus{};
    AHUModeInfo ahuMode{};
    IlluminationInfo illumination{};
    ModuleVersionInfo moduleVersion{};
    ModuleIdRecord moduleId{};
    KeyEventInfo keyEvent{};
};

/// One for the process, so a record's address holds for as long as the library is loaded.
extern VehicleRecords g_records;
