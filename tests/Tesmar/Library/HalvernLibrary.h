#pragma once

#include "Tesmar/Include/Tesmar.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

/// Halvern.dll as a client gets it: loaded by path at run time, every export looked up by name.
class HalvernLibrary {
public:
    HalvernLibrary() : m_handle(dlopen(HALVERN_PATH, RTLD_NOW | RTLD_LOCAL)) {
        if (m_handle == nullptr)
            throw std::runtime_error(dlerror());
    }
    ~HalvernLibrary() { dlclose(m_handle); }
    HalvernLibrary(const HalvernLibrary&) = delete;
    HalvernLibrary& operator=(const HalvernLibrary&) = delete;

    /// Whether the process still has the library mapped, by whomever it was loaded.
    static bool IsLoaded() {
        void* handle = dlopen(HALVERN_PATH, RTLD_NOW | RTLD_NOLOAD);
        if (handle != nullptr)
            dlclose(handle);
        return handle != nullptr;
    }

private:
    template <typename Function>
    Function Find(const char* name) const {
        void* address = dlsym(m_handle, name);
        if (address == nullptr)
            throw std::runtime_error(std::string{"Halvern.dll lacks "} + name);
        return reinterpret_cast<Function>(address);
    }

    void* const m_handle;

public:
#define HALVERN_EXPORT(name) decltype(&::name) const name = Find<decltype(&::name)>(#name)
    HALVERN_EXPORT(Tesmar_Create);
    HALVERN_EXPORT(Tesmar_Init);
    HALVERN_EXPORT(Tesmar_RegisterCallbacks);
    HALVERN_EXPORT(Tesmar_SendPacket);
    HALVERN_EXPORT(Tesmar_Remove);
    HALVERN_EXPORT(Tesmar_GetAHUCurrentTime);
    HALVERN_EXPORT(Tesmar_GetAHUExternaltempInfo);
    HALVERN_EXPORT(Tesmar_GetAudioBTInfo);
    HALVERN_EXPORT(Tesmar_GetAudioClockSettingInfo);
    HALVERN_EXPORT(Tesmar_GetAudioIPODPlayInfo);
    HALVERN_EXPORT(Tesmar_GetAudioMediaPlayInfo);
    HALVERN_EXPORT(Tesmar_GetAudioMyMusicPlayInfo);
    HALVERN_EXPORT(Tesmar_GetAudioNormalInfo);
    HALVERN_EXPORT(Tesmar_GetAudioRadioInfo);
    HALVERN_EXPORT(Tesmar_GetAudioSetupValueInfo);
    HALVERN_EXPORT(Tesmar_GetAudioStringData);
    HALVERN_EXPORT(Tesmar_GetAudioUSBPlayInfo);
#undef HALVERN_EXPORT
};
