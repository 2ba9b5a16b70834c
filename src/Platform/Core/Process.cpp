#include "Platform/Core/Process.h"

#include "Platform/Core/Files.h"
#include "Platform/Core/Text.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

std::optional<std::u16string> g_executableOverride;

} // namespace

int CurrentProcessId() {
    return getpid();
}

std::optional<std::u16string> ExecutablePath() {
    if (g_executableOverride)
        return g_executableOverride;

    // Asked once: the kernel's answer changes when an update replaces the running file.
    static const std::filesystem::path path = [] {
        std::error_code error;
        return std::filesystem::read_symlink("/proc/self/exe", error);
    }();
    if (path.empty())
        return std::nullopt;
    return FromHostPath(path.native());
}

void OverrideExecutablePath(std::optional<std::u16string> path) {
    g_executableOverride = std::move(path);
}

NamedMutex::NamedMutex(std::u16string_view folder, std::u16string_view name) {
    std::string fileName = ToUtf8(name) + ".lock";
    std::ranges::replace_if(
        fileName, [](char character) { return character == '/' || character == '\\' || character == ':'; },
        '-');

    const Descriptor directory{open(ToHostPath(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    m_lockFile = Descriptor{
        openat(directory.Get(), fileName.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600)};
    if (flock(m_lockFile.Get(), LOCK_EX | LOCK_NB) == 0)
        m_status = Status::Owned;
    else if (errno == EWOULDBLOCK)
        m_status = Status::AlreadyExists;
}

} // namespace platform
