#include "PanelRecords.h"

#include <array>
#include <string>
#include <string_view>

namespace orvane {

namespace {
const QString kUnknown = QStringLiteral("Unknown");

// The UTF-8 counterparts of valueText, textField and nonEmptyText. Strings point into the
// entry; other values are written into `owned`.
std::string_view valueUtf8(const JVal& v, std::string_view absent, std::string& owned) {
    switch (v.kind) {
        case JVal::Kind::Absent:
        case JVal::Kind::Null:
            return absent;
        case JVal::Kind::String:
            return v.str;
        case JVal::Kind::Int:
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
    std::array<std::string, C::FieldCount> owned;
    C::Utf8Texts t;
    t[C::Id] = valueUtf8(e.get(movie ? "stream_id" : "series_id"), "null", owned[C::Id]);
    t[C::CategoryId] = valueUtf8(e.get("category_id"), {}, owned[C::CategoryId]);
    t[C::Title] = nonEmptyUtf8(e.get("name"), "Unknown");
    t[C::Icon] = textUtf8(e.get(movie ? "stream_icon" : "cover"), {});
    t[C::Rating] = valueUtf8(e.get("rating"), "0", owned[C::Rating]);
    t[C::Extension] = textUtf8(e.get("container_extension"), "mp4");
    t[C::Added] = valueUtf8(e.get(movie ? "added" : "last_modified"), "0", owned[C::Added]);
    if (t[C::Added].empty()) t[C::Added] = "0";
    t[C::Trailer] = textUtf8(e.get(movie ? "trailer" : "youtube_trailer"), {});
    t[C::Tmdb] = valueUtf8(e.get("tmdb"), {}, owned[C::Tmdb]);
    record.setTexts(t);
    if (lists.favorites.isEmpty() && lists.watched.isEmpty() && (!movie || lists.progress.isEmpty())) return;
    const QString id = qstr(t[C::Id]);
    record.liked = lists.favorites.contains(id);
    record.watched = lists.watched.contains(id);
    if (movie) record.progress = lists.progress.value(id, 0.0);
}

ChannelPtr PanelRecords::channel(const JsonMap& entry, const ViewingLists& lists) {
    // The entry itself is the map, with the two marks set over whatever the panel sent.
    const QString id = valueText(entry.get("stream_id"));
    ValueMap marked(&entry);
    marked.setBool("liked", lists.favorites.contains(id));
    marked.setBool("watched", lists.watched.contains(id));
    return ChannelModel::fromJson(marked);
}

}  // namespace orvane
