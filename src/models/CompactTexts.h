#pragma once

#include <QString>
#include <QStringView>
#include <QUtf8StringView>

#include <array>
#include <string_view>
#include <utility>

namespace orvane {

class RecordPool;

// The texts of a catalogue record, kept together as UTF-8 in one allocation (Utf8Block.h) and made
// QString when read: a catalogue holds hundreds of thousands of records, and a QString per text
// held 24 bytes plus a UTF-16 allocation. Record is the record class itself; it may read a field
// (utf8) or keep its texts (setTexts from UTF-8) its own way, the rest is the same for every kind.
// Texts are meant to be set once, all together: setting one alone rebuilds the allocation.
template <typename Record, int Count>
class CompactTexts {
public:
    using Utf8Texts = std::array<std::string_view, Count>;
    using Texts = std::array<QString, Count>;

    QString text(int field) const;
    // The stored bytes, valid until a text is set.
    QUtf8StringView utf8(int field) const;
    // The text decoded into buffer, which keeps its room between calls: a loop over many records
    // then allocates once. Valid until buffer changes.
    QStringView textView(int field, QString& buffer) const;
    // Compares without making a QString (list filters run this over every record).
    bool textIs(int field, QStringView value) const;
    void setText(int field, QStringView value);
    // pool: where the allocation comes from, for a whole catalogue made at once; null: its own.
    void setTexts(const Utf8Texts& utf8, RecordPool* pool = nullptr);
    void setTexts(const Texts& texts);

protected:
    CompactTexts() = default;
    CompactTexts(const CompactTexts& other);
    CompactTexts(CompactTexts&& other) noexcept : m_block(std::exchange(other.m_block, nullptr)) {}
    CompactTexts& operator=(const CompactTexts& other);
    CompactTexts& operator=(CompactTexts&& other) noexcept;
    ~CompactTexts();

    // The field's text as the block holds it.
    std::string_view stored(int field) const;
    const char* block() const { return m_block; }
    // Takes a block made for this record; the one before goes.
    void replaceBlock(char* block);

private:
    const Record& self() const { return static_cast<const Record&>(*this); }
    Record& self() { return static_cast<Record&>(*this); }

    char* m_block = nullptr;  // null when every text is empty
};

}  // namespace orvane
