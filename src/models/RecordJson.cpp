/*
 * Turns each catalogue record into a JSON object keyed by its field names, with one overload per
 * record type. Nested lists, such as a channel's guide entries and a content's seasons and
 * episods, go through the array helper. That helper calls the overload for the element type, so a
 * channel's programs reuse the ProgramModel overload.
 */
#include "RecordJson.h"

#include <QJsonArray>

namespace orvane {

namespace {
// Null pointers in the list are skipped rather than written as null entries, so the array can be
// shorter than the list. The toJson called is picked by overload on the pointee type.
template <typename Ptr>
QJsonArray array(const QList<Ptr>& list) {
    QJsonArray out;
    for (const Ptr& p : list)
        if (p) out.append(toJson(*p));
    return out;
}
}  // namespace

QJsonObject toJson(const ChannelModel& r) {
    QJsonObject o{{"id", r.id()},
                  {"title", r.title()},
                  {"icon", r.icon()},
                  {"extension", r.extension()},
                  {"tvArchived", r.tvArchived},
                  {"categoryId", r.categoryId()},
                  {"m3uUrl", r.m3uUrl()},
                  {"liked", r.liked},
                  {"watched", r.watched}};
    // programs() and currentProgram() may each be empty; their keys are then left out. The current
    // entry is written on its own and is not looked up in the list.
    if (const auto programs = r.programs()) o.insert("programs", array(*programs));
    if (const ProgramPtr current = r.currentProgram()) o.insert("currentProgram", toJson(*current));
    return o;
}

QJsonObject toJson(const ContentModel& r) {
    QJsonObject o{{"id", r.id()},           {"categoryId", r.categoryId()},
                  {"title", r.title()},     {"icon", r.icon()},
                  {"rating", r.rating()},   {"extension", r.extension()},
                  {"added", r.added()},     {"m3uUrl", r.m3uUrl()},
                  {"trailer", r.trailer()}, {"tmdb", r.tmdb()},
                  {"liked", r.liked},       {"watched", r.watched},
                  {"progress", r.progress}};
    if (r.seasons()) o.insert("seasons", array(*r.seasons()));
    if (r.episods()) o.insert("episods", array(*r.episods()));
    return o;
}

QJsonObject toJson(const CategoryModel& r) {
    return {{"id", r.id}, {"title", r.title}};
}

QJsonObject toJson(const SeasonModel& r) {
    return {{"title", r.title}, {"cover", r.cover}, {"seasonNumber", r.seasonNumber}};
}

QJsonObject toJson(const EpisodModel& r) {
    return {{"id", r.id()},
            {"seriesId", r.seriesId()},
            {"title", r.title()},
            {"icon", r.icon()},
            {"season", r.season()},
            {"extension", r.extension()},
            {"duration", r.duration()},
            {"overview", r.overview()},
            {"m3uUrl", r.m3uUrl()},
            {"liked", r.liked},
            {"watched", r.watched},
            {"progress", r.progress}};
}

// The title and description go out as stored, so panel-guide text stays Base64; plainText is not
// written.
QJsonObject toJson(const ProgramModel& r) {
    return {{"id", r.id},
            {"title", r.title},
            {"start", r.start},
            {"stop", r.stop},
            {"description", r.description},
            {"hasArchive", r.hasArchive}};
}

QJsonObject toJson(const CastModel& r) {
    return {{"id", r.id}, {"name", r.name}, {"icon", r.icon}};
}

// The rating is the text read from vote_average, not a JSON number.
QJsonObject toJson(const CastMovieModel& r) {
    return {{"id", r.id},
            {"title", r.title},
            {"icon", r.icon},
            {"overview", r.overview},
            {"releaseDate", r.releaseDate},
            {"key", r.key},
            {"rating", r.rating}};
}

}  // namespace orvane
