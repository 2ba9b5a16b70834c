#include "Platform/Core/Debug.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

std::atomic<bool> g_showLocations = false;

} // namespace

void DebugPrint(std::u16string_view text) {
    const std::string bytes = ToUtf8(text);
    std::fwrite(bytes.data(), 1, bytes.size(), stderr);
}

void ShowTraceLocations() {
    g_showLocations = true;
}

void detail::PrintTrace(const TraceFormat& origin, std::u16string_view text) {
    if (g_showLocations)
        DebugPrint(Format(u"%s(%d) : %s", FromUtf8(origin.file), origin.line, text));
    else
        DebugPrint(text);
}

void detail::FailCheck(const char* file, int line) {
    DebugPrint(Format(u"%s: DEBUGCHK failed in file %s at line %d \r\n", u"Unknown", FromUtf8(file), line));
    std::abort();
}

void FatalAlert(std::u16string_view caption, std::u16string_view text, int exitCode) {
    DebugPrint(Format(u"%s: %s\r\n", caption, text));
    std::_Exit(exitCode);
}

} // namespace platform
