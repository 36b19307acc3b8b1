/*
 * Implements compact text storage for the three record kinds instantiated at the end. Every read
 * goes through the record's own utf8 via self(). A record that derives a field, as ChannelModel
 * does, is therefore served the same way by text, textView, textIs and setText. Every write ends
 * in the record's setTexts from UTF-8, which builds a block with utf8block::make and passes it to
 * replaceBlock. The block is owned: copies duplicate it, moves take it and leave null behind, and
 * the destructor releases it.
 */
#include "CompactTexts.h"

#include "ChannelModel.h"
#include "ContentModel.h"
#include "EpisodModel.h"
#include "Utf8Block.h"

#include <QAnyStringView>
#include <QByteArray>

namespace orvane {

namespace {
std::string_view bytesOf(QUtf8StringView v) {
    return std::string_view(v.data(), size_t(v.size()));
}
}  // namespace

template <typename Record, int Count>
CompactTexts<Record, Count>::CompactTexts(const CompactTexts& other)
    : m_block(utf8block::copy(other.m_block, Count)) {}

template <typename Record, int Count>
CompactTexts<Record, Count>& CompactTexts<Record, Count>::operator=(const CompactTexts& other) {
    if (this != &other) replaceBlock(utf8block::copy(other.m_block, Count));
    return *this;
}

template <typename Record, int Count>
CompactTexts<Record, Count>& CompactTexts<Record, Count>::operator=(CompactTexts&& other) noexcept {
    // The source is left with a null block, the all-empty state, so it no longer owns the block
    // taken here.
    if (this != &other) replaceBlock(std::exchange(other.m_block, nullptr));
    return *this;
}

template <typename Record, int Count>
CompactTexts<Record, Count>::~CompactTexts() {
    utf8block::release(m_block);
}

template <typename Record, int Count>
std::string_view CompactTexts<Record, Count>::stored(int field) const {
    return utf8block::text(m_block, Count, field);
}

template <typename Record, int Count>
void CompactTexts<Record, Count>::replaceBlock(char* block) {
    utf8block::release(m_block);
    m_block = block;
}

template <typename Record, int Count>
QUtf8StringView CompactTexts<Record, Count>::utf8(int field) const {
    const std::string_view t = stored(field);
    return QUtf8StringView(t.data(), qsizetype(t.size()));
}

template <typename Record, int Count>
QString CompactTexts<Record, Count>::text(int field) const {
    // An empty view gives a null QString rather than an allocated empty one.
    const QUtf8StringView v = self().utf8(typename Record::Field(field));
    return v.isEmpty() ? QString() : QString::fromUtf8(v.data(), v.size());
}

template <typename Record, int Count>
QStringView CompactTexts<Record, Count>::textView(int field, QString& buffer) const {
    return utf8block::decode(self().utf8(typename Record::Field(field)), buffer);
}

template <typename Record, int Count>
bool CompactTexts<Record, Count>::textIs(int field, QStringView value) const {
    // Compares the UTF-8 bytes with the UTF-16 value directly, with no allocation per record.
    return QAnyStringView::equal(self().utf8(typename Record::Field(field)), value);
}

template <typename Record, int Count>
void CompactTexts<Record, Count>::setText(int field, QStringView value) {
    const QByteArray bytes = value.toUtf8();
    Utf8Texts texts;
    // Every field is gathered through the record's utf8, derived ones included, so the rebuilt
    // block keeps each text as it is read.
    for (int i = 0; i < Count; ++i) texts[size_t(i)] = bytesOf(self().utf8(typename Record::Field(i)));
    texts[size_t(field)] = std::string_view(bytes.constData(), size_t(bytes.size()));
    self().setTexts(texts);  // the views into the old allocation are read before it goes
}

template <typename Record, int Count>
void CompactTexts<Record, Count>::setTexts(const Utf8Texts& utf8, RecordPool* pool) {
    replaceBlock(utf8block::make(utf8.data(), Count, pool));
}

template <typename Record, int Count>
void CompactTexts<Record, Count>::setTexts(const Texts& texts) {
    std::array<QByteArray, Count> bytes;
    Utf8Texts views;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // The byte arrays stay alive in this frame until setTexts returns, because the views point
        // into them.
        bytes[i] = texts[i].toUtf8();
        views[i] = std::string_view(bytes[i].constData(), size_t(bytes[i].size()));
    }
    // Calls the record's version, so texts set as QStrings get ChannelModel's compaction too.
    self().setTexts(views);
}

// The template's members are defined only in this file, so each record kind needs an explicit
// instantiation here.
template class CompactTexts<ChannelModel, ChannelFields::FieldCount>;
template class CompactTexts<ContentModel, ContentFields::FieldCount>;
template class CompactTexts<EpisodModel, EpisodFields::FieldCount>;

}  // namespace orvane
