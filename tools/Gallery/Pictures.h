#pragma once

#include "Platform/Graphics/Surface.h"

#include <filesystem>
#include <string>
#include <vector>

namespace gallery {

/// An area of a screen, as a picture file.
void WritePng(const platform::Surface& screen, const platform::Rect& area, const std::filesystem::path& file);

struct SheetEntry {
    std::string name;
    std::filesystem::path picture;
};

/// All pictures at half their size, in rows, each with its name under it.
void WriteContactSheet(const std::vector<SheetEntry>& entries, const std::filesystem::path& file);

} // namespace gallery
