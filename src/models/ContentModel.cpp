#include "ContentModel.h"

#include "Utf8Block.h"

#include <QAnyStringView>
#include <QByteArray>

#include <cstring>
#include <utility>

namespace orvane {

namespace {

constexpr int kContentFields = ContentModel::FieldCount;

char* makeBlock(const ContentModel::Utf8Texts& texts, RecordPool* pool = nullptr) {
    return utf8block::make(texts.data(), kContentFields, pool);
}

char* copyBlock(const char* block) {
    return utf8block::copy(block, kContentFields);
}

}  // namespace

ContentModel::ContentModel(const ContentModel& other)
    : liked(other.liked),
      watched(other.watched),
      progress(other.progress),
      m_block(copyBlock(other.m_block)),
      m_parts(other.m_parts ? std::make_unique<Parts>(*other.m_parts) : nullptr) {}

ContentModel::ContentModel(ContentModel&& other) noexcept
    : liked(other.liked),
      watched(other.watched),
      progress(other.progress),
      m_block(std::exchange(other.m_block, nullptr)),
      m_parts(std::move(other.m_parts)) {}

ContentModel& ContentModel::operator=(const ContentModel& other) {
    if (this != &other) *this = ContentModel(other);
    return *this;
}

ContentModel& ContentModel::operator=(ContentModel&& other) noexcept {
    if (this == &other) return *this;
    utf8block::release(m_block);
    m_block = std::exchange(other.m_block, nullptr);
    m_parts = std::move(other.m_parts);
    liked = other.liked;
    watched = other.watched;
    progress = other.progress;
    return *this;
}

ContentModel::~ContentModel() {
    utf8block::release(m_block);
}

QUtf8StringView ContentModel::utf8(Field f) const {
    const std::string_view t = utf8block::text(m_block, kContentFields, f);
    return QUtf8StringView(t.data(), qsizetype(t.size()));
}

QString ContentModel::text(Field f) const {
    const QUtf8StringView v = utf8(f);
    return v.isEmpty() ? QString() : QString::fromUtf8(v.data(), v.size());
}

QStringView ContentModel::textView(Field f, QString& buffer) const {
    return utf8block::decode(utf8(f), buffer);
}

bool ContentModel::textIs(Field f, QStringView value) const {
    return QAnyStringView::equal(utf8(f), value);
}

void ContentModel::setText(Field f, QStringView value) {
    const QByteArray bytes = value.toUtf8();
    Utf8Texts texts;
    for (int i = 0; i < FieldCount; ++i) {
        const QUtf8StringView v = utf8(Field(i));
        texts[size_t(i)] = std::string_view(v.data(), size_t(v.size()));
    }
    texts[size_t(f)] = std::string_view(bytes.constData(), size_t(bytes.size()));
    char* block = makeBlock(texts);
    utf8block::release(m_block);
    m_block = block;
}

void ContentModel::setTexts(const Utf8Texts& utf8, RecordPool* pool) {
    char* block = makeBlock(utf8, pool);
    utf8block::release(m_block);
    m_block = block;
}

void ContentModel::setTexts(const Texts& texts) {
    std::array<QByteArray, FieldCount> bytes;
    Utf8Texts views;
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = texts[i].toUtf8();
        views[i] = std::string_view(bytes[i].constData(), size_t(bytes[i].size()));
    }
    setTexts(views);
}

const std::optional<QList<SeasonPtr>>& ContentModel::seasons() const {
    static const std::optional<QList<SeasonPtr>> none;
    return m_parts ? m_parts->seasons : none;
}

const std::optional<QList<EpisodPtr>>& ContentModel::episods() const {
    static const std::optional<QList<EpisodPtr>> none;
    return m_parts ? m_parts->episods : none;
}

ContentModel::Parts& ContentModel::parts() {
    if (!m_parts) m_parts = std::make_unique<Parts>();
    return *m_parts;
}

void ContentModel::setParts(QList<SeasonPtr> seasons, QList<EpisodPtr> episods) {
    parts().seasons = std::move(seasons);
    parts().episods = std::move(episods);
}

void ContentModel::addSeason(SeasonPtr season) {
    Parts& p = parts();
    if (!p.seasons) p.seasons.emplace();
    p.seasons->append(std::move(season));
}

void ContentModel::addEpisod(EpisodPtr episod) {
    Parts& p = parts();
    if (!p.episods) p.episods.emplace();
    p.episods->append(std::move(episod));
}

}  // namespace orvane
