/*
 * Writes and reads the log's frames, each laid out as a little-endian length, a key field, an
 * optional tagged value and a trailing zlib CRC-32 over everything before it. Key fields are built
 * once and copied into frames as they are. write encodes a whole frame into a buffer sized by
 * maxFrameSize, while writeHead and frameCrc frame UTF-8 bytes that stay where they are. parse
 * checks a frame's bounds, key and checksum, and can put off the checksum of a long text frame
 * until its value is read. textValueBytes and decodeTextValue then take the value apart.
 */
#include "StoreFrame.h"

#include "shared/utils/HugePages.h"

#include <QStringEncoder>
#include <QtEndian>

#include <cstring>

#include <zlib.h>

namespace orvane::store {

namespace {
// Every integer in a frame is little-endian whatever the host order, so logs move between machines
// unchanged.
void appendU32(QByteArray& out, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}
}  // namespace

// The layout is type byte, one length byte, then the UTF-8 bytes. The single length byte is why
// keys stop at 255 bytes, and the empty result tells callers the key cannot be stored. Example:
// "ab" gives 4 bytes (1, 2, 'a', 'b').
QByteArray StoreFrame::textKeyField(const QString& key) {
    const QByteArray utf8 = key.toUtf8();
    if (utf8.size() > kMaxTextKeyBytes) return {};
    QByteArray f;
    f.reserve(2 + utf8.size());
    f.append(char(kTextKey));
    f.append(char(quint8(utf8.size())));
    f.append(utf8);
    return f;
}

// Always 5 bytes: the type byte and the u32 key.
QByteArray StoreFrame::intKeyField(quint32 key) {
    QByteArray f;
    f.append(char(kIntKey));
    appendU32(f, key);
    return f;
}

// Only a 5-byte field with the integer tag reads as a number. Anything else is read as text past
// its 2-byte head.
QString StoreFrame::keyFieldToString(const QByteArray& field) {
    if (field.isEmpty()) return {};
    if (quint8(field[0]) == kIntKey && field.size() == 5)
        return QString::number(qFromLittleEndian<quint32>(field.constData() + 1));
    return QString::fromUtf8(field.constData() + 2, field.size() - 2);
}

// Starts from zlib's initial value, so a checksum taken in one go equals one continued piece by
// piece.
quint32 StoreFrame::crc32(const char* data, qsizetype size) {
    return crc32(quint32(::crc32_z(0L, Z_NULL, 0)), data, size);
}

// An empty or negative size leaves the running value as it was.
quint32 StoreFrame::crc32(quint32 running, const char* data, qsizetype size) {
    if (size <= 0) return running;
    return quint32(::crc32_z(running, reinterpret_cast<const Bytef*>(data), size_t(size)));
}

// Length (4), key field, then for a value its tag (1), count (4) and bytes, then the CRC (4).
// Example: a 4-byte key field and a 2-byte value give 4+4+5+2+4 = 19, and a deletion with that key
// gives 12.
qsizetype StoreFrame::frameSize(const QByteArray& keyField, qsizetype valueUtf8Size, bool deletion) {
    return 4 + keyField.size() + (deletion ? 0 : 5 + valueUtf8Size) + 4;
}

// Each UTF-16 unit yields at most 3 UTF-8 bytes, and a surrogate pair (2 units) yields 4, so
// size()*3 always suffices. Example: "é" reserves 3 and uses 2.
qsizetype StoreFrame::maxFrameSize(const QByteArray& keyField, const QString* value) {
    return frameSize(keyField, value ? value->size() * 3 : 0, value == nullptr);
}

// The length and value count are filled in after encoding, since the real UTF-8 size is only known
// then.
char* StoreFrame::write(char* out, const QByteArray& keyField, const QString* value) {
    char* start = out;
    out += 4;
    std::memcpy(out, keyField.constData(), size_t(keyField.size()));
    out += keyField.size();
    if (value) {
        *out++ = char(kTextValue);
        char* count = out;
        out += 4;
        QStringEncoder utf8(QStringEncoder::Utf8);
        char* end = utf8.appendToBuffer(out, *value);
        qToLittleEndian(quint32(end - out), count);
        out = end;
    }
    // The stored length counts the trailing checksum too. The CRC covers the length field through
    // the value.
    qToLittleEndian(quint32(out - start + 4), start);
    qToLittleEndian(crc32(start, out - start), out);
    return out + 4;
}

// Here the value size is known in advance, so the length goes in first. The checksum is left to
// frameCrc over the head and the separate value bytes.
char* StoreFrame::writeHead(char* out, const QByteArray& keyField, qsizetype valueUtf8Size) {
    qToLittleEndian(quint32(frameSize(keyField, valueUtf8Size, false)), out);
    out += 4;
    std::memcpy(out, keyField.constData(), size_t(keyField.size()));
    out += keyField.size();
    *out++ = char(kTextValue);
    qToLittleEndian(quint32(valueUtf8Size), out);
    return out + 4;
}

quint32 StoreFrame::frameCrc(const char* head, qsizetype headSize, const char* value, qsizetype valueSize) {
    return crc32(crc32(head, headSize), value, valueSize);
}

// A negative checkAbove checks every frame's checksum.
std::optional<StoreFrame::Parsed> StoreFrame::parse(const char* data, qsizetype remaining,
                                                    qsizetype checkAbove) {
    if (remaining < 4) return std::nullopt;
    const quint32 length = qFromLittleEndian<quint32>(data);
    // Under 8 bytes cannot hold length and CRC. A length past the remaining bytes is a torn tail.
    if (length < 8 || qsizetype(length) > remaining) return std::nullopt;
    const bool deferred = checkAbove >= 0 && qsizetype(length) > checkAbove;
    if (!deferred && crc32(data, length - 4) != qFromLittleEndian<quint32>(data + length - 4))
        return std::nullopt;

    // A frame with a good checksum but a key that does not fit is still unusable.
    const qsizetype end = length - 4;
    qsizetype pos = 4;
    // The key must start before the checksum.
    if (pos >= end) return std::nullopt;
    Parsed p;
    p.length = length;
    const quint8 type = quint8(data[pos]);
    if (type == kIntKey) {
        if (pos + 5 > end) return std::nullopt;
        p.keyField = QByteArray(data + pos, 5);
        pos += 5;
    } else if (type == kTextKey) {
        if (pos + 2 > end) return std::nullopt;
        const qsizetype n = quint8(data[pos + 1]);
        if (pos + 2 + n > end) return std::nullopt;
        p.keyField = QByteArray(data + pos, 2 + n);
        pos += 2 + n;
    } else {
        return std::nullopt;
    }
    // For a deletion frame the value runs from here to the CRC and is empty.
    p.valueOffset = pos;
    p.valueSize = end - pos;
    // A text frame that fails the shape test is checked right away, so only well-formed long
    // frames leave checked false.
    if (deferred) {
        // Unchecked, the frame must at least be a text value whose count fills it exactly: a
        // damaged length rarely agrees with it, so such a frame goes the way of a bad checksum.
        if (p.valueSize < 5 || quint8(data[pos]) != kTextValue ||
            qFromLittleEndian<quint32>(data + pos + 1) != quint64(p.valueSize - 5)) {
            if (crc32(data, length - 4) != qFromLittleEndian<quint32>(data + length - 4)) return std::nullopt;
        } else {
            p.checked = false;
        }
    }
    return p;
}

std::optional<QString> StoreFrame::decodeTextValue(const char* value, qsizetype size) {
    const auto bytes = textValueBytes(value, size);
    if (!bytes) return std::nullopt;
    return QString::fromUtf8(*bytes);
}

// The count must fill the value exactly, or the layout is not accepted.
std::optional<QByteArray> StoreFrame::textValueBytes(const char* value, qsizetype size, qsizetype spare) {
    if (size < 5 || quint8(value[0]) != kTextValue) return std::nullopt;
    const quint32 count = qFromLittleEndian<quint32>(value + 1);
    if (qsizetype(count) != size - 5) return std::nullopt;
    // With no spare, a plain copy is enough. Otherwise capacity for spare more bytes is reserved,
    // so a caller appending that much does not reallocate.
    if (spare <= 0) return QByteArray(value + 5, count);
    QByteArray out;
    out.reserve(qsizetype(count) + spare);
    adviseHugePages(out.constData(), size_t(count));
    out.append(value + 5, qsizetype(count));
    return out;
}

}  // namespace orvane::store
