// Halvern's callbacks. They run on the link thread, so each only copies its record and posts the work.
#include "Corvane/TesmarCallbacks.h"

#include "Corvane/CorvaneDlg.h"
#include "Corvane/Globals.h"

namespace {

constexpr int kRefused = 0;
constexpr int kHandled = 1;

/// Has the UI thread call a worker of the dialog with copies of the arguments.
template <typename Worker, typename... Arguments>
int Post(void* context, Worker worker, const Arguments&... arguments) {
    if (!context)
        return kRefused;
    auto* dialog = static_cast<CCorvaneDlg*>(context);
    dialog->PostLinkWork([=] { (dialog->*worker)(arguments...); });
    return kHandled;
}

template <typename Worker, typename Record, typename... Extras>
int PostRecord(void* context, Worker worker, const Record* record, Extras... extras) {
    return record ? Post(context, worker, *record, extras...) : kRefused;
}

int Ignore(const void* context, const void* record) {
    return context && record ? kHandled : kRefused;
}

int TesmarOnModuleVersionInfo(void* context, const ModuleVersionInfo* record) {
    return Ignore(context, record);
}

int TesmarOnModuleIdRecord(void* context, const ModuleIdRecord* record) {
    return PostRecord(context, &CCorvaneDlg::OnModuleIdRecord, record);
}

int TesmarOnAudioNormalInfo(void* context, const AudioNormalInfo* record) {
    return PostRecord(context, &CCorvaneDlg::OnAudioNormalInfo, record);
}

int TesmarOnSoundSettingInfo(void* context, const AudioNormalInfo* record) {
    return PostRecord(context, &CCorvaneDlg::OnSoundSettingInfo, record);
}

int TesmarOnAudioSetupValueInfo(void* context, const AudioSetupValueInfo* record) {
    return PostRecord(context, &CCorvaneDlg::OnAudioSetupValueInfo, record);
}

int TesmarOnAudioClockSettingInfo(void* context, const AudioClockSettingInfo* record) {
    return PostRecord(context, &CCorvaneDlg::OnAudioClockSettingInfo, record);
}

int TesmarOnAudioBTInfo(void* context, const AudioBTInfo* record) {
    return PostRecord(context, &CCorvaneDlg::OnAudioBTInfo, record);
}

int TesmarOnAudioIPODPlayInfo(void* context, const AudioIPODPlayInfo* record) {
    return PostRecord(context, &CCorvaneDlg::OnAudioIPODPlayInfo, record);
}

int TesmarOnAudioUSBPlayInfo(void* context, const AudioUSBPlayInfo* record) {
    return PostRecord(context, &CCorvaneDlg::OnAudioUSBPlayInfo, record);
}

int TesmarOnAudioMyMusicPlayInfo(void* context, const AudioMyMusicPlayInfo* record) {
    return PostRecord(context, &CCorvaneDlg::OnAudioMyMusicPlayInfo, record);
}

int TesmarOnAudioStatusInfo(void* context, const AudioStatusInfo* record) {
    return PostRecord(context, &CCorvaneDlg::OnAudioStatusInfo, record);
}

int TesmarOnAudioRadioInfo(void* context, const AudioRadioInfo* record) {
    return PostRecord(context, &CCorvaneDlg::OnAudioRadioInfo, record);
}

int TesmarOnAudioMediaPlayInfo(void* context, const AudioMediaPlayInfo* record) {
    return PostRecord(context, &CCorvaneDlg::OnAudioMediaPlayInfo, record);
}

int TesmarOnCANStringData(void* context, const AudioStringData* record) {
    return PostRecord(context, &CCorvaneDlg::OnCANStringData, record, platform::TickCount());
}

int TesmarOn422StringData(void* context, const AudioStringData* record) {
    return PostRecord(context, &CCorvaneDlg::On422StringData, record, platform::TickCount());
}

int TesmarOnAudioNormalInfoSpare1(void* context, const AudioNormalInfo* record) {
    return PostRecord(context, &CCorvaneDlg::OnAudioNormalInfoSpare1, record);
}

int TesmarOnAudioNormalInfoSpare2(void* context, const AudioNormalInfo* record) {
    return PostRecord(context, &CCorvaneDlg::OnAudioNormalInfoSpare2, record);
}

int TesmarOnAudioNormalInfoSpare3(void* context, const AudioNormalInfo* record) {
    return PostRecord(context, &CCorvaneDlg::OnAudioNormalInfoSpare3, record);
}

int TesmarOnAlbumArtReset(void* context) {
    return Post(context, &CCorvaneDlg::OnAlbumArtReset);
}

int TesmarOnAlbumArt(void* context, const AlbumArtInfo* record) {
    return record ? Post(context, &CCorvaneDlg::OnAlbumArt, *record) : context ? kHandled : kRefused;
}

int TesmarOnAHUSetTempInfo(void* context, const AHUSetTempInfo* record) {
    return PostRecord(context, &CCorvaneDlg::OnAHUSetTempInfo, record);
}

int TesmarOnAHUStatusInfo(void* context, const AHUStatusInfo* record) {
    return PostRecord(context, &CCorvaneDlg::OnAHUStatusInfo, record);
}

int TesmarOnAHUCurrentTime(void* context, const AHUCurrentTime* record) {
    return Ignore(context, record);
}

int TesmarOnAHUExternaltempInfo(void* context, const AHUExternaltempInfo* record) {
    return PostRecord(context, &CCorvaneDlg::OnAHUExternaltempInfo, record);
}

int TesmarOnAHUPopupRequest(void* context) {
    return Post(context, &CCorvaneDlg::OnAHUPopupRequest);
}

int TesmarOnAHUModeInfo(void* context, const AHUModeInfo* record) {
    return PostRecord(context, &CCorvaneDlg::OnAHUModeInfo, record);
}

int TesmarOnIlluminationInfo(void* context, const IlluminationInfo* record) {
    return PostRecord(context, &CCorvaneDlg::OnIlluminationInfo, record);
}

int TesmarOnKeyEventInfo(void* context, const KeyEventInfo* record) {
    return PostRecord(context, &CCorvaneDlg::OnLinkKeyEvent, record);
}

int TesmarOnKeyCommand(void* context, int type, int flag) {
    return Post(context, &CCorvaneDlg::OnLinkKeyCommand, type, flag);
}

} // namespace

void FillTesmarCallbackTable(CCorvaneDlg* /*dialog*/) {
    g_tesmarCallbacks = {
        .OnModuleVersionInfo = TesmarOnModuleVersionInfo,
        .OnModuleIdRecord = TesmarOnModuleIdRecord,
        .OnAudioNormalInfo = TesmarOnAudioNormalInfo,
        .OnSoundSettingInfo = TesmarOnSoundSettingInfo,
        .OnAudioSetupValueInfo = TesmarOnAudioSetupValueInfo,
        .OnAudioClockSettingInfo = TesmarOnAudioClockSettingInfo,
        .OnAudioBTInfo = TesmarOnAudioBTInfo,
        .OnAudioIPODPlayInfo = TesmarOnAudioIPODPlayInfo,
        .OnAudioUSBPlayInfo = TesmarOnAudioUSBPlayInfo,
        .OnAudioMyMusicPlayInfo = TesmarOnAudioMyMusicPlayInfo,
        .OnAudioStatusInfo = TesmarOnAudioStatusInfo,
        .OnAudioRadioInfo = TesmarOnAudioRadioInfo,
        .OnAudioMediaPlayInfo = TesmarOnAudioMediaPlayInfo,
        .OnCANStringData = TesmarOnCANStringData,
        .On422StringData = TesmarOn422StringData,
        .OnAudioNormalInfoSpare1 = TesmarOnAudioNormalInfoSpare1,
        .OnAudioNormalInfoSpare2 = TesmarOnAudioNormalInfoSpare2,
        .OnAudioNormalInfoSpare3 = TesmarOnAudioNormalInfoSpare3,
        .OnAlbumArtReset = TesmarOnAlbumArtReset,
        .OnAlbumArt = TesmarOnAlbumArt,
        .OnAHUSetTempInfo = TesmarOnAHUSetTempInfo,
        .OnAHUStatusInfo = TesmarOnAHUStatusInfo,
        .OnAHUCurrentTime = TesmarOnAHUCurrentTime,
        .OnAHUExternaltempInfo = TesmarOnAHUExternaltempInfo,
        .OnAHUPopupRequest = TesmarOnAHUPopupRequest,
        .OnAHUModeInfo = TesmarOnAHUModeInfo,
        .OnIlluminationInfo = TesmarOnIlluminationInfo,
        .OnKeyEventInfo = TesmarOnKeyEventInfo,
        .OnKeyCommand = TesmarOnKeyCommand,
        .reserved = nullptr,
    };
}
