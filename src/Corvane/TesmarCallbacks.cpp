// Halvern's callbacks. They run on the link thread, so each only copies its record and posts the work.
#include "Corvane/TesmarCallbacks.h"

#include "Corvane/CorvaneDlg.h"
#include "Corvane/Globals.h"

namespace {

constexpr int kRefused = 0;
constexpr int kHandled = 1;

/// Its address names the kind of the work for one worker.
template <auto worker>
struct WorkerTag {
    static inline char tag = 0;
};

/// Has the UI thread call a worker of the dialog with copies of the arguments.
template <auto worker, typename... Arguments>
int PostKind(void* context, int item, bool event, const Arguments&... arguments) {
    if (!context)
        return kRefused;
    auto* dialog = static_cast<CCorvaneDlg*>(context);
    dialog->PostLinkWork({&WorkerTag<worker>::tag, item, event}, [=] { (dialog->*worker)(arguments...); });
    return kHandled;
}

template <auto worker, typename... Arguments>
int PostItem(void* context, int item, const Arguments&... arguments) {
    return PostKind<worker>(context, item, false, arguments...);
}

template <auto worker, typename... Arguments>
int Post(void* context, const Arguments&... arguments) {
    return PostItem<worker>(context, 0, arguments...);
}

/// A key press or key command: one that waits is never merged into a later one.
template <auto worker, typename... Arguments>
int PostEvent(void* context, const Arguments&... arguments) {
    return PostKind<worker>(context, 0, true, arguments...);
}

template <auto worker, typename Record>
int PostRecord(void* context, const Record* record) {
    return record ? Post<worker>(context, *record) : kRefused;
}

/// Each text page is a state of its own. Pages that do not exist are all one kind.
template <auto worker>
int PostTextPage(void* context, const AudioStringData& record, int page, int pageCount) {
    const int item = page >= 0 && page < pageCount ? page : -1;
    return PostItem<worker>(context, item, record, platform::TickCount());
}

int Ignore(const void* context, const void* record) {
    return context && record ? kHandled : kRefused;
}

int TesmarOnModuleVersionInfo(void* context, const ModuleVersionInfo* record) {
    return Ignore(context, record);
}

int TesmarOnModuleIdRecord(void* context, const ModuleIdRecord* record) {
    return PostRecord<&CCorvaneDlg::OnModuleIdRecord>(context, record);
}

int TesmarOnAudioNormalInfo(void* context, const AudioNormalInfo* record) {
    return PostRecord<&CCorvaneDlg::OnAudioNormalInfo>(context, record);
}

int TesmarOnSoundSettingInfo(void* context, const AudioNormalInfo* record) {
    return PostRecord<&CCorvaneDlg::OnSoundSettingInfo>(context, record);
}

int TesmarOnAudioSetupValueInfo(void* context, const AudioSetupValueInfo* record) {
    return PostRecord<&CCorvaneDlg::OnAudioSetupValueInfo>(context, record);
}

int TesmarOnAudioClockSettingInfo(void* context, const AudioClockSettingInfo* record) {
    return PostRecord<&CCorvaneDlg::OnAudioClockSettingInfo>(context, record);
}

int TesmarOnAudioBTInfo(void* context, const AudioBTInfo* record) {
    return PostRecord<&CCorvaneDlg::OnAudioBTInfo>(context, record);
}

int TesmarOnAudioIPODPlayInfo(void* context, const AudioIPODPlayInfo* record) {
    return PostRecord<&CCorvaneDlg::OnAudioIPODPlayInfo>(context, record);
}

int TesmarOnAudioUSBPlayInfo(void* context, const AudioUSBPlayInfo* record) {
    return PostRecord<&CCorvaneDlg::OnAudioUSBPlayInfo>(context, record);
}

int TesmarOnAudioMyMusicPlayInfo(void* context, const AudioMyMusicPlayInfo* record) {
    return PostRecord<&CCorvaneDlg::OnAudioMyMusicPlayInfo>(context, record);
}

int TesmarOnAudioStatusInfo(void* context, const AudioStatusInfo* record) {
    return PostRecord<&CCorvaneDlg::OnAudioStatusInfo>(context, record);
}

int TesmarOnAudioRadioInfo(void* context, const AudioRadioInfo* record) {
    return PostRecord<&CCorvaneDlg::OnAudioRadioInfo>(context, record);
}

int TesmarOnAudioMediaPlayInfo(void* context, const AudioMediaPlayInfo* record) {
    return PostRecord<&CCorvaneDlg::OnAudioMediaPlayInfo>(context, record);
}

int TesmarOnCANStringData(void* context, const AudioStringData* record) {
    return record ? PostTextPage<&CCorvaneDlg::OnCANStringData>(context, *record, record->canTrailer[1],
                                                                PAGE_CAN_COUNT)
                  : kRefused;
}

int TesmarOn422StringData(void* context, const AudioStringData* record) {
    return record ? PostTextPage<&CCorvaneDlg::On422StringData>(context, *record, record->r422Attributes[1],
                                                                PAGE_422_COUNT)
                  : kRefused;
}

int TesmarOnAudioNormalInfoSpare1(void* context, const AudioNormalInfo* record) {
    return PostRecord<&CCorvaneDlg::OnAudioNormalInfoSpare1>(context, record);
}

int TesmarOnAudioNormalInfoSpare2(void* context, const AudioNormalInfo* record) {
    return PostRecord<&CCorvaneDlg::OnAudioNormalInfoSpare2>(context, record);
}

int TesmarOnAudioNormalInfoSpare3(void* context, const AudioNormalInfo* record) {
    return PostRecord<&CCorvaneDlg::OnAudioNormalInfoSpare3>(context, record);
}

int TesmarOnAlbumArtReset(void* context) {
    return Post<&CCorvaneDlg::OnAlbumArtReset>(context);
}

int TesmarOnAlbumArt(void* context, const AlbumArtInfo* record) {
    return record ? Post<&CCorvaneDlg::OnAlbumArt>(context, *record) : context ? kHandled : kRefused;
}

int TesmarOnAHUSetTempInfo(void* context, const AHUSetTempInfo* record) {
    return PostRecord<&CCorvaneDlg::OnAHUSetTempInfo>(context, record);
}

int TesmarOnAHUStatusInfo(void* context, const AHUStatusInfo* record) {
    return PostRecord<&CCorvaneDlg::OnAHUStatusInfo>(context, record);
}

int TesmarOnAHUCurrentTime(void* context, const AHUCurrentTime* record) {
    return Ignore(context, record);
}

int TesmarOnAHUExternaltempInfo(void* context, const AHUExternaltempInfo* record) {
    return PostRecord<&CCorvaneDlg::OnAHUExternaltempInfo>(context, record);
}

int TesmarOnAHUPopupRequest(void* context) {
    return Post<&CCorvaneDlg::OnAHUPopupRequest>(context);
}

int TesmarOnAHUModeInfo(void* context, const AHUModeInfo* record) {
    return PostRecord<&CCorvaneDlg::OnAHUModeInfo>(context, record);
}

int TesmarOnIlluminationInfo(void* context, const IlluminationInfo* record) {
    return PostRecord<&CCorvaneDlg::OnIlluminationInfo>(context, record);
}

int TesmarOnKeyEventInfo(void* context, const KeyEventInfo* record) {
    return record ? PostEvent<&CCorvaneDlg::OnLinkKeyEvent>(context, *record) : kRefused;
}

int TesmarOnKeyCommand(void* context, int type, int flag) {
    return PostEvent<&CCorvaneDlg::OnLinkKeyCommand>(context, type, flag);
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
