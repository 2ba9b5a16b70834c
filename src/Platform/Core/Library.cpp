#include "Platform/Core/Library.h"

#include "Platform/Core/Files.h"
#include "Platform/Core/Text.h"

#include <dlfcn.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int kErrorModuleNotFound = 126;
constexpr int kErrorBadFormat = 193;

} // namespace

Library::Library(std::u16string_view path) {
    const std::string hostPath = ToHostPath(path);
    m_handle.reset(dlopen(hostPath.c_str(), RTLD_NOW | RTLD_LOCAL));
    if (!m_handle)
        m_loadError = access(hostPath.c_str(), F_OK) == 0 ? kErrorBadFormat : kErrorModuleNotFound;
}

void Library::Unloader::operator()(void* handle) const {
    dlclose(handle);
}

void* Library::FindSymbol(std::u16string_view name) const {
    return m_handle ? dlsym(m_handle.get(), ToUtf8(name).c_str()) : nullptr;
}

} // namespace platform
