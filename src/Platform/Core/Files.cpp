#include "Platform/Core/Files.h"

#include "Platform/Core/Text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::atomic<Milliseconds::rep> g_readDelay = 0;

// Swapped, not replaced: a backslash is an ordinary character in a host name, and so a slash is one in ours.
template <typename String>
String SwapSlashes(String path) {
    for (auto& character : path)
        character = character == '/' ? '\\' : character == '\\' ? '/' : character;
    return path;
}

bool WriteAll(const Descriptor& file, std::span<const std::byte> bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(file.Get(), bytes.data(), bytes.size());
        if (count > 0)
            bytes = bytes.subspan(static_cast<std::size_t>(count));
        else if (count == 0 || errno != EINTR)
            return false;
    }
    return true;
}

/// A file without write permission is read-only, also to a privileged user, as a read-only flag would be.
/// Only its folder's permission matters to the rename that replaces it, so it is asked first.
bool MayWrite(const std::filesystem::path& target) {
    struct stat status {};
    if (stat(target.c_str(), &status) != 0)
        return errno == ENOENT;
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && access(target.c_str(), W_OK) == 0;
}

/// Writes beside the file and renames, so that losing power leaves the old file or the new one.
bool WriteWhole(std::u16string_view path, const std::function<bool(const Descriptor&)>& fill) {
    const std::filesystem::path target = ToHostPath(path);
    if (!MayWrite(target))
        return false;
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    // The leading dot keeps a draft that a power cut left behind out of every search by name.
    const std::filesystem::path draft = folder / ('.' + target.filename().string() + ".new");

    unlink(draft.c_str());
    const Descriptor file{open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)};
    if (!file)
        return false;
    if (!fill(file) || fsync(file.Get()) != 0 || std::rename(draft.c_str(), target.c_str()) != 0) {
        unlink(draft.c_str());
        return false;
    }
    if (const Descriptor parent{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)})
        fsync(parent.Get());
    return true;
}

FileIdentity IdentityFrom(const struct stat& status) {
    constexpr std::int64_t kNanoseconds = 1'000'000'000;
    return {.device = status.st_dev,
            .inode = status.st_ino,
            .size = status.st_size,
            .modified = status.st_mtim.tv_sec * kNanoseconds + status.st_mtim.tv_nsec};
}

/// True when both paths exist and lead to one file or folder.
bool IsSameFile(std::u16string_view first, std::u16string_view second) {
    std::error_code error;
    return std::filesystem::equivalent(ToHostPath(first), ToHostPath(second), error);
}

} // namespace

std::string ToHostPath(std::u16string_view path) {
    return SwapSlashes(ToUtf8(path));
}

std::u16string FromHostPath(std::string_view path) {
    return SwapSlashes(FromUtf8(path));
}

std::optional<File> File::Open(std::u16string_view path, Access access) {
    // O_NONBLOCK, or a pipe under that name would hold the open for ever.
    const int flags = (access == Access::ReadWrite ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    Descriptor descriptor{open(ToHostPath(path).c_str(), flags)};
    struct stat status {};
    if (!descriptor || fstat(descriptor.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return File{std::move(descriptor)};
}

void SetFileReadDelay(Milliseconds delay) {
    g_readDelay = delay.count();
}

std::optional<std::size_t> File::Read(std::span<std::uint8_t> buffer) {
    if (const Milliseconds delay{g_readDelay}; delay > Milliseconds::zero())
        Sleep(delay);
    std::size_t filled = 0;
    while (filled < buffer.size()) {
        const ssize_t count = read(m_descriptor.Get(), &buffer[filled], buffer.size() - filled);
        if (count == 0)
            break;
        if (count > 0)
            filled += static_cast<std::size_t>(count);
        else if (errno != EINTR)
            return std::nullopt;
    }
    return filled;
}

std::int64_t File::Size() const {
    struct stat status {};
    return fstat(m_descriptor.Get(), &status) == 0 ? status.st_size : 0;
}

std::optional<FileIdentity> File::Identity() const {
    struct stat status {};
    if (fstat(m_descriptor.Get(), &status) != 0)
        return std::nullopt;
    return IdentityFrom(status);
}

std::optional<std::string> ReadFile(std::u16string_view path, std::size_t limit) {
    std::optional<File> file = File::Open(path);
    std::vector<std::uint8_t> bytes(limit);
    const std::optional<std::size_t> count = file ? file->Read(bytes) : std::nullopt;
    if (!count)
        return std::nullopt;
    return std::string(bytes.data(), bytes.data() + *count);
}

bool ReplaceFile(std::u16string_view path, std::string_view contents) {
    const auto bytes = std::as_bytes(std::span{contents});
    return WriteWhole(path, [&](const Descriptor& file) { return WriteAll(file, bytes); });
}

bool CopyFile(std::u16string_view from, std::u16string_view to) {
    std::optional<File> source = File::Open(from);
    if (!source || IsSameFile(from, to))
        return false;
    return WriteWhole(to, [&](const Descriptor& copy) {
        std::array<std::uint8_t, 16384> block{};
        std::optional<std::size_t> count;
        do {
            count = source->Read(block);
            if (!count || !WriteAll(copy, std::as_bytes(std::span{block}.first(*count))))
                return false;
        } while (*count == block.size());
        return true;
    });
}

bool DeleteFile(std::u16string_view path) {
    return unlink(ToHostPath(path).c_str()) == 0;
}

std::optional<FileIdentity> IdentityOf(std::u16string_view path) {
    struct stat status {};
    if (stat(ToHostPath(path).c_str(), &status) != 0)
        return std::nullopt;
    return IdentityFrom(status);
}

bool DeleteFileIfUnchanged(std::u16string_view path, const FileIdentity& identity) {
    return IdentityOf(path) == identity && DeleteFile(path);
}

std::vector<std::u16string> ListFolder(std::u16string_view folder) {
    std::vector<std::u16string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry{ToHostPath(folder), error}, end; !error && entry != end;
         entry.increment(error))
        names.push_back(FromHostPath(entry->path().filename().native()));
    std::ranges::sort(names);
    return names;
}

} // namespace platform
