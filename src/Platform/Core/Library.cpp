#include "Platform/Core/Library.h"

#include "Platform/Core/Files.h"
#include "Platform/Core/Text.h"

#include <dlfcn.h>

namespace platform {

Library::Library(std::u16string_view path) : m_hostPath(ToHostPath(path)) {
    m_handle.reset(dlopen(m_hostPath.c_str(), RTLD_NOW | RTLD_LOCAL));
    if (m_handle)
        return;
    // The loader puts the path first when the fault is the library's own, not one it depends on.
    std::string_view failure = dlerror();
    if (failure.starts_with(m_hostPath + ": "))
        failure.remove_prefix(m_hostPath.size() + 2);
    m_loadFailure = failure;
}

void Library::Unloader::operator()(void* handle) const {
    dlclose(handle);
}

void* Library::FindSymbol(std::u16string_view name) const {
    return m_handle ? dlsym(m_handle.get(), ToUtf8(name).c_str()) : nullptr;
}

} // namespace platform
