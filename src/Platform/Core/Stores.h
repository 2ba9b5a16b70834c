#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Volume {
    std::u16string path;
    bool removable = false;
};

/// The folders named in VELT_STORES, which count as removable; without that setting, the mounted block
/// devices. None on the disk that holds the root is removable. Nothing when the system cannot be asked.
std::optional<std::vector<Volume>> MountedVolumes();

/// Where MountedVolumes reads the mounts and the block devices.
struct SystemTables {
    std::string mounts = "/proc/self/mounts";
    std::string devices = "/sys/dev/block";
};

/// Makes MountedVolumes read other tables, or the system's again. This gives a test a unit of its own.
void OverrideSystemTables(std::optional<SystemTables> tables);

} // namespace platform
