#include "Corvane/ConfigFile.h"

#include "Corvane/ProgramFiles.h"
#include "Platform/Core/Files.h"
#include "Platform/Core/Text.h"

namespace {

constexpr std::u16string_view kExtension = u"cfg";
constexpr std::size_t kMaxLineLength = 127;
constexpr std::size_t kMaxFileSize = 4096;

/// Removes the first line and returns the number at its start; nothing at the end of the text.
std::optional<int> TakeNumber(std::string_view& text) {
    const std::optional<std::string_view> line = TakeLine(text, kMaxLineLength);
    if (!line)
        return std::nullopt;
    return platform::ParseLeadingInt(platform::FromUtf8(*line));
}

} // namespace

bool CConfigFile::Load() {
    const std::optional<std::u16string> path = GetProgramFilePath(kExtension);
    const std::optional<std::string> contents = path ? platform::ReadFile(*path, kMaxFileSize) : std::nullopt;
    if (!contents) {
        Save();
        return false;
    }
    std::string_view text = *contents;
    m_nAutoHideIndex = TakeNumber(text).value_or(m_nAutoHideIndex);
    m_bBarAtTop = TakeNumber(text).value_or(m_bBarAtTop) == 1;
    m_nValue3 = TakeNumber(text).value_or(m_nValue3);
    m_nValue4 = TakeNumber(text).value_or(m_nValue4) == 1 ? 1 : 0;
    return true;
}

bool CConfigFile::Save() const {
    const std::optional<std::u16string> path = GetProgramFilePath(kExtension);
    const std::u16string text =
        platform::Format(u"%d\r\n%d\r\n%d\r\n%d\r\n", m_nAutoHideIndex, m_bBarAtTop, m_nValue3, m_nValue4);
    return path && platform::ReplaceFile(*path, platform::ToUtf8(text));
}
