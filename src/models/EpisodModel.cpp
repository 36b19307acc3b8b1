/*
 * Keeps an episode's nine texts in one UTF-8 block held by m_block and handled through utf8block's
 * make, copy, release and text. A copy builds a new block, a move takes the pointer and leaves the
 * source null, and the destructor releases it. Every change goes through setTexts, which makes the
 * new block before releasing the old one.
 */
#include "EpisodModel.h"

#include "Utf8Block.h"

#include <QAnyStringView>
#include <QByteArray>

#include <utility>

namespace orvane {

namespace {
constexpr int kEpisodFields = EpisodModel::FieldCount;
}  // namespace

EpisodModel::EpisodModel(const EpisodModel& other)
    : liked(other.liked),
      watched(other.watched),
      progress(other.progress),
      m_block(utf8block::copy(other.m_block, kEpisodFields)) {}

EpisodModel::EpisodModel(EpisodModel&& other) noexcept
    : liked(other.liked),
      watched(other.watched),
      progress(other.progress),
      m_block(std::exchange(other.m_block, nullptr)) {}

EpisodModel& EpisodModel::operator=(const EpisodModel& other) {
    // Copies first and then move-assigns, so a failed copy leaves this record as it was.
    if (this != &other) *this = EpisodModel(other);
    return *this;
}

EpisodModel& EpisodModel::operator=(EpisodModel&& other) noexcept {
    if (this == &other) return *this;
    // The self check above keeps a self-move from releasing the block it would then keep.
    utf8block::release(m_block);
    m_block = std::exchange(other.m_block, nullptr);
    liked = other.liked;
    watched = other.watched;
    progress = other.progress;
    return *this;
}

EpisodModel::~EpisodModel() {
    utf8block::release(m_block);
}

QUtf8StringView EpisodModel::utf8(Field f) const {
    const std::string_view t = utf8block::text(m_block, kEpisodFields, f);
    return QUtf8StringView(t.data(), qsizetype(t.size()));
}

QString EpisodModel::text(Field f) const {
    const QUtf8StringView v = utf8(f);
    // An empty field gives a null QString rather than a converted empty one.
    return v.isEmpty() ? QString() : QString::fromUtf8(v.data(), v.size());
}

bool EpisodModel::textIs(Field f, QStringView value) const {
    // Compares the stored UTF-8 with the UTF-16 value directly, without converting either.
    return QAnyStringView::equal(utf8(f), value);
}

void EpisodModel::setText(Field f, QStringView value) {
    // bytes must outlive setTexts because the changed field's view points into it.
    const QByteArray bytes = value.toUtf8();
    Utf8Texts texts;
    for (int i = 0; i < FieldCount; ++i) {
        const QUtf8StringView v = utf8(Field(i));
        texts[size_t(i)] = std::string_view(v.data(), size_t(v.size()));
    }
    texts[size_t(f)] = std::string_view(bytes.constData(), size_t(bytes.size()));
    setTexts(texts);  // the views into the old allocation are read before it goes
}

void EpisodModel::setTexts(const Utf8Texts& utf8, RecordPool* pool) {
    // Making the block before releasing the old one keeps the caller's views, which may point into
    // m_block, readable during the copy.
    char* block = utf8block::make(utf8.data(), kEpisodFields, pool);
    utf8block::release(m_block);
    m_block = block;
}

void EpisodModel::setTexts(const Texts& texts) {
    std::array<QByteArray, FieldCount> bytes;
    Utf8Texts views;
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = texts[i].toUtf8();
        views[i] = std::string_view(bytes[i].constData(), size_t(bytes[i].size()));
    }
    setTexts(views);
}

}  // namespace orvane
