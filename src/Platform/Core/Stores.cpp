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

/// The folder of the whole disk that a block device is, or is a partition of.
fs::path DiskOf(const SystemTables& tables, dev_t device) {
    fs::path disk =
        fs::path{tables.devices} / (std::to_string(major(device)) + ':' + std::to_string(minor(device)));
    if (!ReadAttribute(disk / "partition").empty())
        disk /= "..";
    return disk;
}

bool IsRemovable(const fs::path& disk) {
    // A card in a built-in slot does not call itself removable.
    return ReadAttribute(disk / "removable") == "1" || ReadAttribute(disk / "device/type") == "SD";
}

std::optional<SystemTables> g_tables;

} // namespace

void OverrideSystemTables(std::optional<SystemTables> tables) {
    g_tables = std::move(tables);
}

std::optional<std::vector<Volume>> MountedVolumes() {
    if (const char* setting = std::getenv("VELT_STORES"))
        return ConfiguredVolumes(setting);

    const SystemTables tables = g_tables.value_or(SystemTables{});
    const std::unique_ptr<FILE, int (*)(FILE*)> table{setmntent(tables.mounts.c_str(), "re"), endmntent};
    if (!table)
        return std::nullopt;

    struct Mounted {
        std::u16string path;
        dev_t device;
    };
    std::vector<Mounted> mounted;
    // Asked of the folder too, since the table may name the root's device with a name that leads nowhere.
    struct stat root {};
    stat("/", &root);
    dev_t rootDevice = root.st_dev;
    mntent mount{};
    char strings[4096];
    while (getmntent_r(table.get(), &mount, strings, sizeof strings)) {
        struct stat device {};
        if (stat(mount.mnt_fsname, &device) != 0 || !S_ISBLK(device.st_mode))
            continue;
        if (std::string_view{mount.mnt_dir} == "/")
            rootDevice = device.st_rdev;
        mounted.push_back({FromHostPath(mount.mnt_dir), device.st_rdev});
    }

    // A unit may boot from a card, but nobody takes that one out, nor the other partitions on it.
    const fs::path rootDisk = DiskOf(tables, rootDevice);
    std::vector<Volume> volumes;
    for (const Mounted& volume : mounted) {
        const fs::path disk = DiskOf(tables, volume.device);
        std::error_code error;
        volumes.push_back({volume.path, !fs::equivalent(disk, rootDisk, error) && IsRemovable(disk)});
    }
    return volumes;
}

} // namespace platform
