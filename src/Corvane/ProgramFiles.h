#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Beside the program it says that an image waits to be offered; on the first removable store, that a
/// download is pending. Its contents are never read.
inline constexpr std::u16string_view kMarkerFileName = u"DEVEZUDA.cfg";

/// Device types for GetStoreVolumes.
inline constexpr std::uint32_t kRemovableMedia = 1U << 31;
inline constexpr std::uint32_t kFixedMedia = 1U << 0;

std::u16string JoinPath(std::u16string_view folder, std::u16string_view name);
std::u16string_view FileNameOf(std::u16string_view path);
/// The folder that a path lies in, without a closing backslash.
std::u16string_view FolderOf(std::u16string_view path);

/// The running program's folder, without a closing backslash.
bool GetExeDirectory(std::u16string& dir);

/// The path of the file beside the program that has the program's name and this extension.
std::optional<std::u16string> GetProgramFilePath(std::u16string_view extension);

/// Takes the first line off a file's text: at most `limit` characters, its line end among them, and what is
/// left of a longer line is the next. Nothing at the end of the text.
std::optional<std::string_view> TakeLine(std::string_view& text, std::size_t limit);

bool IsFileReadable(std::u16string_view path);
inline bool FileExists(std::u16string_view path) {
    return IsFileReadable(path);
}

/// The volumes whose device type has a bit of the mask.
std::vector<std::u16string> GetStoreVolumes(std::uint32_t deviceTypeMask);
