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

/// A lock between the user's processes, held until it is destroyed or the process ends in any way.
class NamedMutex {
public:
    enum class Status { Owned, AlreadyExists, Failed };

    explicit NamedMutex(std::u16string_view name);

    Status GetStatus() const { return m_status; }

private:
    Descriptor m_lockFile;
    Status m_status = Status::Failed;
};

} // namespace platform
