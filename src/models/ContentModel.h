#pragma once

#include "EpisodModel.h"
#include "JsonMap.h"
#include "SeasonModel.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <QUtf8StringView>

#include <array>
#include <memory>
#include <optional>
#include <string_view>

namespace orvane {

class RecordPool;

// A movie or a series. A catalogue holds hundreds of thousands of these, so the ten texts live
// together as UTF-8 in one allocation and become QString when read (one QString each held 24
// bytes plus a UTF-16 allocation). Texts are meant to be set once, all together: setting one
// alone rebuilds the allocation.
class ContentModel {
public:
    enum Field { Id, CategoryId, Title, Icon, Rating, Extension, Added, M3uUrl, Trailer, Tmdb, FieldCount };
    using Utf8Texts = std::array<std::string_view, FieldCount>;
    using Texts = std::array<QString, FieldCount>;

    ContentModel() = default;
    ContentModel(const ContentModel& other);
    ContentModel(ContentModel&& other) noexcept;
    ContentModel& operator=(const ContentModel& other);
    ContentModel& operator=(ContentModel&& other) noexcept;
    ~ContentModel();

    QString id() const { return text(Id); }
    QString categoryId() const { return text(CategoryId); }
    QString title() const { return text(Title); }
    QString icon() const { return text(Icon); }
    QString rating() const { return text(Rating); }
    QString extension() const { return text(Extension); }
    QString added() const { return text(Added); }
    QString m3uUrl() const { return text(M3uUrl); }
    QString trailer() const { return text(Trailer); }
    QString tmdb() const { return text(Tmdb); }

    void setId(const QString& v) { setText(Id, v); }
    void setCategoryId(const QString& v) { setText(CategoryId, v); }
    void setTitle(const QString& v) { setText(Title, v); }
    void setIcon(const QString& v) { setText(Icon, v); }
    void setRating(const QString& v) { setText(Rating, v); }
    void setExtension(const QString& v) { setText(Extension, v); }
    void setAdded(const QString& v) { setText(Added, v); }
    void setM3uUrl(const QString& v) { setText(M3uUrl, v); }
    void setTrailer(const QString& v) { setText(Trailer, v); }
    void setTmdb(const QString& v) { setText(Tmdb, v); }

    QString text(Field f) const;
    // The stored bytes, valid until a text is set.
    QUtf8StringView utf8(Field f) const;
    // The text decoded into buffer, which keeps its room between calls: a loop over many records
    // then allocates once. Valid until buffer changes.
    QStringView textView(Field f, QString& buffer) const;
    // Compares without making a QString (list filters run this over every record).
    bool textIs(Field f, QStringView value) const;
    void setText(Field f, QStringView value);
    // pool: where the allocation comes from, for a whole catalogue made at once; null: its own.
    void setTexts(const Utf8Texts& utf8, RecordPool* pool = nullptr);
    void setTexts(const Texts& texts);

    // M3U series only: present (possibly empty) once the playlist gave the series its parts.
    const std::optional<QList<SeasonPtr>>& seasons() const;
    const std::optional<QList<EpisodPtr>>& episods() const;
    void setParts(QList<SeasonPtr> seasons, QList<EpisodPtr> episods);
    void addSeason(SeasonPtr season);
    void addEpisod(EpisodPtr episod);

    bool liked = false;
    bool watched = false;
    double progress = 0.0;

    static std::shared_ptr<ContentModel> fromJson(const JsonMap& map);

private:
    struct Parts {
        std::optional<QList<SeasonPtr>> seasons;
        std::optional<QList<EpisodPtr>> episods;
    };
    Parts& parts();

    // A format byte, the lengths of the texts (one byte each while every text is shorter than
    // 256 bytes, else four), then the texts; null when every text is empty.
    char* m_block = nullptr;
    std::unique_ptr<Parts> m_parts;
};
using ContentPtr = std::shared_ptr<ContentModel>;

}  // namespace orvane
