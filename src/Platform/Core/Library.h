#pragma once

#include <memory>
#include <string_view>

namespace platform {

/// A shared library loaded at run time, and unloaded with this object.
class Library {
public:
    Library() = default;
    explicit Library(std::u16string_view path);

    bool IsLoaded() const { return m_handle != nullptr; }

    /// Why loading failed, as a system error code; 0 when it did not.
    int LoadError() const { return m_loadError; }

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

    std::unique_ptr<void, Unloader> m_handle;
    int m_loadError = 0;
};

} // namespace platform
