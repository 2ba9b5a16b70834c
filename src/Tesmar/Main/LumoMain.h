#pragma once

#include "CECommonFiles/DLL/DLLObject.h"
#include "Tesmar/Include/Tesmar.h"
#include "Tesmar/Main/LumoDisplayDB.h"
#include "Tesmar/Main/LumoSerial.h"

#include <mutex>

/// What stands behind a client's id: the serial link, the decoder, and the way back to the client.
class CLumoMain final : public IDLLObject, public IVehicleStateHandler {
public:
    ~CLumoMain() override;

    // LumoMain.cpp: on the client's thread
    bool Open(int port, int baud, const IdentBlock* ident) override;
    bool Close() override;
    bool SendPacket(const void* packet, int length);
    bool RegisterCallbacks(const TesmarCallbackTable* table, void* context);

    // LumoMain.Callbacks.cpp: on the link thread
    int UpdateNormalInfo(const AudioDisplayState& state) override;
    int UpdateSetupMenu(const AudioDisplayState& state) override;
    int UpdateSetupValueInfo(const AudioDisplayState& state) override;
    int UpdateClockSettingInfo(const AudioDisplayState& state) override;
    int UpdateBTInfo(const AudioDisplayState& state) override;
    int UpdateIPODPlayInfo(const AudioDisplayState& state) override;
    int UpdateUSBPlayInfo(const AudioDisplayState& state) override;
    int UpdateMyMusicPlayInfo(const AudioDisplayState& state) override;
    int UpdateStatusInfo(const AudioDisplayState& state) override;
    int UpdateRadioInfo(const AudioDisplayState& state) override;
    int UpdateMediaPlayInfo(const AudioDisplayState& state) override;
    int UpdateCANStringData(const AudioDisplayState& state) override;
    int Update422StringData(const AudioDisplayState& state) override;
    int UpdateSoundSetting(const AudioDisplayState& state) override;
    int UpdateDisplaySetting(const AudioDisplayState& state) override;
    int UpdatePhoneSetting(const AudioDisplayState& state) override;
    int ResetAlbumArt() override;
    int UpdateAlbumArt(const AlbumArtInfo& assembly) override;
    int UpdateAHUSetTempInfo(const AhuState& state) override;
    int UpdateAHUStatusInfo(const AhuState& state) override;
    int UpdateAHUCurrentTime(const AhuState& state) override;
    int UpdateAHUExternaltempInfo(const AhuState& state) override;
    int RequestAHUPopup() override;
    int UpdateAHUModeInfo(const AhuState& state) override;
    int UpdateIlluminationInfo(const ModuleState& state) override;
    int UpdateKeyEventInfo(const ModuleState& state) override;
    int UpdateModuleVersionInfo(const ModuleState& state) override;
    int ForwardKeyCommand(int type, int flag) override;
    int UpdateModuleIdRecord(const ModuleState& state) override;

private:
    struct Client {
        const TesmarCallbackTable* table = nullptr;
        void* context = nullptr;
    };

    Client CurrentClient();

    /// The entry's result, or 1 when the client has no such entry.
    template <typename Entry, typename... Arguments>
    int Call(Entry TesmarCallbackTable::*entry, Arguments... arguments);

    /// Rebuilds a record and passes it to an entry.
    template <typename State, typename Record, typename Entry>
    int Publish(void (*build)(const State&, Record&), const State& state, Record& record,
                Entry TesmarCallbackTable::*entry);

    std::mutex m_clientMutex; ///< a table may be registered while the link runs; never held during a call
    Client m_client;
    CLumoSerial m_serial;
    CLumoDisplayDB m_decoder;
};
