/* Pins the binary interface, so that a compiler or an edit that moves a field stops the build. Part of
 * Tesmar.h. */
#ifndef TESMAR_LAYOUT_H
#define TESMAR_LAYOUT_H

#include "Tesmar.h"

#define TESMAR_SIZE(record, size) static_assert(sizeof(record) == (size), "size of " #record)
#define TESMAR_FIELD(record, field, offset)                                                                  \
    static_assert(offsetof(record, field) == (offset), "offset of " #field)
#define TESMAR_ENTRY(entry, slot) TESMAR_FIELD(TesmarCallbackTable, entry, (slot) * sizeof(void*))

TESMAR_SIZE(IdentBlock, 9);
TESMAR_FIELD(IdentBlock, messageId, 0);
TESMAR_FIELD(IdentBlock, vendorIndex, 2);
TESMAR_FIELD(IdentBlock, number, 3);
TESMAR_FIELD(IdentBlock, vehicleIndex, 4);
TESMAR_FIELD(IdentBlock, param6, 6);
TESMAR_FIELD(IdentBlock, param7, 7);

TESMAR_SIZE(AudioNormalInfo, 2261);
TESMAR_FIELD(AudioNormalInfo, popupShown, 0);
TESMAR_FIELD(AudioNormalInfo, popupIcon, 4);
TESMAR_FIELD(AudioNormalInfo, popupButtonType, 8);
TESMAR_FIELD(AudioNormalInfo, popupKind, 12);
TESMAR_FIELD(AudioNormalInfo, popupBluetooth, 16);
TESMAR_FIELD(AudioNormalInfo, popupLineCount, 20);
TESMAR_FIELD(AudioNormalInfo, popupText, 24);
TESMAR_FIELD(AudioNormalInfo, displaySetting, 2072);
TESMAR_FIELD(AudioNormalInfo, softKeyBarKind, 2076);
TESMAR_FIELD(AudioNormalInfo, modeSelectPopup, 2080);
TESMAR_FIELD(AudioNormalInfo, sourceSelectPopup, 2084);
TESMAR_FIELD(AudioNormalInfo, cdAvailable, 2088);
TESMAR_FIELD(AudioNormalInfo, usbAvailable, 2092);
TESMAR_FIELD(AudioNormalInfo, auxAvailable, 2096);
TESMAR_FIELD(AudioNormalInfo, myMusicAvailable, 2100);
TESMAR_FIELD(AudioNormalInfo, btAudioAvailable, 2104);
TESMAR_FIELD(AudioNormalInfo, mute, 2108);
TESMAR_FIELD(AudioNormalInfo, rearSeatLock, 2112);
TESMAR_FIELD(AudioNormalInfo, reservedFlag, 2116);
TESMAR_FIELD(AudioNormalInfo, audioDisplayMode, 2120);
TESMAR_FIELD(AudioNormalInfo, setupCategory, 2124);
TESMAR_FIELD(AudioNormalInfo, setupItem, 2128);
TESMAR_FIELD(AudioNormalInfo, setupSubItem, 2132);
TESMAR_FIELD(AudioNormalInfo, setupLevel, 2136);
TESMAR_FIELD(AudioNormalInfo, setupRawByte, 2140);
TESMAR_FIELD(AudioNormalInfo, softKeyHighlight, 2141);
TESMAR_FIELD(AudioNormalInfo, listCursor, 2145);
TESMAR_FIELD(AudioNormalInfo, menuCursor, 2149);
TESMAR_FIELD(AudioNormalInfo, lastMenuCursor, 2153);
TESMAR_FIELD(AudioNormalInfo, volume, 2157);
TESMAR_FIELD(AudioNormalInfo, reservedStatus1, 2161);
TESMAR_FIELD(AudioNormalInfo, reservedStatus2, 2165);
TESMAR_FIELD(AudioNormalInfo, naviOption, 2169);
TESMAR_FIELD(AudioNormalInfo, balance, 2173);
TESMAR_FIELD(AudioNormalInfo, fader, 2177);
TESMAR_FIELD(AudioNormalInfo, toneBass, 2181);
TESMAR_FIELD(AudioNormalInfo, toneMiddle, 2185);
TESMAR_FIELD(AudioNormalInfo, toneTreble, 2189);
TESMAR_FIELD(AudioNormalInfo, voiceVolume, 2193);
TESMAR_FIELD(AudioNormalInfo, speedVolumeLevel, 2197);
TESMAR_FIELD(AudioNormalInfo, modePopupEnabled, 2201);
TESMAR_FIELD(AudioNormalInfo, textScrollEnabled, 2205);
TESMAR_FIELD(AudioNormalInfo, mp3InfoMode, 2209);
TESMAR_FIELD(AudioNormalInfo, brightnessMode, 2213);
TESMAR_FIELD(AudioNormalInfo, brightnessLevel, 2217);
TESMAR_FIELD(AudioNormalInfo, language, 2221);
TESMAR_FIELD(AudioNormalInfo, clockWhenOff, 2225);
TESMAR_FIELD(AudioNormalInfo, registeredPhoneCount, 2229);
TESMAR_FIELD(AudioNormalInfo, phonebookAutoDownload, 2233);
TESMAR_FIELD(AudioNormalInfo, btAudioStreaming, 2237);
TESMAR_FIELD(AudioNormalInfo, micVolume, 2241);
TESMAR_FIELD(AudioNormalInfo, voiceMode, 2245);
TESMAR_FIELD(AudioNormalInfo, phonebookCount, 2249);
TESMAR_FIELD(AudioNormalInfo, soundOption, 2253);
TESMAR_FIELD(AudioNormalInfo, eqPreset, 2257);

TESMAR_SIZE(AudioSetupValueInfo, 36);
TESMAR_FIELD(AudioSetupValueInfo, values, 0);

TESMAR_SIZE(AudioClockSettingInfo, 28);
TESMAR_FIELD(AudioClockSettingInfo, hour, 0);
TESMAR_FIELD(AudioClockSettingInfo, minute, 4);
TESMAR_FIELD(AudioClockSettingInfo, timeFormat, 8);
TESMAR_FIELD(AudioClockSettingInfo, day, 12);
TESMAR_FIELD(AudioClockSettingInfo, month, 16);
TESMAR_FIELD(AudioClockSettingInfo, dayCode, 20);
TESMAR_FIELD(AudioClockSettingInfo, year, 24);

TESMAR_SIZE(AudioBTInfo, 1054);
TESMAR_FIELD(AudioBTInfo, callTime, 0);
TESMAR_FIELD(AudioBTInfo, callState, 4);
TESMAR_FIELD(AudioBTInfo, micVolume, 8);
TESMAR_FIELD(AudioBTInfo, micMute, 12);
TESMAR_FIELD(AudioBTInfo, stateFlag, 16);
TESMAR_FIELD(AudioBTInfo, reserved, 20);
TESMAR_FIELD(AudioBTInfo, level, 24);
TESMAR_FIELD(AudioBTInfo, text1, 28);
TESMAR_FIELD(AudioBTInfo, text2, 540);
TESMAR_FIELD(AudioBTInfo, callNumber, 1052);

TESMAR_SIZE(AudioIPODPlayInfo, 36);
TESMAR_FIELD(AudioIPODPlayInfo, playTime, 0);
TESMAR_FIELD(AudioIPODPlayInfo, playState, 16);
TESMAR_FIELD(AudioIPODPlayInfo, repeatMode, 20);
TESMAR_FIELD(AudioIPODPlayInfo, progress, 24);
TESMAR_FIELD(AudioIPODPlayInfo, trackOrTotal, 28);
TESMAR_FIELD(AudioIPODPlayInfo, trackOrProgress, 32);
TESMAR_SIZE(AudioUSBPlayInfo, 36);
TESMAR_SIZE(AudioMyMusicPlayInfo, 36);
TESMAR_SIZE(AudioMediaPlayInfo, 36);

TESMAR_SIZE(AudioStatusInfo, 33);
TESMAR_FIELD(AudioStatusInfo, listPosition, 0);
TESMAR_FIELD(AudioStatusInfo, listCount, 2);
TESMAR_FIELD(AudioStatusInfo, discPresent, 4);
TESMAR_FIELD(AudioStatusInfo, auxPresent, 8);
TESMAR_FIELD(AudioStatusInfo, usbPresent, 12);
TESMAR_FIELD(AudioStatusInfo, ipodPresent, 16);
TESMAR_FIELD(AudioStatusInfo, btState, 20);
TESMAR_FIELD(AudioStatusInfo, extraFlag, 24);
TESMAR_FIELD(AudioStatusInfo, editChecks, 28);
TESMAR_FIELD(AudioStatusInfo, voiceState, 29);

TESMAR_SIZE(AudioRadioInfo, 432);
TESMAR_FIELD(AudioRadioInfo, band, 0);
TESMAR_FIELD(AudioRadioInfo, preset, 4);
TESMAR_FIELD(AudioRadioInfo, stereo, 8);
TESMAR_FIELD(AudioRadioInfo, scanState, 12);
TESMAR_FIELD(AudioRadioInfo, frequencyText, 16);

TESMAR_SIZE(AudioStringData, 15398);
TESMAR_FIELD(AudioStringData, canCount, 0);
TESMAR_FIELD(AudioStringData, canLines, 4);
TESMAR_FIELD(AudioStringData, list2Count, 5124);
TESMAR_FIELD(AudioStringData, list2Lines, 5128);
TESMAR_FIELD(AudioStringData, r422Count, 10248);
TESMAR_FIELD(AudioStringData, r422Attributes, 10252);
TESMAR_FIELD(AudioStringData, r422Lines, 10262);
TESMAR_FIELD(AudioStringData, canTrailer, 15382);

TESMAR_SIZE(AHUCurrentTime, 8);
TESMAR_FIELD(AHUCurrentTime, timeFields, 0);

TESMAR_SIZE(AHUExternaltempInfo, 8);
TESMAR_FIELD(AHUExternaltempInfo, temperature, 0);
TESMAR_FIELD(AHUExternaltempInfo, flag, 4);

TESMAR_SIZE(AHUSetTempInfo, 20);
TESMAR_FIELD(AHUSetTempInfo, driverTemp, 0);
TESMAR_FIELD(AHUSetTempInfo, passengerTemp, 8);
TESMAR_FIELD(AHUSetTempInfo, flag, 16);

TESMAR_SIZE(AHUStatusInfo, 36);
TESMAR_FIELD(AHUStatusInfo, airflowMode, 0);
TESMAR_FIELD(AHUStatusInfo, intakeMode, 4);
TESMAR_FIELD(AHUStatusInfo, airConditioner, 8);
TESMAR_FIELD(AHUStatusInfo, climateOn, 12);
TESMAR_FIELD(AHUStatusInfo, dual, 16);
TESMAR_FIELD(AHUStatusInfo, fanLevel, 20);
TESMAR_FIELD(AHUStatusInfo, autoMode, 24);
TESMAR_FIELD(AHUStatusInfo, airCleaning, 28);
TESMAR_FIELD(AHUStatusInfo, extendedFlag, 32);

TESMAR_SIZE(AHUModeInfo, 8);
TESMAR_FIELD(AHUModeInfo, mode, 0);
TESMAR_FIELD(AHUModeInfo, flag, 4);

TESMAR_SIZE(IlluminationInfo, 16);
TESMAR_FIELD(IlluminationInfo, value, 0);
TESMAR_FIELD(IlluminationInfo, illuminationOn, 8);
TESMAR_FIELD(IlluminationInfo, brightnessLevel, 12);

TESMAR_SIZE(ModuleVersionInfo, 72);
TESMAR_FIELD(ModuleVersionInfo, modelText, 0);
TESMAR_FIELD(ModuleVersionInfo, versionText, 34);
TESMAR_FIELD(ModuleVersionInfo, extraByte, 68);

TESMAR_SIZE(ModuleIdRecord, 75);
TESMAR_FIELD(ModuleIdRecord, vendorIndex, 0);
TESMAR_FIELD(ModuleIdRecord, number, 1);
TESMAR_FIELD(ModuleIdRecord, vehicleIndex, 2);
TESMAR_FIELD(ModuleIdRecord, revisionLetter, 4);
TESMAR_FIELD(ModuleIdRecord, secondVehicleIndex, 5);
TESMAR_FIELD(ModuleIdRecord, versionText, 7);
TESMAR_FIELD(ModuleIdRecord, secondText, 41);

TESMAR_SIZE(KeyEventInfo, 17);
TESMAR_FIELD(KeyEventInfo, eventType, 0);
TESMAR_FIELD(KeyEventInfo, keyCode, 4);
TESMAR_FIELD(KeyEventInfo, pressKind, 8);
TESMAR_FIELD(KeyEventInfo, value, 12);
TESMAR_FIELD(KeyEventInfo, extra, 16);

TESMAR_SIZE(AlbumArtInfo, 10008);
TESMAR_FIELD(AlbumArtInfo, sourceMode, 0);
TESMAR_FIELD(AlbumArtInfo, tick, 4);
TESMAR_FIELD(AlbumArtInfo, pixels, 8);

TESMAR_SIZE(TesmarCallbackTable, 30 * sizeof(void*));
TESMAR_ENTRY(OnModuleVersionInfo, 0);
TESMAR_ENTRY(OnModuleIdRecord, 1);
TESMAR_ENTRY(OnAudioNormalInfo, 2);
TESMAR_ENTRY(OnSoundSettingInfo, 3);
TESMAR_ENTRY(OnAudioSetupValueInfo, 4);
TESMAR_ENTRY(OnAudioClockSettingInfo, 5);
TESMAR_ENTRY(OnAudioBTInfo, 6);
TESMAR_ENTRY(OnAudioIPODPlayInfo, 7);
TESMAR_ENTRY(OnAudioUSBPlayInfo, 8);
TESMAR_ENTRY(OnAudioMyMusicPlayInfo, 9);
TESMAR_ENTRY(OnAudioStatusInfo, 10);
TESMAR_ENTRY(OnAudioRadioInfo, 11);
TESMAR_ENTRY(OnAudioMediaPlayInfo, 12);
TESMAR_ENTRY(OnCANStringData, 13);
TESMAR_ENTRY(On422StringData, 14);
TESMAR_ENTRY(OnAudioNormalInfoSpare1, 15);
TESMAR_ENTRY(OnAudioNormalInfoSpare2, 16);
TESMAR_ENTRY(OnAudioNormalInfoSpare3, 17);
TESMAR_ENTRY(OnAlbumArtReset, 18);
TESMAR_ENTRY(OnAlbumArt, 19);
TESMAR_ENTRY(OnAHUSetTempInfo, 20);
TESMAR_ENTRY(OnAHUStatusInfo, 21);
TESMAR_ENTRY(OnAHUCurrentTime, 22);
TESMAR_ENTRY(OnAHUExternaltempInfo, 23);
TESMAR_ENTRY(OnAHUPopupRequest, 24);
TESMAR_ENTRY(OnAHUModeInfo, 25);
TESMAR_ENTRY(OnIlluminationInfo, 26);
TESMAR_ENTRY(OnKeyEventInfo, 27);
TESMAR_ENTRY(OnKeyCommand, 28);
TESMAR_ENTRY(reserved, 29);

#undef TESMAR_ENTRY
#undef TESMAR_FIELD
#undef TESMAR_SIZE

#endif
