#pragma once

#include <cstddef>
#include <cstdint>

#include <sys/mman.h>

namespace orvane {

// Buffers of many megabytes that are filled straight after they are made: faulting them in
// page by page costs more than filling them, so they ask for huge pages (a hint, ignored where
// these are off). Only the whole huge pages inside the buffer are advised.
inline void adviseHugePages(const void* data, size_t size) {
    constexpr uintptr_t kHuge = uintptr_t(2) << 20;
    const uintptr_t start = reinterpret_cast<uintptr_t>(data);
    const uintptr_t begin = (start + kHuge - 1) & ~(kHuge - 1);
    const uintptr_t end = (start + size) & ~(kHuge - 1);
    if (data && end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

}  // namespace orvane
