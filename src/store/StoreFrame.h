#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace orvane::store {

// One record of the log: [u32 length][key][value][u32 crc32], little-endian.
// Keys are kept in their on-disk form ("key field": type byte and key bytes) so that
// integer keys written by other tools survive untouched.
class StoreFrame {
public:
    static constexpr quint8 kIntKey = 0;
    static constexpr quint8 kTextKey = 1;
    static constexpr quint8 kTextValue = 4;
    static constexpr int kMaxTextKeyBytes = 255;

    // Empty when the key is longer than 255 UTF-8 bytes.
    static QByteArray textKeyField(const QString& key);
    static QByteArray intKeyField(quint32 key);
    // "123" for integer keys, the text for text keys.
    static QString keyFieldToString(const QByteArray& field);

    static quint32 crc32(const char* data, qsizetype size);
    // Continues a checksum over more bytes.
    static quint32 crc32(quint32 crc, const char* data, qsizetype size);

    // Writes one frame at out, encoding the value as UTF-8 on the way; a null value makes a
    // deletion frame. out must hold maxFrameSize(). Returns the end of the frame.
    static char* write(char* out, const QByteArray& keyField, const QString* value);
    static qsizetype maxFrameSize(const QByteArray& keyField, const QString* value);
    static qsizetype frameSize(const QByteArray& keyField, qsizetype valueUtf8Size, bool deletion);

    // A frame around UTF-8 bytes that stay where they are: the head (length, key, value tag and
    // count) goes before them and the checksum after, so a large value is never copied.
    static qsizetype headSize(const QByteArray& keyField) { return 4 + keyField.size() + 5; }
    static char* writeHead(char* out, const QByteArray& keyField, qsizetype valueUtf8Size);
    // The checksum of a frame written by writeHead, over the head and the value.
    static quint32 frameCrc(const char* head, qsizetype headSize, const char* value, qsizetype valueSize);

    struct Parsed {
        quint32 length = 0;
        QByteArray keyField;
        qsizetype valueOffset = 0;  // from the frame start
        qsizetype valueSize = 0;    // 0: deletion frame
        bool checked = true;        // false: the checksum is still to be checked
    };
    // Parses the frame at data; nothing when it is not a complete, intact frame. A text-value
    // frame longer than checkAbove is taken on its length, key and value count alone: its checksum
    // is left to whoever reads the value (checked stays false), so opening a store never reads the
    // megabytes of a value that may not be asked for.
    static std::optional<Parsed> parse(const char* data, qsizetype remaining, qsizetype checkAbove = -1);

    // Text of a value in the text layout; nothing for other layouts.
    static std::optional<QString> decodeTextValue(const char* value, qsizetype size);
    // The UTF-8 bytes of a text value, undecoded, with room for spare more bytes past the end.
    static std::optional<QByteArray> textValueBytes(const char* value, qsizetype size, qsizetype spare = 0);
};

}  // namespace orvane::store
