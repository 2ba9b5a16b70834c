#pragma once

#include "Platform/Core/Descriptor.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

int CurrentProcessId();

std::optional<std::u16string> ExecutablePath();

/// Makes ExecutablePath answer with another path, or with the true one again. This gives a test a
/// program folder of its own.
void OverrideExecutablePath(std::optional<std::u16string> path);

/// The user's folder for what lasts as long as a run: XDG_RUNTIME_DIR, else a folder in /tmp that is
/// this user's alone; nothing when neither can be had.
std::optional<std::u16string> PrivateRuntimeFolder();

/// A lock between processes, held until it is destroyed or the process ends in any way: a file in the
/// folder, named for `name` with '-' in place of '/', '\\' and ':'. Only its owner may open it, so another
/// user can neither hold it nor, unless the folder lets them write in it, make it first. A symbolic link in
/// its place is not followed: the lock fails.
class NamedMutex {
public:
    enum class Status { Owned, AlreadyExists, Failed };

    NamedMutex(std::u16string_view folder, std::u16string_view name);

    Status GetStatus() const { return m_status; }

private:
    Descriptor m_lockFile;
    Status m_status = Status::Failed;
};

} // namespace platform
