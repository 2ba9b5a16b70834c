#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// A shared library loaded at run time, and unloaded with this object.
class Library {
public:
    Library() = default;
    explicit Library(std::u16string_view path);

    bool IsLoaded() const { return m_handle != nullptr; }

    /// Where it was looked for, as the host writes it.
    const std::string& HostPath() const { return m_hostPath; }

    /// Why loading failed, in the loader's words; empty when it did not.
    const std::string& LoadFailure() const { return m_loadFailure; }

    /// The exported function of that name, or null.
    template <typename Function>
    Function* Find(std::u16string_view name) const {
        return reinterpret_cast<Function*>(FindSymbol(name));
    }

private:
    struct Unloader {
        void operator()(void* handle) const;
    };

    void* FindSymbol(std::u16string_view name) const;

    std::string m_hostPath;
    std::unique_ptr<void, Unloader> m_handle;
    std::string m_loadFailure;
};

} // namespace platform
