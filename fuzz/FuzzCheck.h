#pragma once

#include <cstdio>

// Present when the target runs with a sanitizer; the plain replay build has none.
extern "C" __attribute__((weak)) void __sanitizer_report_error_summary(const char* summary);

namespace orvane::fuzz {

// A broken invariant ends the run like a sanitizer finding, so libFuzzer keeps the input. The
// message also goes to the sanitizer's report file, which outlives -close_fd_mask=2.
inline void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    if (__sanitizer_report_error_summary) __sanitizer_report_error_summary(what);
    __builtin_trap();
}

}  // namespace orvane::fuzz
