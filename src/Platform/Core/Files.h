#pragma once

#include "Platform/Core/Clock.h"
#include "Platform/Core/Descriptor.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The product's paths are UTF-16 with backslashes; the host's are UTF-8 with slashes.
std::string ToHostPath(std::u16string_view path);
std::u16string FromHostPath(std::string_view path);

/// Tells one file from another, and a file from itself after it was written: the same device and inode, and
/// the same size and time of the last modification.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0; ///< in nanoseconds

    bool operator==(const FileIdentity&) const = default;
};

/// A regular file, open for reading, or for reading and writing.
class File {
public:
    enum class Access { Read, ReadWrite };

    static std::optional<File> Open(std::u16string_view path, Access access = Access::Read);

    /// Fills the buffer, short of the end of the file. Nothing after a read error.
    std::optional<std::size_t> Read(std::span<std::uint8_t> buffer);

    std::int64_t Size() const;
    /// The file that was opened, whatever has since been done to its name.
    std::optional<FileIdentity> Identity() const;

private:
    explicit File(Descriptor descriptor) : m_descriptor(std::move(descriptor)) {}

    Descriptor m_descriptor;
};

/// Makes every File::Read wait this long first, as a slow card does, so that a test can show what may
/// happen meanwhile. 0, the default, waits not at all.
void SetFileReadDelay(Milliseconds delay);

/// The first `limit` bytes of a file.
std::optional<std::string> ReadFile(std::u16string_view path, std::size_t limit);

/// Either the file holds the new contents, flushed to the medium, or it is as it was. A read-only file
/// is left as it is.
bool ReplaceFile(std::u16string_view path, std::string_view contents);

/// Either `to` is a whole copy, flushed to the medium, or it is as it was. Refuses to copy a file onto
/// itself or onto a read-only file.
bool CopyFile(std::u16string_view from, std::u16string_view to);

bool DeleteFile(std::u16string_view path);

/// The file that the path leads to now; nothing when there is none.
std::optional<FileIdentity> IdentityOf(std::u16string_view path);

/// Deletes the file at the path only while it is still the one that the identity was taken of.
bool DeleteFileIfUnchanged(std::u16string_view path, const FileIdentity& identity);

/// The names of the entries directly in a folder, sorted.
std::vector<std::u16string> ListFolder(std::u16string_view folder);

} // namespace platform
