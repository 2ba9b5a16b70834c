#pragma once

// Whether this test binary runs under a sanitizer, whose run time takes address space and holds freed
// memory of its own: figures of memory and address-space limits say nothing of the program there.

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define CORVANE_UNDER_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define CORVANE_UNDER_SANITIZER 1
#endif

namespace testsupport {
#ifdef CORVANE_UNDER_SANITIZER
inline constexpr bool kUnderSanitizer = true;
#else
inline constexpr bool kUnderSanitizer = false;
#endif
} // namespace testsupport
