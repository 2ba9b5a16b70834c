// A builder translates the vehicle's codes into a client's record. It writes only its own fields, since
// several builders share a record.

#pragma once

#include "Tesmar/Main/DecoderStates.h"

// RecordBuilders.Audio.cpp
AudioDisplayMode ToAudioDisplayMode(int modeCode);
void MakeAudioNormalInfo(const AudioDisplayState& state, AudioNormalInfo& record);
void MakeAudioStatusInfo(const AudioDisplayState& state, AudioStatusInfo& record);
void MakeAudioBTInfo(const AudioDisplayState& state, AudioBTInfo& record);
void MakeAudioRadioInfo(const AudioDisplayState& state, AudioRadioInfo& record);
void MakeAudioIPODPlayInfo(const AudioDisplayState& state, AudioIPODPlayInfo& record);
void MakeAudioUSBPlayInfo(const AudioDisplayState& state, AudioUSBPlayInfo& record);
void MakeAudioMyMusicPlayInfo(const AudioDisplayState& state, AudioMyMusicPlayInfo& record);
void MakeAudioMediaPlayInfo(const AudioDisplayState& state, AudioMediaPlayInfo& record);
void MakeAlbumArtInfo(const AlbumArtInfo& assembly, AlbumArtInfo& record);

// RecordBuilders.Setup.cpp
void MakeSetupMenu(const AudioDisplayState& state, AudioNormalInfo& record);
void MakeSoundSetting(const AudioDisplayState& state, AudioNormalInfo& record);
void MakeDisplaySetting(const AudioDisplayState& state, AudioNormalInfo& record);
void MakePhoneSetting(const AudioDisplayState& state, AudioNormalInfo& record);
void MakeAudioClockSettingInfo(const AudioDisplayState& state, AudioClockSettingInfo& record);
void MakeAudioSetupValueInfo(const AudioDisplayState& state, AudioSetupValueInfo& record);

// RecordBuilders.Text.cpp
void MakeCANStringData(const AudioDisplayState& state, AudioStringData& record);
void Make422StringData(const AudioDisplayState& state, AudioStringData& record);

// RecordBuilders.Climate.cpp
void MakeAHUSetTempInfo(const AhuState& state, AHUSetTempInfo& record);
void MakeAHUStatusInfo(const AhuState& state, AHUStatusInfo& record);
void MakeAHUModeInfo(const AhuState& state, AHUModeInfo& record);
void MakeAHUCurrentTime(const AhuState& state, AHUCurrentTime& record);
void MakeAHUExternaltempInfo(const AhuState& state, AHUExternaltempInfo& record);

// RecordBuilders.Module.cpp
void MakeModuleVersionInfo(const ModuleState& state, ModuleVersionInfo& record);
void MakeModuleIdRecord(const ModuleState& state, ModuleIdRecord& record);
void MakeIlluminationInfo(const ModuleState& state, IlluminationInfo& record);
void MakeKeyEventInfo(const ModuleState& state, KeyEventInfo& record);
