#include "Platform/Core/Stores.h"

#include "Platform/Core/Files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mntent.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::vector<Volume> ConfiguredVolumes(const char* setting) {
    std::vector<Volume> volumes;
    std::istringstream list{setting};
    std::error_code error;
    for (std::string folder; std::getline(list, folder, ':');)
        if (fs::is_directory(folder, error)) // A missing folder is a card that is not inserted.
            volumes.push_back({FromHostPath(folder), true});
    return volumes;
}

std::string ReadAttribute(const fs::path& path) {
    std::string word;
    std::ifstream{path} >> word;
    return word;
}

bool IsRemovable(dev_t device) {
    fs::path disk = "/sys/dev/block/" + std::to_string(major(device)) + ':' + std::to_string(minor(device));
    if (!ReadAttribute(disk / "partition").empty())
        disk /= "..";
    // A card in a built-in slot does not call itself removable.
    return ReadAttribute(disk / "removable") == "1" || ReadAttribute(disk / "device/type") == "SD";
}

} // namespace

std::optional<std::vector<Volume>> MountedVolumes() {
    if (const char* setting = std::getenv("VELT_STORES"))
        return ConfiguredVolumes(setting);

    const std::unique_ptr<FILE, int (*)(FILE*)> table{setmntent("/proc/self/mounts", "re"), endmntent};
    if (!table)
        return std::nullopt;

    std::vector<Volume> volumes;
    mntent mount{};
    char strings[4096];
    while (getmntent_r(table.get(), &mount, strings, sizeof strings)) {
        struct stat device {};
        if (stat(mount.mnt_fsname, &device) != 0 || !S_ISBLK(device.st_mode))
            continue;
        // A unit may boot from a card, but nobody takes that one out.
        const bool isRoot = std::string_view{mount.mnt_dir} == "/";
        volumes.push_back({FromHostPath(mount.mnt_dir), !isRoot && IsRemovable(device.st_rdev)});
    }
    return volumes;
}

} // namespace platform
