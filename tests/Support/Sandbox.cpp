#include "Support/Sandbox.h"

#include "Platform/Core/Debug.h"
#include "Platform/Core/Files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace support {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "corvane.XXXXXX";
    DEBUGCHK(mkdtemp(pattern.data()) != nullptr);
    m_path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::u16string TempFolder::ProductPath(std::string_view name) const {
    return platform::FromHostPath((name.empty() ? m_path : m_path / name).native());
}

void TempFolder::Write(std::string_view name, std::string_view contents) const {
    std::ofstream{m_path / name, std::ios::binary} << contents;
}

std::optional<std::string> TempFolder::Read(std::string_view name) const {
    const std::ifstream file{m_path / name, std::ios::binary};
    if (!file)
        return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

ScopedSetting::ScopedSetting(std::string name, const std::string& value) : m_name(std::move(name)) {
    if (const char* previous = std::getenv(m_name.c_str()))
        m_previous = previous;
    setenv(m_name.c_str(), value.c_str(), 1);
}

ScopedSetting::~ScopedSetting() {
    if (m_previous)
        setenv(m_name.c_str(), m_previous->c_str(), 1);
    else
        unsetenv(m_name.c_str());
}

} // namespace support
