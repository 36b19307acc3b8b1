#pragma once

// The one allocation that holds a record's texts as UTF-8: a format byte, the slab it lives in
// when it came from a RecordPool, the lengths of the texts (one byte each while every text is
// shorter than 256 bytes, else four), then the texts. Null when every text is empty. Shared by
// the catalogue's compact records. A record made from a pool with a source text may instead hold
// places in that text (a view block, below).

#include <QString>
#include <QStringView>
#include <QUtf8StringView>
#include <QtGlobal>

#include "RecordPool.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace orvane::utf8block {

constexpr char kWide = 1;     // four bytes per length, else one
constexpr char kPooled = 2;   // a RecordSlab pointer follows the format byte
constexpr char kView = 4;     // texts are slices of the pool's source text (see below)
constexpr char kOwnBits = 8;  // this bit and those above are the record's own; copies keep them

// A view block, for texts that are mostly slices of a text the slab keeps alive: the format byte,
// the slab, a base address in that text, the number of fields up to the last text that is not
// empty, then per such field a place and a length (two and one bytes while both fit, else four
// and four). A place with its top bit set is an offset into the block
// itself, where the texts that are not slices follow the table; else an offset from the base.
namespace view {
constexpr size_t kBase = 1 + sizeof(RecordSlab*);
constexpr size_t kUsed = kBase + sizeof(const char*);
constexpr size_t kTable = kUsed + 1;
constexpr quint32 kNarrowInline = 0x8000, kWideInline = 0x80000000u;

inline std::string_view text(const char* block, int field) {
    if (field >= quint8(block[kUsed])) return {};
    if (block[0] & kWide) {
        quint32 entry[2];
        std::memcpy(entry, block + kTable + 8 * size_t(field), sizeof entry);
        if (entry[0] & kWideInline) return std::string_view(block + (entry[0] & ~kWideInline), entry[1]);
        const char* base;
        std::memcpy(&base, block + kBase, sizeof base);
        return std::string_view(base + entry[0], entry[1]);
    }
    const char* at = block + kTable + 3 * size_t(field);
    quint16 place;
    std::memcpy(&place, at, sizeof place);
    const size_t length = quint8(at[2]);
    if (place & kNarrowInline) return std::string_view(block + (place & ~kNarrowInline), length);
    const char* base;
    std::memcpy(&base, block + kBase, sizeof base);
    return std::string_view(base + place, length);
}
}  // namespace view

inline size_t lengthsAt(const char* block) {
    return (block[0] & kPooled) ? 1 + sizeof(RecordSlab*) : 1;
}

inline size_t headerSize(const char* block, int count) {
    return lengthsAt(block) + ((block[0] & kWide) ? 4 : 1) * size_t(count);
}

inline size_t lengthAt(const char* block, int field) {
    const char* lengths = block + lengthsAt(block);
    if (!(block[0] & kWide)) return quint8(lengths[field]);
    quint32 n;
    std::memcpy(&n, lengths + 4 * field, sizeof n);
    return n;
}

inline std::string_view text(const char* block, int count, int field) {
    if (!block) return {};
    if (block[0] & kView) return view::text(block, field);
    size_t at = headerSize(block, count);
    for (int i = 0; i < field; ++i) at += lengthAt(block, i);
    return std::string_view(block + at, lengthAt(block, field));
}

inline char* writeView(const std::string_view* texts, int count, RecordPool& pool, bool narrow,
                       const char* base, size_t inBlock) {
    while (count > 0 && texts[count - 1].empty()) --count;
    const size_t table = view::kTable + (narrow ? 3 : 8) * size_t(count);
    RecordSlab* slab = nullptr;
    char* block = static_cast<char*>(pool.take(table + inBlock, slab));
    if (!block) return nullptr;
    block[0] = char((narrow ? 0 : kWide) | kPooled | kView);
    std::memcpy(block + 1, &slab, sizeof slab);
    std::memcpy(block + view::kBase, &base, sizeof base);
    block[view::kUsed] = char(quint8(count));
    size_t out = table;
    for (int i = 0; i < count; ++i) {
        const std::string_view t = texts[i];
        quint32 place;
        if (!t.empty() && pool.inSource(t)) {
            place = quint32(t.data() - base);
        } else {
            place = quint32(out) | (narrow ? view::kNarrowInline : view::kWideInline);
            if (!t.empty()) std::memcpy(block + out, t.data(), t.size());
            out += t.size();
        }
        if (narrow) {
            const quint16 p = quint16(place);
            std::memcpy(block + view::kTable + 3 * size_t(i), &p, sizeof p);
            block[view::kTable + 3 * size_t(i) + 2] = char(quint8(t.size()));
        } else {
            const quint32 entry[2] = {place, quint32(t.size())};
            std::memcpy(block + view::kTable + 8 * size_t(i), entry, sizeof entry);
        }
    }
    return block;
}

// A view block from the pool when its source holds enough of the texts, else null.
inline char* makeView(const std::string_view* texts, int count, RecordPool& pool) {
    const char* base = nullptr;
    size_t inSource = 0, inBlock = 0, longest = 0;
    for (int i = 0; i < count; ++i) {
        const std::string_view t = texts[i];
        if (t.empty()) continue;
        longest = std::max(longest, t.size());
        if (pool.inSource(t)) {
            inSource += t.size();
            if (!base || t.data() < base) base = t.data();
        } else {
            inBlock += t.size();
        }
    }
    // With little shared a copy is smaller than the table of places.
    if (inSource < 3 * size_t(count)) return nullptr;
    size_t span = 0;
    for (int i = 0; i < count; ++i)
        if (!texts[i].empty() && pool.inSource(texts[i]))
            span = std::max(span, size_t(texts[i].data() - base));
    const bool narrow = longest < 256 && span < view::kNarrowInline &&
                        view::kTable + 3 * size_t(count) + inBlock < view::kNarrowInline;
    if (!narrow && (span >= view::kWideInline || inBlock >= view::kWideInline)) return nullptr;
    return writeView(texts, count, pool, narrow, base, inBlock);
}

// From the pool when one is given and the block fits in a slab, else from new[].
inline char* make(const std::string_view* texts, int count, RecordPool* pool = nullptr) {
    size_t total = 0;
    bool narrow = true;
    for (int i = 0; i < count; ++i) {
        total += texts[i].size();
        narrow = narrow && texts[i].size() < 256;
    }
    if (total == 0) return nullptr;
    if (pool && pool->hasSource())
        if (char* block = makeView(texts, count, *pool)) return block;
    const size_t lengths = (narrow ? 1 : 4) * size_t(count);
    RecordSlab* slab = nullptr;
    char* block = pool ? static_cast<char*>(pool->take(1 + sizeof slab + lengths + total, slab)) : nullptr;
    if (block) {
        block[0] = char((narrow ? 0 : kWide) | kPooled);
        std::memcpy(block + 1, &slab, sizeof slab);
    } else {
        block = new char[1 + lengths + total];
        block[0] = narrow ? 0 : kWide;
    }
    char* out = block + headerSize(block, count);
    char* lengthsOut = block + lengthsAt(block);
    for (int i = 0; i < count; ++i) {
        const std::string_view t = texts[i];
        if (narrow) {
            lengthsOut[i] = char(quint8(t.size()));
        } else {
            const quint32 n = quint32(t.size());
            std::memcpy(lengthsOut + 4 * i, &n, sizeof n);
        }
        if (!t.empty()) std::memcpy(out, t.data(), t.size());
        out += t.size();
    }
    return block;
}

// A copy of its own, never in a pool; the texts of a view block are copied into it.
inline char* copy(const char* block, int count) {
    if (!block) return nullptr;
    if (block[0] & kView) {
        std::string_view texts[64];
        for (int i = 0; i < count; ++i) texts[i] = view::text(block, i);
        char* c = make(texts, count);
        c[0] = char(c[0] | (block[0] & ~(kOwnBits - 1)));
        return c;
    }
    const size_t skip = lengthsAt(block) - 1;
    size_t size = headerSize(block, count) - skip;
    for (int i = 0; i < count; ++i) size += lengthAt(block, i);
    char* c = new char[size];
    c[0] = char(block[0] & ~kPooled);
    std::memcpy(c + 1, block + 1 + skip, size - 1);
    return c;
}

inline void release(char* block) {
    if (block && (block[0] & kPooled)) {
        RecordSlab* slab;
        std::memcpy(&slab, block + 1, sizeof slab);
        slab->release();
    } else {
        delete[] block;
    }
}

// Text decoded into buffer, which keeps its room between calls: a loop over many records then
// allocates once.
inline QStringView decode(QUtf8StringView v, QString& buffer) {
    const auto* bytes = reinterpret_cast<const uchar*>(v.data());
    const qsizetype n = v.size();
    for (qsizetype i = 0; i < n; ++i)
        if (bytes[i] >= 0x80) {
            buffer = QString::fromUtf8(v.data(), n);
            return buffer;
        }
    buffer.resize(n);
    char16_t* out = reinterpret_cast<char16_t*>(buffer.data());
    for (qsizetype i = 0; i < n; ++i) out[i] = bytes[i];
    return buffer;
}

}  // namespace orvane::utf8block
