#include "CEDLLCommonFiles/TesmarLibrary.h"

#include "Platform/Core/Debug.h"

namespace {

constexpr const char16_t* kTraceZone = u"DLL_MOD";

} // namespace

template <typename Function>
bool CTesmarLibrary::Bind(Function*& pointer, std::u16string_view name) {
    pointer = IsLoaded() ? m_module.Find<Function>(name) : nullptr;
    if (IsLoaded() && pointer == nullptr)
        platform::Trace(u"%s : %s has no export %s.\r\n", kTraceZone, HostPath(), name);
    return pointer != nullptr;
}

std::u16string CTesmarLibrary::HostPath() const {
    return platform::FromUtf8(m_module.HostPath());
}

bool CTesmarLibrary::Load(std::u16string_view path) {
    // Freed first, or the loader would hand back the same copy with its old records.
    m_module = {};
    m_module = platform::Library{path};
    if (!IsLoaded())
        platform::Trace(u"%s : Cannot load %s: %s.\r\n", kTraceZone, HostPath(),
                        platform::FromUtf8(m_module.LoadFailure()));

    bool bound = true;
    bound &= Bind(Tesmar_Create, u"Tesmar_Create");
    bound &= Bind(Tesmar_Init, u"Tesmar_Init");
    bound &= Bind(Tesmar_Remove, u"Tesmar_Remove");
    bound &= Bind(Tesmar_RegisterCallbacks, u"Tesmar_RegisterCallbacks");
    bound &= Bind(Tesmar_GetAudioNormalInfo, u"Tesmar_GetAudioNormalInfo");
    bound &= Bind(Tesmar_GetAudioSetupValueInfo, u"Tesmar_GetAudioSetupValueInfo");
    bound &= Bind(Tesmar_GetAudioClockSettingInfo, u"Tesmar_GetAudioClockSettingInfo");
    bound &= Bind(Tesmar_GetAudioBTInfo, u"Tesmar_GetAudioBTInfo");
    bound &= Bind(Tesmar_GetAudioIPODPlayInfo, u"Tesmar_GetAudioIPODPlayInfo");
    bound &= Bind(Tesmar_GetAudioUSBPlayInfo, u"Tesmar_GetAudioUSBPlayInfo");
    bound &= Bind(Tesmar_GetAudioMyMusicPlayInfo, u"Tesmar_GetAudioMyMusicPlayInfo");
    bound &= Bind(Tesmar_GetAudioRadioInfo, u"Tesmar_GetAudioRadioInfo");
    bound &= Bind(Tesmar_GetAudioMediaPlayInfo, u"Tesmar_GetAudioMediaPlayInfo");
    bound &= Bind(Tesmar_GetAudioStringData, u"Tesmar_GetAudioStringData");
    bound &= Bind(Tesmar_GetAHUCurrentTime, u"Tesmar_GetAHUCurrentTime");
    bound &= Bind(Tesmar_GetAHUExternaltempInfo, u"Tesmar_GetAHUExternaltempInfo");
    bound &= Bind(Tesmar_SendPacket, u"Tesmar_SendPacket");
    return bound;
}
