// fromJson of every catalogue record.
#include "CastModel.h"
#include "CategoryModel.h"
#include "ChannelModel.h"
#include "ContentModel.h"

namespace orvane {

namespace {
// The fallback passed to nonEmptyText for every name and title.
const QString kUnknown = QStringLiteral("Unknown");
}

std::shared_ptr<ProgramModel> ProgramModel::fromJson(const JsonMap& m) {
    auto p = std::make_shared<ProgramModel>();
    // Ids are read with valueText and no fallback, unlike optional fields such as category_id,
    // which pass one.
    p->id = valueText(m.get("id"));
    p->title = nonEmptyText(m.get("title"), kUnknown);
    p->start = valueText(m.get("start_timestamp"));
    p->stop = valueText(m.get("stop_timestamp"));
    const JVal description = m.get("description");
    // Unlike the other fields, a description that is not a JSON string makes the whole entry fail
    // with RecordError instead of taking a default.
    if (!description.isString()) throw RecordError("description required");
    p->description = qstr(description.str);
    // has_archive counts only when its text is "1", with "0" as the fallback.
    p->hasArchive = valueText(m.get("has_archive"), QStringLiteral("0")) == QLatin1String("1");
    return p;
}

std::shared_ptr<ChannelModel> ChannelModel::fromJson(const JsonMap& m) {
    auto c = std::make_shared<ChannelModel>();
    ChannelModel::Texts t;
    t[ChannelModel::Id] = valueText(m.get("stream_id"));
    // Every '=' is removed after the fallback is applied, so a name made only of '=' ends up empty
    // rather than "Unknown".
    t[ChannelModel::Title] = nonEmptyText(m.get("name"), kUnknown).remove(QLatin1Char('='));
    t[ChannelModel::Icon] = textField(m.get("stream_icon"), QString());
    t[ChannelModel::Extension] = textField(m.get("container_extension"), QStringLiteral("ts"));
    const JVal archive = m.get("tv_archive");
    // Only a JSON number equal to 1 sets the flag; a value that isNumber() rejects leaves it
    // false.
    c->tvArchived = archive.isNumber() && archive.number() == 1;
    t[ChannelModel::CategoryId] = valueText(m.get("category_id"), QString());
    t[ChannelModel::M3uUrl] = textField(m.get("m3u_url"), QString());
    c->setTexts(t);
    textField(m.get("stream_type"), QString());  // read, not kept; must be text
    // liked and watched fall back to false when absent.
    c->liked = boolField(m.get("liked"), false);
    c->watched = boolField(m.get("watched"), false);
    return c;
}

std::shared_ptr<ContentModel> ContentModel::fromJson(const JsonMap& m) {
    auto c = std::make_shared<ContentModel>();
    Texts t;
    t[Id] = valueText(m.get("id"));
    t[CategoryId] = valueText(m.get("category_id"), QString());
    t[Title] = nonEmptyText(m.get("title"), kUnknown);
    t[Icon] = textField(m.get("icon"), QString());
    t[Rating] = textField(m.get("rating"), QStringLiteral("0.0"));
    t[Extension] = textField(m.get("extension"), QString());
    const QString added = valueText(m.get("added"), QString());
    // An added value that is missing or empty becomes "0", so every content carries an added text.
    t[Added] = added.isEmpty() ? QStringLiteral("0") : added;
    t[M3uUrl] = textField(m.get("m3u_url"), QString());
    t[Trailer] = textField(m.get("trailer"), QString());
    t[Tmdb] = valueText(m.get("tmdb"), QString());
    c->setTexts(t);
    c->liked = boolField(m.get("liked"), false);
    c->watched = boolField(m.get("watched"), false);
    c->progress = realField(m.get("progress"), 0.0);
    return c;
}

std::shared_ptr<CategoryModel> CategoryModel::fromJson(const JsonMap& m) {
    return make(valueText(m.get("id")), nonEmptyText(m.get("title"), kUnknown));
}

std::shared_ptr<SeasonModel> SeasonModel::fromJson(const JsonMap& m) {
    auto s = std::make_shared<SeasonModel>();
    s->title = nonEmptyText(m.get("name"), kUnknown);
    s->cover = textField(m.get("cover"), QString());
    s->seasonNumber = valueText(m.get("season_number"));
    return s;
}

std::shared_ptr<EpisodModel> EpisodModel::fromJson(const JsonMap& m) {
    auto e = std::make_shared<EpisodModel>();
    EpisodModel::Texts t;
    t[EpisodModel::Id] = valueText(m.get("id"));
    t[EpisodModel::SeriesId] = valueText(m.get("series_id"));
    t[EpisodModel::Title] = nonEmptyText(m.get("title"), kUnknown);
    t[EpisodModel::Icon] = textField(m.get("movie_image"), QString());
    // Defaults differ from channels: an episode without a season is season "1", and its container
    // defaults to "mp4" where a channel's defaults to "ts".
    t[EpisodModel::Season] = valueText(m.get("season"), QStringLiteral("1"));
    t[EpisodModel::Extension] = textField(m.get("container_extension"), QStringLiteral("mp4"));
    t[EpisodModel::Duration] = textField(m.get("duration"), QStringLiteral("0"));
    t[EpisodModel::Overview] = textField(m.get("overview"), QString());
    t[EpisodModel::M3uUrl] = textField(m.get("m3u_url"), QString());
    e->setTexts(t);
    e->liked = boolField(m.get("liked"), false);
    e->watched = boolField(m.get("watched"), false);
    e->progress = realField(m.get("progress"), 0.0);
    return e;
}

std::shared_ptr<CastModel> CastModel::fromJson(const JsonMap& m, const QString& imageBase) {
    auto c = std::make_shared<CastModel>();
    c->id = valueText(m.get("id"));
    c->name = textField(m.get("name"), QString());
    // The prefix is added even when profile_path is missing, so the icon then holds only imageBase
    // followed by kTmdbImagePath.
    c->icon = imageBase + kTmdbImagePath + textField(m.get("profile_path"), QString());
    return c;
}

std::shared_ptr<CastMovieModel> CastMovieModel::fromJson(const JsonMap& m, const QString& imageBase) {
    auto c = std::make_shared<CastMovieModel>();
    c->id = valueText(m.get("id"));
    c->title = textField(m.get("title"), QString());
    c->icon = imageBase + kTmdbImagePath + textField(m.get("poster_path"), QString());
    c->overview = textField(m.get("overview"), QString());
    c->releaseDate = textField(m.get("release_date"), QString());
    c->key = textField(m.get("key"), QString());
    // Read with valueText, like the ids, while the other fields use textField; the fallback is
    // "0.0".
    c->rating = valueText(m.get("vote_average"), QStringLiteral("0.0"));
    return c;
}

}  // namespace orvane
