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
/// devices. Nothing when the system cannot be asked.
std::optional<std::vector<Volume>> MountedVolumes();

} // namespace platform
