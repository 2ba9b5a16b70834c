#pragma once

#include <cstdint>
#include <span>

namespace platform {

/// A file that lies in the executable.
struct Resource {
    int id = 0;
    std::span<const std::uint8_t> bytes;
};

/// Names the program's resources. The table is not copied.
void SetResources(std::span<const Resource> table);

/// Empty when there is no such resource.
std::span<const std::uint8_t> FindResource(int id);

} // namespace platform
