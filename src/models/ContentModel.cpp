#include "ContentModel.h"

#include <QAnyStringView>
#include <QByteArray>

#include <cstring>
#include <utility>

namespace orvane {

namespace {

constexpr char kNarrow = 0;  // one byte per length
constexpr char kWide = 1;    // four bytes per length

size_t headerSize(const char* block) {
    return 1 + (block[0] == kNarrow ? 1 : 4) * size_t(ContentModel::FieldCount);
}

size_t lengthAt(const char* block, int field) {
    if (block[0] == kNarrow) return quint8(block[1 + field]);
    quint32 n;
    std::memcpy(&n, block + 1 + 4 * field, sizeof n);
    return n;
}

size_t blockSize(const char* block) {
    size_t total = headerSize(block);
    for (int i = 0; i < ContentModel::FieldCount; ++i) total += lengthAt(block, i);
    return total;
}

char* makeBlock(const ContentModel::Utf8Texts& texts) {
    size_t total = 0;
    bool narrow = true;
    for (std::string_view t : texts) {
        total += t.size();
        narrow = narrow && t.size() < 256;
    }
    if (total == 0) return nullptr;
    const size_t header = 1 + (narrow ? 1 : 4) * size_t(ContentModel::FieldCount);
    char* block = new char[header + total];
    block[0] = narrow ? kNarrow : kWide;
    char* out = block + header;
    for (int i = 0; i < ContentModel::FieldCount; ++i) {
        const std::string_view t = texts[size_t(i)];
        if (narrow) {
            block[1 + i] = char(quint8(t.size()));
        } else {
            const quint32 n = quint32(t.size());
            std::memcpy(block + 1 + 4 * i, &n, sizeof n);
        }
        if (!t.empty()) std::memcpy(out, t.data(), t.size());
        out += t.size();
    }
    return block;
}

char* copyBlock(const char* block) {
    if (!block) return nullptr;
    const size_t size = blockSize(block);
    char* copy = new char[size];
    std::memcpy(copy, block, size);
    return copy;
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
    delete[] m_block;
    m_block = std::exchange(other.m_block, nullptr);
    m_parts = std::move(other.m_parts);
    liked = other.liked;
    watched = other.watched;
    progress = other.progress;
    return *this;
}

ContentModel::~ContentModel() {
    delete[] m_block;
}

QUtf8StringView ContentModel::utf8(Field f) const {
    if (!m_block) return {};
    size_t at = headerSize(m_block);
    for (int i = 0; i < f; ++i) at += lengthAt(m_block, i);
    return QUtf8StringView(m_block + at, qsizetype(lengthAt(m_block, f)));
}

QString ContentModel::text(Field f) const {
    const QUtf8StringView v = utf8(f);
    return v.isEmpty() ? QString() : QString::fromUtf8(v.data(), v.size());
}

QStringView ContentModel::textView(Field f, QString& buffer) const {
    const QUtf8StringView v = utf8(f);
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
    delete[] m_block;
    m_block = block;
}

void ContentModel::setTexts(const Utf8Texts& utf8) {
    char* block = makeBlock(utf8);
    delete[] m_block;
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
