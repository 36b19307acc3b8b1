#include "PanelRecords.h"

namespace orvane {

namespace {
const QString kUnknown = QStringLiteral("Unknown");
}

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
    // Straight from the entry: the same values the normalised map would give, without building it.
    const bool movie = kind == ContentsType::movie;
    ContentModel* c = &record;
    c->id = valueText(e.get(movie ? "stream_id" : "series_id"));
    c->categoryId = valueText(e.get("category_id"), QString());
    c->title = nonEmptyText(e.get("name"), kUnknown);
    c->icon = textField(e.get(movie ? "stream_icon" : "cover"), QString());
    c->rating = valueText(e.get("rating"), QStringLiteral("0"));
    c->extension = textField(e.get("container_extension"), QStringLiteral("mp4"));
    const QString added = valueText(e.get(movie ? "added" : "last_modified"), QStringLiteral("0"));
    c->added = added.isEmpty() ? QStringLiteral("0") : added;
    c->trailer = textField(e.get(movie ? "trailer" : "youtube_trailer"), QString());
    c->tmdb = valueText(e.get("tmdb"), QString());
    c->liked = lists.favorites.contains(c->id);
    c->watched = lists.watched.contains(c->id);
    if (movie) c->progress = lists.progress.value(c->id, 0.0);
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
