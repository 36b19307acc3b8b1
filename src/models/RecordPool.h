#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace orvane {

// Fresh memory is faulted in page by page on first write, and on some machines each fault costs
// more than building the records that fill the page. Makes a block present with one call, offered
// to the system as huge pages when large; where the calls are unknown it does nothing.
void prefaultMemory(void* start, size_t size);

// Records of one catalogue and their texts side by side in slabs that grow with it, from 64 KB to
// 2 MB; on Linux a 2 MB slab is mapped on its own, aligned so that it can be one huge page. A slab
// is freed when the last record or text in it is, so one kept after its catalogue was dropped
// keeps its slab: at most 2 MB each. Texts may also point into a source text the slab keeps alive
// (the playlist the records were read from).
class RecordSlab {
public:
    static constexpr size_t kSmallest = 64 << 10, kLargest = 2 << 20;

    static RecordSlab* create(size_t size);

    size_t size() const { return m_size; }
    bool fits(size_t bytes, size_t align) const { return m_used + bytes + align <= m_size; }
    void* take(size_t bytes, size_t align);
    void release() noexcept;
    void keep(const std::shared_ptr<const void>& source) { m_source = source; }

private:
    RecordSlab(size_t size, bool mapped) : m_size(size), m_mapped(mapped) {}

    std::atomic<long> m_live{1};  // the records and texts in it, plus the pool while it fills it
    size_t m_used = sizeof(RecordSlab);
    const size_t m_size;
    const bool m_mapped;
    std::shared_ptr<const void> m_source;
};

template <typename T>
struct RecordSlabAllocator {
    using value_type = T;
    RecordSlab* slab;

    explicit RecordSlabAllocator(RecordSlab* s) noexcept : slab(s) {}
    template <typename U>
    RecordSlabAllocator(const RecordSlabAllocator<U>& other) noexcept : slab(other.slab) {}

    T* allocate(size_t n) { return static_cast<T*>(slab->take(n * sizeof(T), alignof(T))); }
    void deallocate(T*, size_t) noexcept { slab->release(); }

    template <typename U>
    bool operator==(const RecordSlabAllocator<U>& other) const noexcept {
        return slab == other.slab;
    }
};

class RecordPool {
public:
    RecordPool() : m_slab(RecordSlab::create(RecordSlab::kSmallest)) {}
    ~RecordPool();
    RecordPool(const RecordPool&) = delete;
    RecordPool& operator=(const RecordPool&) = delete;

    // Texts inside [begin, begin + size) are kept as places in it rather than copied (see
    // utf8block); every slab of the pool holds owner, which keeps that text alive.
    void setSource(std::shared_ptr<const void> owner, const char* begin, size_t size) {
        m_source = std::move(owner);
        m_sourceBegin = begin;
        m_sourceEnd = begin + size;
        m_slab->keep(m_source);
    }
    bool hasSource() const { return m_source != nullptr; }
    bool inSource(std::string_view t) const {
        const auto at = reinterpret_cast<uintptr_t>(t.data());
        return at >= reinterpret_cast<uintptr_t>(m_sourceBegin) &&
               at + t.size() <= reinterpret_cast<uintptr_t>(m_sourceEnd);
    }

    // Like std::make_shared; the margin covers the control block allocated with the record.
    template <typename T>
    std::shared_ptr<T> make() {
        return std::allocate_shared<T>(
            RecordSlabAllocator<T>(room(sizeof(T) + 64, alignof(std::max_align_t))));
    }

    // Bytes for a record's texts, and the slab to release when they go; null when too large for
    // a slab (the caller allocates on its own then).
    void* take(size_t bytes, RecordSlab*& from) {
        if (bytes > RecordSlab::kLargest / 8) return nullptr;
        from = room(bytes, 1);
        return from->take(bytes, 1);
    }

private:
    RecordSlab* room(size_t bytes, size_t align) {
        if (!m_slab->fits(bytes, align)) nextSlab(bytes + align);
        return m_slab;
    }
    void nextSlab(size_t bytes);

    RecordSlab* m_slab;
    std::shared_ptr<const void> m_source;
    const char *m_sourceBegin = nullptr, *m_sourceEnd = nullptr;
};

}  // namespace orvane
