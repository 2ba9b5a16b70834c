#include "Tesmar/Include/Tesmar.h"

#include "CECommonFiles/DLL/DLLObjectManager.h"
#include "Tesmar/Main/LumoMain.h"
#include "Tesmar/Main/VehicleRecords.h"

namespace {

/// Unloading the library destroys it, and so stops a link that the client forgot to remove.
DLLObjectManager<CLumoMain> g_DLLObjectMap;

template <typename Operation>
int WithLink(int id, TesmarResult failure, Operation operation) {
    CLumoMain* link = g_DLLObjectMap.FindDLLObject(id);
    if (link == nullptr)
        return TESMAR_ERROR_UNKNOWN_ID;
    return operation(*link) ? TESMAR_OK : failure;
}

template <typename Record>
const Record* IfKnown(int id, const Record& record) {
    return g_DLLObjectMap.FindDLLObject(id) != nullptr ? &record : nullptr;
}

} // namespace

int Tesmar_Create(int* outId) {
    if (outId == nullptr)
        return TESMAR_ERROR_CREATE;
    const int id = g_DLLObjectMap.GenerateDLLObjectId();
    const bool created = g_DLLObjectMap.CreateDLLObject(id) != nullptr;
    *outId = created ? id : 0;
    return created ? TESMAR_OK : TESMAR_ERROR_CREATE;
}

int Tesmar_Init(int id, int port, int baud, const IdentBlock* ident) {
    return WithLink(id, TESMAR_ERROR_INIT, [&](CLumoMain& link) { return link.Open(port, baud, ident); });
}

int Tesmar_RegisterCallbacks(int id, const TesmarCallbackTable* table, void* context) {
    return WithLink(id, TESMAR_ERROR_INIT,
                    [&](CLumoMain& link) { return link.RegisterCallbacks(table, context); });
}

int Tesmar_SendPacket(int id, const void* packet, int len) {
    return WithLink(id, TESMAR_ERROR_SEND, [&](CLumoMain& link) { return link.SendPacket(packet, len); });
}

int Tesmar_Remove(int id) {
    return WithLink(id, TESMAR_ERROR_UNKNOWN_ID, [&](CLumoMain& link) {
        link.Close();
        return g_DLLObjectMap.DestroyDLLObject(id);
    });
}

const AHUCurrentTime* Tesmar_GetAHUCurrentTime(int id) {
    return IfKnown(id, g_records.currentTime);
}

const AHUExternaltempInfo* Tesmar_GetAHUExternaltempInfo(int id) {
    return IfKnown(id, g_records.externalTemp);
}

const AudioBTInfo* Tesmar_GetAudioBTInfo(int id) {
    return IfKnown(id, g_records.bluetooth);
}

const AudioClockSettingInfo* Tesmar_GetAudioClockSettingInfo(int id) {
    return IfKnown(id, g_records.clockSetting);
}

const AudioIPODPlayInfo* Tesmar_GetAudioIPODPlayInfo(int id) {
    return IfKnown(id, g_records.ipod);
}

const AudioMediaPlayInfo* Tesmar_GetAudioMediaPlayInfo(int id) {
    return IfKnown(id, g_records.media);
}

const AudioMyMusicPlayInfo* Tesmar_GetAudioMyMusicPlayInfo(int id) {
    return IfKnown(id, g_records.myMusic);
}

const AudioNormalInfo* Tesmar_GetAudioNormalInfo(int id) {
    return IfKnown(id, g_records.normal);
}

const AudioRadioInfo* Tesmar_GetAudioRadioInfo(int id) {
    return IfKnown(id, g_records.radio);
}

const AudioSetupValueInfo* Tesmar_GetAudioSetupValueInfo(int id) {
    return IfKnown(id, g_records.setupValues);
}

const AudioStringData* Tesmar_GetAudioStringData(int id) {
    return IfKnown(id, g_records.strings);
}

const AudioUSBPlayInfo* Tesmar_GetAudioUSBPlayInfo(int id) {
    return IfKnown(id, g_records.usb);
}
