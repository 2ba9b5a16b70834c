#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace support {

/// A new empty folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

    /// The folder, or a name within it, as the product writes paths.
    std::u16string ProductPath(std::string_view name = {}) const;

    void Write(std::string_view name, std::string_view contents) const;
    std::optional<std::string> Read(std::string_view name) const;

private:
    std::filesystem::path m_path;
};

/// Sets an environment variable for as long as it lives.
class ScopedSetting {
public:
    ScopedSetting(std::string name, const std::string& value);
    ~ScopedSetting();
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_previous;
};

} // namespace support
