/*
 * Declares the movie or series record. Its ten texts live in CompactTexts and are reached by Field
 * index through named getters and setters. Beside them sit the liked, watched and progress marks,
 * and an optional pair of season and episode lists kept behind a pointer that is allocated only
 * when first written.
 */
#pragma once

#include "CompactTexts.h"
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

// The texts of a movie or series record.
struct ContentFields {
    // FieldCount is not a field: it ends the enum and sizes the text store, so a new field must go
    // before it.
    enum Field { Id, CategoryId, Title, Icon, Rating, Extension, Added, M3uUrl, Trailer, Tmdb, FieldCount };
};

// A movie or a series. A catalogue holds hundreds of thousands of these, so the ten texts are
// compact (CompactTexts).
class ContentModel : public ContentFields, public CompactTexts<ContentModel, ContentFields::FieldCount> {
public:
    ContentModel() = default;
    // Copying is written out because the unique_ptr to the parts has no default copy; moving is
    // left to the defaults.
    ContentModel(const ContentModel& other);
    ContentModel(ContentModel&& other) noexcept = default;
    ContentModel& operator=(const ContentModel& other);
    ContentModel& operator=(ContentModel&& other) noexcept = default;
    ~ContentModel() = default;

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

    // M3U series only: present (possibly empty) once the playlist gave the series its parts.
    const std::optional<QList<SeasonPtr>>& seasons() const;
    const std::optional<QList<EpisodPtr>>& episods() const;
    // Replaces both lists and makes both present, even when empty.
    void setParts(QList<SeasonPtr> seasons, QList<EpisodPtr> episods);
    void addSeason(SeasonPtr season);
    void addEpisod(EpisodPtr episod);

    // Marks filled from the viewing lists when the record is built; progress stays 0.0 for series.
    bool liked = false;
    bool watched = false;
    double progress = 0.0;

    static std::shared_ptr<ContentModel> fromJson(const JsonMap& map);

private:
    // Each list is optional on its own, so an absent list stays distinct from an empty one.
    struct Parts {
        std::optional<QList<SeasonPtr>> seasons;
        std::optional<QList<EpisodPtr>> episods;
    };
    // Allocates the parts on first call; only the setters use it, so reading never allocates.
    Parts& parts();

    // Null for any record that was never given parts, which costs the common record one pointer.
    std::unique_ptr<Parts> m_parts;
};
using ContentPtr = std::shared_ptr<ContentModel>;

}  // namespace orvane
