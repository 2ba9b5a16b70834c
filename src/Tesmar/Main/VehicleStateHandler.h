#pragma once

#include "Tesmar/Main/DecoderStates.h"

/// Where the decoder reports each message. Operations return 1, but for the last two, which pass on the
/// client's answer.
class IVehicleStateHandler {
public:
    virtual int UpdateNormalInfo(const AudioDisplayState& state) = 0;
    virtual int UpdateSetupMenu(const AudioDisplayState& state) = 0;
    virtual int UpdateSetupValueInfo(const AudioDisplayState& state) = 0;
    virtual int UpdateClockSettingInfo(const AudioDisplayState& state) = 0;
    virtual int UpdateBTInfo(const AudioDisplayState& state) = 0;
    virtual int UpdateIPODPlayInfo(const AudioDisplayState& state) = 0;
    virtual int UpdateUSBPlayInfo(const AudioDisplayState& state) = 0;
    virtual int UpdateMyMusicPlayInfo(const AudioDisplayState& state) = 0;
    virtual int UpdateStatusInfo(const AudioDisplayState& state) = 0;
    virtual int UpdateRadioInfo(const AudioDisplayState& state) = 0;
    virtual int UpdateMediaPlayInfo(const AudioDisplayState& state) = 0;
    virtual int UpdateCANStringData(const AudioDisplayState& state) = 0;
    virtual int Update422StringData(const AudioDisplayState& state) = 0;
    virtual int UpdateSoundSetting(const AudioDisplayState& state) = 0;
    virtual int UpdateDisplaySetting(const AudioDisplayState& state) = 0;
    virtual int UpdatePhoneSetting(const AudioDisplayState& state) = 0;
    virtual int ResetAlbumArt() = 0;
    virtual int UpdateAlbumArt(const AlbumArtInfo& assembly) = 0;
    virtual int UpdateAHUSetTempInfo(const AhuState& state) = 0;
    virtual int UpdateAHUStatusInfo(const AhuState& state) = 0;
    virtual int UpdateAHUCurrentTime(const AhuState& state) = 0;
    virtual int UpdateAHUExternaltempInfo(const AhuState& state) = 0;
    virtual int RequestAHUPopup() = 0;
    virtual int UpdateAHUModeInfo(const AhuState& state) = 0;
    virtual int UpdateIlluminationInfo(const ModuleState& state) = 0;
    virtual int UpdateKeyEventInfo(const ModuleState& state) = 0;
    virtual int UpdateModuleVersionInfo(const ModuleState& state) = 0;
    virtual int ForwardKeyCommand(int type, int flag) = 0;
    virtual int UpdateModuleIdRecord(const ModuleState& state) = 0;

protected:
    ~IVehicleStateHandler() = default;
};
