/*
 * Allocates and frees the slabs that RecordPool fills. A 2 MB slab comes from its own aligned
 * mapping on Linux, smaller ones come from malloc, and each is prefaulted before use. The slab
 * header is built in place at the start of its own memory, so records begin after
 * sizeof(RecordSlab). A slab counts its live records and texts plus one for the pool filling it.
 * The last release destroys the header and returns the memory the way it was obtained.
 */
#include "RecordPool.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace orvane {

namespace {

constexpr uintptr_t kPage = 4096, kHugePage = RecordSlab::kLargest;

[[maybe_unused]] void advise(void* start, size_t size, uintptr_t unit, [[maybe_unused]] int advice) {
    // Rounds the start up and the end down to unit, so only whole units inside the block are
    // advised. For example, start 0x1010, size 0x3000 and unit 4096 give 0x2000 to 0x4000.
    const uintptr_t from = (reinterpret_cast<uintptr_t>(start) + unit - 1) & ~(unit - 1);
    const uintptr_t to = (reinterpret_cast<uintptr_t>(start) + size) & ~(unit - 1);
#ifdef __linux__
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, advice);
#endif
}

// kLargest bytes aligned to kLargest; elsewhere plain malloc.
void* mapLargest() {
#ifdef __linux__
    constexpr size_t size = RecordSlab::kLargest;
    // Maps twice the size, then unmaps the parts before and after the aligned 2 MB. That leaves
    // one region that starts on a 2 MB boundary.
    void* raw = mmap(nullptr, 2 * size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const uintptr_t base = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t aligned = (base + size - 1) & ~uintptr_t(size - 1);
    if (aligned > base) munmap(raw, aligned - base);
    if (aligned + size < base + 2 * size)
        munmap(reinterpret_cast<void*>(aligned + size), base + 2 * size - (aligned + size));
    return reinterpret_cast<void*>(aligned);
#else
    return std::malloc(RecordSlab::kLargest);
#endif
}

}  // namespace

void prefaultMemory(void* start, size_t size) {
#ifdef __linux__
    if (size >= kHugePage) advise(start, size, kHugePage, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
    advise(start, size, kPage, MADV_POPULATE_WRITE);
#endif
#else
    (void)start;
    (void)size;
#endif
}

RecordSlab* RecordSlab::create(size_t size) {
    const bool mapped = size == kLargest;
    void* memory = mapped ? mapLargest() : std::malloc(size);
    if (!memory) throw std::bad_alloc();
    prefaultMemory(memory, size);
    return new (memory) RecordSlab(size, mapped);
}

RecordPool::~RecordPool() {
    m_slab->release();
}

void RecordPool::nextSlab(size_t bytes) {
    // Sizes run 64 KB, 128 KB and so on, up to 2 MB and never past it.
    size_t size = std::min(m_slab->size() * 2, RecordSlab::kLargest);
    // A long text while slabs are still small skips sizes: whatever take() accepts fits.
    while (size < RecordSlab::kLargest && sizeof(RecordSlab) + bytes > size) size *= 2;
    // Made present here, not ahead on another thread: the parse keeps every core busy.
    RecordSlab* next = RecordSlab::create(size);
    next->keep(m_source);
    m_slab->release();
    m_slab = next;
}

void* RecordSlab::take(size_t bytes, size_t align) {
    m_used = (m_used + align - 1) & ~(align - 1);
    if (m_used + bytes > m_size) throw std::bad_alloc();
    void* at = reinterpret_cast<char*>(this) + m_used;
    m_used += bytes;
    m_live.fetch_add(1, std::memory_order_relaxed);
    return at;
}

void RecordSlab::release() noexcept {
    if (m_live.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    const size_t size = m_size;
    const bool mapped = m_mapped;
    this->~RecordSlab();
#ifdef __linux__
    if (mapped) {
        munmap(this, size);
        return;
    }
#endif
    (void)size, (void)mapped;
    std::free(this);
}

}  // namespace orvane
