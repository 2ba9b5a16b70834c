#pragma once

#include "CEDLLCommonFiles/DynamicLibrary.h"
#include "Tesmar/Include/Tesmar.h"

/// Halvern's exports, bound by name.
class CTesmarLibrary : public CDynamicLibrary {
public:
    /// Frees the library loaded before. True only when every export is bound.
    bool Load(std::u16string_view path) override;

    /// A loaded library may still lack an export.
    bool IsLoaded() const { return m_module.IsLoaded(); }

    decltype(&::Tesmar_Create) Tesmar_Create = nullptr;
    decltype(&::Tesmar_Init) Tesmar_Init = nullptr;
    decltype(&::Tesmar_Remove) Tesmar_Remove = nullptr;
    decltype(&::Tesmar_RegisterCallbacks) Tesmar_RegisterCallbacks = nullptr;
    decltype(&::Tesmar_GetAudioNormalInfo) Tesmar_GetAudioNormalInfo = nullptr;
    decltype(&::Tesmar_GetAudioSetupValueInfo) Tesmar_GetAudioSetupValueInfo = nullptr;
    decltype(&::Tesmar_GetAudioClockSettingInfo) Tesmar_GetAudioClockSettingInfo = nullptr;
    decltype(&::Tesmar_GetAudioBTInfo) Tesmar_GetAudioBTInfo = nullptr;
    decltype(&::Tesmar_GetAudioIPODPlayInfo) Tesmar_GetAudioIPODPlayInfo = nullptr;
    decltype(&::Tesmar_GetAudioUSBPlayInfo) Tesmar_GetAudioUSBPlayInfo = nullptr;
    decltype(&::Tesmar_GetAudioMyMusicPlayInfo) Tesmar_GetAudioMyMusicPlayInfo = nullptr;
    decltype(&::Tesmar_GetAudioRadioInfo) Tesmar_GetAudioRadioInfo = nullptr;
    decltype(&::Tesmar_GetAudioMediaPlayInfo) Tesmar_GetAudioMediaPlayInfo = nullptr;
    decltype(&::Tesmar_GetAudioStringData) Tesmar_GetAudioStringData = nullptr;
    decltype(&::Tesmar_GetAHUCurrentTime) Tesmar_GetAHUCurrentTime = nullptr;
    decltype(&::Tesmar_GetAHUExternaltempInfo) Tesmar_GetAHUExternaltempInfo = nullptr;
    decltype(&::Tesmar_SendPacket) Tesmar_SendPacket = nullptr;

private:
    std::u16string HostPath() const;

    template <typename Function>
    bool Bind(Function*& pointer, std::u16string_view name);
};
