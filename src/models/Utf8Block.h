#pragma once

// The one allocation that holds a record's texts as UTF-8: a format byte, the slab it lives in
// when it came from a RecordPool, the lengths of the texts (one byte each while every text is
// shorter than 256 bytes, else four), then the texts. Null when every text is empty. Shared by
// the catalogue's compact records.

#include <QString>
#include <QStringView>
#include <QUtf8StringView>
#include <QtGlobal>

#include "RecordPool.h"

#include <cstring>
#include <string_view>

namespace orvane::utf8block {

constexpr char kWide = 1;     // four bytes per length, else one
constexpr char kPooled = 2;   // a RecordSlab pointer follows the format byte
constexpr char kOwnBits = 4;  // this bit and those above are the record's own; copies keep them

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

inline size_t blockSize(const char* block, int count) {
    size_t total = headerSize(block, count);
    for (int i = 0; i < count; ++i) total += lengthAt(block, i);
    return total;
}

inline std::string_view text(const char* block, int count, int field) {
    if (!block) return {};
    size_t at = headerSize(block, count);
    for (int i = 0; i < field; ++i) at += lengthAt(block, i);
    return std::string_view(block + at, lengthAt(block, field));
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

// A copy of its own, never in a pool.
inline char* copy(const char* block, int count) {
    if (!block) return nullptr;
    const size_t skip = lengthsAt(block) - 1;
    const size_t size = blockSize(block, count) - skip;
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
