#include "Tesmar/Main/LumoMain.h"

#include "Tesmar/Main/RecordBuilders.h"
#include "Tesmar/Main/VehicleRecords.h"

namespace {

using Table = TesmarCallbackTable;

constexpr int kHandled = 1;

} // namespace

template <typename Entry, typename... Arguments>
int CLumoMain::Call(Entry Table::*entry, Arguments... arguments) {
    const Client client = CurrentClient();
    if (client.table == nullptr || client.table->*entry == nullptr)
        return kHandled;
    return (client.table->*entry)(client.context, arguments...);
}

template <typename State, typename Record, typename Entry>
int CLumoMain::Publish(void (*build)(const State&, Record&), const State& state, Record& record,
                       Entry Table::*entry) {
    build(state, record);
    Call(entry, &record);
    return kHandled;
}

int CLumoMain::UpdateNormalInfo(const AudioDisplayState& state) {
    return Publish(MakeAudioNormalInfo, state, g_records.normal, &Table::OnAudioNormalInfo);
}

int CLumoMain::UpdateSetupMenu(const AudioDisplayState& state) {
    return Publish(MakeSetupMenu, state, g_records.normal, &Table::OnAudioNormalInfo);
}

int CLumoMain::UpdateSetupValueInfo(const AudioDisplayState& state) {
    return Publish(MakeAudioSetupValueInfo, state, g_records.setupValues, &Table::OnAudioSetupValueInfo);
}

int CLumoMain::UpdateClockSettingInfo(const AudioDisplayState& state) {
    return Publish(MakeAudioClockSettingInfo, state, g_records.clockSetting, &Table::OnAudioClockSettingInfo);
}

int CLumoMain::UpdateBTInfo(const AudioDisplayState& state) {
    return Publish(MakeAudioBTInfo, state, g_records.bluetooth, &Table::OnAudioBTInfo);
}

int CLumoMain::UpdateIPODPlayInfo(const AudioDisplayState& state) {
    return Publish(MakeAudioIPODPlayInfo, state, g_records.ipod, &Table::OnAudioIPODPlayInfo);
}

int CLumoMain::UpdateUSBPlayInfo(const AudioDisplayState& state) {
    return Publish(MakeAudioUSBPlayInfo, state, g_records.usb, &Table::OnAudioUSBPlayInfo);
}

int CLumoMain::UpdateMyMusicPlayInfo(const AudioDisplayState& state) {
    return Publish(MakeAudioMyMusicPlayInfo, state, g_records.myMusic, &Table::OnAudioMyMusicPlayInfo);
}

int CLumoMain::UpdateStatusInfo(const AudioDisplayState& state) {
    return Publish(MakeAudioStatusInfo, state, g_records.status, &Table::OnAudioStatusInfo);
}

int CLumoMain::UpdateRadioInfo(const AudioDisplayState& state) {
    return Publish(MakeAudioRadioInfo, state, g_records.radio, &Table::OnAudioRadioInfo);
}

int CLumoMain::UpdateMediaPlayInfo(const AudioDisplayState& state) {
    return Publish(MakeAudioMediaPlayInfo, state, g_records.media, &Table::OnAudioMediaPlayInfo);
}

int CLumoMain::UpdateCANStringData(const AudioDisplayState& state) {
    return Publish(MakeCANStringData, state, g_records.strings, &Table::OnCANStringData);
}

int CLumoMain::Update422StringData(const AudioDisplayState& state) {
    return Publish(Make422StringData, state, g_records.strings, &Table::On422StringData);
}

int CLumoMain::UpdateSoundSetting(const AudioDisplayState& state) {
    return Publish(MakeSoundSetting, state, g_records.normal, &Table::OnSoundSettingInfo);
}

int CLumoMain::UpdateDisplaySetting(const AudioDisplayState& state) {
    return Publish(MakeDisplaySetting, state, g_records.normal, &Table::OnAudioNormalInfo);
}

int CLumoMain::UpdatePhoneSetting(const AudioDisplayState& state) {
    return Publish(MakePhoneSetting, state, g_records.normal, &Table::OnAudioNormalInfo);
}

int CLumoMain::ResetAlbumArt() {
    Call(&Table::OnAlbumArtReset);
    return kHandled;
}

int CLumoMain::UpdateAlbumArt(const AlbumArtInfo& assembly) {
    return Publish(MakeAlbumArtInfo, assembly, g_records.albumArt, &Table::OnAlbumArt);
}

int CLumoMain::UpdateAHUSetTempInfo(const AhuState& state) {
    return Publish(MakeAHUSetTempInfo, state, g_records.setTemp, &Table::OnAHUSetTempInfo);
}

int CLumoMain::UpdateAHUStatusInfo(const AhuState& state) {
    return Publish(MakeAHUStatusInfo, state, g_records.ahuStatus, &Table::OnAHUStatusInfo);
}

int CLumoMain::UpdateAHUCurrentTime(const AhuState& state) {
    return Publish(MakeAHUCurrentTime, state, g_records.currentTime, &Table::OnAHUCurrentTime);
}

int CLumoMain::UpdateAHUExternaltempInfo(const AhuState& state) {
    return Publish(MakeAHUExternaltempInfo, state, g_records.externalTemp, &Table::OnAHUExternaltempInfo);
}

int CLumoMain::RequestAHUPopup() {
    Call(&Table::OnAHUPopupRequest);
    return kHandled;
}

int CLumoMain::UpdateAHUModeInfo(const AhuState& state) {
    return Publish(MakeAHUModeInfo, state, g_records.ahuMode, &Table::OnAHUModeInfo);
}

int CLumoMain::UpdateIlluminationInfo(const ModuleState& state) {
    return Publish(MakeIlluminationInfo, state, g_records.illumination, &Table::OnIlluminationInfo);
}

int CLumoMain::UpdateKeyEventInfo(const ModuleState& state) {
    return Publish(MakeKeyEventInfo, state, g_records.keyEvent, &Table::OnKeyEventInfo);
}

int CLumoMain::UpdateModuleVersionInfo(const ModuleState& state) {
    return Publish(MakeModuleVersionInfo, state, g_records.moduleVersion, &Table::OnModuleVersionInfo);
}

int CLumoMain::ForwardKeyCommand(int type, int flag) {
    return Call(&Table::OnKeyCommand, type, flag);
}

int CLumoMain::UpdateModuleIdRecord(const ModuleState& state) {
    MakeModuleIdRecord(state, g_records.moduleId);
    return Call(&Table::OnModuleIdRecord, &g_records.moduleId);
}
