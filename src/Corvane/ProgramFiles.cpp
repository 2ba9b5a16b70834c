#include "Corvane/ProgramFiles.h"

#include "Platform/Core/Debug.h"
#include "Platform/Core/Files.h"
#include "Platform/Core/Process.h"
#include "Platform/Core/Stores.h"

#include <algorithm>

std::u16string JoinPath(std::u16string_view folder, std::u16string_view name) {
    return platform::Format(u"%s\\%s", folder, name);
}

std::u16string_view FileNameOf(std::u16string_view path) {
    const std::size_t separator = path.rfind(u'\\');
    return separator == std::u16string_view::npos ? path : path.substr(separator + 1);
}

std::u16string_view FolderOf(std::u16string_view path) {
    return path.substr(0, path.rfind(u'\\'));
}

bool GetExeDirectory(std::u16string& dir) {
    const std::optional<std::u16string> path = platform::ExecutablePath();
    if (path)
        dir = FolderOf(*path);
    return path.has_value();
}

std::optional<std::u16string> GetProgramFilePath(std::u16string_view extension) {
    const std::optional<std::u16string> path = platform::ExecutablePath();
    std::u16string dir;
    if (!path || !GetExeDirectory(dir))
        return std::nullopt;
    const std::u16string_view name = FileNameOf(*path);
    return platform::Format(u"%s\\%s.%s", dir, name.substr(0, name.rfind(u'.')), extension);
}

std::optional<std::string_view> TakeLine(std::string_view& text, std::size_t limit) {
    if (text.empty())
        return std::nullopt;
    const std::string_view line = text.substr(0, std::min(text.find('\n'), limit - 1) + 1);
    text.remove_prefix(line.size());
    return line;
}

bool IsFileReadable(std::u16string_view path) {
    return platform::File::Open(path).has_value();
}

std::vector<std::u16string> GetStoreVolumes(std::uint32_t deviceTypeMask) {
    if (deviceTypeMask == 0)
        return {};
    const std::optional<std::vector<platform::Volume>> volumes = platform::MountedVolumes();
    if (!volumes) {
        platform::Trace(u"FindNextStore Error\r\n");
        return {};
    }
    std::vector<std::u16string> paths;
    for (const platform::Volume& volume : *volumes)
        if (deviceTypeMask & (volume.removable ? kRemovableMedia : kFixedMedia))
            paths.push_back(volume.path);
    return paths;
}
