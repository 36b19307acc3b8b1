/*
 * Builds category, content and channel records from panel list entries. Content and channel texts
 * are read as UTF-8 views straight from the entry. Any non-text value is written into a per-field
 * std::string that must stay alive until setTexts runs. The liked, watched and, for movies,
 * progress marks then come from the viewing lists, and this step is skipped when those lists are
 * empty.
 */
#include "PanelRecords.h"

#include <array>
#include <string>
#include <string_view>

namespace orvane {

namespace {
// Category name used when "category_name" is missing, null or empty.
const QString kUnknown = QStringLiteral("Unknown");

// The UTF-8 counterparts of valueText, textField and nonEmptyText. Strings point into the
// entry; other values are written into `owned`.
std::string_view valueUtf8(const JVal& v, std::string_view absent, std::string& owned) {
    switch (v.kind) {
        case JVal::Kind::Absent:
        case JVal::Kind::Null:
            // Absent and null both give the caller's default, which may be empty.
            return absent;
        case JVal::Kind::String:
            return v.str;
        case JVal::Kind::Int:
            // Integers are formatted with to_string, with no QString made; doubles, bools, arrays
            // and objects go through valueText, 4.0 giving "4.0".
            owned = std::to_string(v.i);
            return owned;
        case JVal::Kind::UInt:
            owned = std::to_string(v.u);
            return owned;
        default:
            owned = valueText(v).toStdString();
            return owned;
    }
}

std::string_view textUtf8(const JVal& v, std::string_view fallback) {
    if (v.missing()) return fallback;
    if (!v.isString()) throw RecordError("text expected");
    return v.str;
}

std::string_view nonEmptyUtf8(const JVal& v, std::string_view fallback) {
    const std::string_view t = textUtf8(v, fallback);
    return t.empty() ? fallback : t;
}
}  // namespace

CategoryPtr PanelRecords::category(const JsonMap& entry) {
    // category_id is accepted in any type through valueText, and a missing one gives "null"; only
    // the name must be text.
    return CategoryModel::make(valueText(entry.get("category_id")),
                               nonEmptyText(entry.get("category_name"), kUnknown));
}

ContentPtr PanelRecords::content(const JsonMap& e, ContentsType kind, const ViewingLists& lists) {
    auto c = std::make_shared<ContentModel>();
    fillContent(*c, e, kind, lists);
    return c;
}

void PanelRecords::fillContent(ContentModel& record, const JsonMap& e, ContentsType kind,
                               const ViewingLists& lists) {
    // Straight from the entry's UTF-8: the same texts the normalised map would give, without
    // making a QString of each.
    using C = ContentModel;
    const bool movie = kind == ContentsType::movie;
    // One owned string per field keeps each converted view valid until setTexts; texts read with
    // textUtf8 point into the entry instead.
    std::array<std::string, C::FieldCount> owned;
    C::Utf8Texts t;
    // Movies are keyed by stream_id and series by series_id; a missing id becomes the text "null".
    t[C::Id] = valueUtf8(e.get(movie ? "stream_id" : "series_id"), "null", owned[C::Id]);
    t[C::CategoryId] = valueUtf8(e.get("category_id"), {}, owned[C::CategoryId]);
    t[C::Title] = nonEmptyUtf8(e.get("name"), "Unknown");
    t[C::Icon] = textUtf8(e.get(movie ? "stream_icon" : "cover"), {});
    t[C::Rating] = valueUtf8(e.get("rating"), "0", owned[C::Rating]);
    t[C::Extension] = textUtf8(e.get("container_extension"), "mp4");
    t[C::Added] = valueUtf8(e.get(movie ? "added" : "last_modified"), "0", owned[C::Added]);
    // An empty "added" text becomes "0", the same as a missing one.
    if (t[C::Added].empty()) t[C::Added] = "0";
    t[C::Trailer] = textUtf8(e.get(movie ? "trailer" : "youtube_trailer"), {});
    t[C::Tmdb] = valueUtf8(e.get("tmdb"), {}, owned[C::Tmdb]);
    record.setTexts(t);
    // With every relevant list empty, the marks keep their defaults and the id is never turned
    // into a QString; series ignore the progress list.
    if (lists.favorites.isEmpty() && lists.watched.isEmpty() && (!movie || lists.progress.isEmpty())) return;
    const QString id = qstr(t[C::Id]);
    record.liked = lists.favorites.contains(id);
    record.watched = lists.watched.contains(id);
    // A movie absent from the progress list gets 0.
    if (movie) record.progress = lists.progress.value(id, 0.0);
}

ChannelPtr PanelRecords::channel(const JsonMap& e, const ViewingLists& lists) {
    // Straight from the entry's UTF-8, like fillContent; the panel's own marks are not read, the
    // viewing lists' take their place.
    using C = ChannelModel;
    auto c = std::make_shared<ChannelModel>();
    // These strings hold converted or rewritten texts and must outlive setTexts below.
    std::string id, categoryId, title;
    C::Utf8Texts t;
    t[C::Id] = valueUtf8(e.get("stream_id"), "null", id);
    t[C::Title] = nonEmptyUtf8(e.get("name"), "Unknown");
    // Every '=' is removed from the title, so "News=HD" becomes "NewsHD"; the view then points at
    // the local copy.
    if (t[C::Title].find('=') != std::string_view::npos) {
        for (const char ch : t[C::Title])
            if (ch != '=') title += ch;
        t[C::Title] = title;
    }
    t[C::Icon] = textUtf8(e.get("stream_icon"), {});
    t[C::Extension] = textUtf8(e.get("container_extension"), "ts");
    t[C::CategoryId] = valueUtf8(e.get("category_id"), {}, categoryId);
    t[C::M3uUrl] = textUtf8(e.get("m3u_url"), {});
    textUtf8(e.get("stream_type"), {});  // read, not kept; must be text
    const JVal archive = e.get("tv_archive");
    // Only a number equal to 1 marks the archive; the text "1" or true does not.
    c->tvArchived = archive.isNumber() && archive.number() == 1;
    c->setTexts(t);
    // Empty favorite and watched lists leave both marks false without building the key.
    if (lists.favorites.isEmpty() && lists.watched.isEmpty()) return c;
    const QString key = qstr(t[C::Id]);
    c->liked = lists.favorites.contains(key);
    c->watched = lists.watched.contains(key);
    return c;
}

}  // namespace orvane
