// The ways in which a code from the vehicle becomes a value. A code that is not listed gives 0.

#pragma once

#include <cstddef>

struct CodePair {
    int code;
    int value;
};

/// The codes `first` to `last`, whose values count up from `firstValue`.
struct CodeRun {
    int first;
    int last;
    int firstValue;

    constexpr bool Contains(int code) const { return code >= first && code <= last; }
};

template <std::size_t Count>
constexpr int Translate(int code, const CodePair (&pairs)[Count]) {
    for (const CodePair& pair : pairs) {
        if (pair.code == code)
            return pair.value;
    }
    return 0;
}

template <std::size_t Count>
constexpr int TranslateRuns(int code, const CodeRun (&runs)[Count]) {
    for (const CodeRun& run : runs) {
        if (run.Contains(code))
            return run.firstValue + (code - run.first);
    }
    return 0;
}

/// The code itself when it lies in 1..last.
constexpr int KeepUpTo(int code, int last) {
    return code >= 1 && code <= last ? code : 0;
}
