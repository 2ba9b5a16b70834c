#include "Platform/Graphics/Resources.h"

#include <algorithm>

namespace platform {
namespace {

std::span<const Resource> g_resources;

} // namespace

void SetResources(std::span<const Resource> table) {
    g_resources = table;
}

std::span<const std::uint8_t> FindResource(int id) {
    const auto found = std::ranges::find(g_resources, id, &Resource::id);
    return found == g_resources.end() ? std::span<const std::uint8_t>{} : found->bytes;
}

} // namespace platform
