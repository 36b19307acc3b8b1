#pragma once

#include <algorithm>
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

// Makes a buffer that is about to be filled present at once, on huge pages where it can: filled
// page by page, fresh memory takes a fault per page, which costs more than the filling itself.
// It goes a few megabytes at a time: the address space's lock is held for each piece, and a
// thread that maps or unmaps memory meanwhile (and every fault queued behind it, the interface
// thread's too) waits for the piece, not for the whole buffer.
inline void makePresent(void* data, size_t size) {
    if (!data || size < (size_t(1) << 20)) return;
    adviseHugePages(data, size);
#ifdef MADV_POPULATE_WRITE
    constexpr uintptr_t kPage = 4096, kPiece = uintptr_t(4) << 20;
    const uintptr_t start = reinterpret_cast<uintptr_t>(data);
    const uintptr_t end = (start + size) & ~(kPage - 1);
    for (uintptr_t at = (start + kPage - 1) & ~(kPage - 1); at < end; at += kPiece)
        ::madvise(reinterpret_cast<void*>(at), std::min(kPiece, end - at), MADV_POPULATE_WRITE);
#endif
}

}  // namespace orvane
