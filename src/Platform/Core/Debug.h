#pragma once

#include "Platform/Core/Text.h"

namespace platform {

/// Writes to standard error, in one piece.
void DebugPrint(std::u16string_view text);

/// A format that knows where it was written.
struct TraceFormat {
    TraceFormat(const char16_t* format, const char* sourceFile = __builtin_FILE(),
                int sourceLine = __builtin_LINE())
        : text(format), file(sourceFile), line(sourceLine) {}

    const char16_t* text;
    const char* file;
    int line;
};

/// From now on this binary's traces begin with their source file and line.
void ShowTraceLocations();

namespace detail {
void PrintTrace(const TraceFormat& origin, std::u16string_view text);
[[noreturn]] void FailCheck(const char* file, int line);
} // namespace detail

/// Formats one line of diagnostics for the debug print.
template <typename... Values>
void Trace(TraceFormat format, Values... values) { // NOLINT(performance-*)
    detail::PrintTrace(format, Format(format.text, values...));
}

/// Reports a programming error and ends the process at once.
[[noreturn]] void FatalAlert(std::u16string_view caption, std::u16string_view text, int exitCode);

} // namespace platform

/// Guards what our own callers guarantee, in every build. Never for input, which is checked and refused.
#define DEBUGCHK(condition) ((condition) ? void() : ::platform::detail::FailCheck(__FILE__, __LINE__))
