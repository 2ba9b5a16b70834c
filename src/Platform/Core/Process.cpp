#include "Platform/Core/Process.h"

#include "Platform/Core/Files.h"
#include "Platform/Core/Text.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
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

std::optional<std::u16string> PrivateRuntimeFolder() {
    struct stat status {};
    if (const char* setting = std::getenv("XDG_RUNTIME_DIR");
        setting && *setting && stat(setting, &status) == 0 && S_ISDIR(status.st_mode))
        return FromHostPath(setting);

    // Anyone can make this name first, so use it only when it is ours alone.
    const std::string path = "/tmp/velt-" + std::to_string(geteuid());
    mkdir(path.c_str(), 0700);
    if (lstat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid() ||
        (status.st_mode & 0077) != 0)
        return std::nullopt;
    return FromHostPath(path);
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
