/*
 * Stateless helpers for the category column. The incoming list is put into a stored order,
 * filtered for display, given a first selection and turned into row maps. The order is kept as a
 * list of ids, so a move made on a filtered list still edits the full order.
 */
#include "CategoryList.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace orvane::CategoryList {

QString label(const QString& id, const QString& title) {
    if (id == kAll) return qtTrId("all");
    if (id == kRecent) return qtTrId("recently_viewed");
    if (id == kResume) return qtTrId("resume_to_watch");
    if (id == kFavorites) return qtTrId("favorite");
    return title;
}

QList<CategoryPtr> ordered(const QList<CategoryPtr>& categories, const QStringList& stored,
                           QStringList& order) {
    QStringList ids;
    ids.reserve(categories.size());
    for (const CategoryPtr& c : categories) ids.append(c->id);
    // Any added, removed or renamed category discards the stored order, and the incoming order is
    // used and reported.
    if (stored.isEmpty() || stored.size() != ids.size() ||
        QSet<QString>(stored.begin(), stored.end()) != QSet<QString>(ids.begin(), ids.end())) {
        order = ids;
        return categories;
    }
    QHash<QString, CategoryPtr> byId;
    for (const CategoryPtr& c : categories) byId.insert(c->id, c);
    QList<CategoryPtr> out;
    out.reserve(stored.size());
    for (const QString& id : stored) out.append(byId.value(id));
    order = stored;
    return out;
}

QList<CategoryPtr> shown(const QList<CategoryPtr>& categories, const QString& searchText,
                         const QStringList& hiddenIds) {
    const QString needle = searchText.toLower();
    const QSet<QString> hidden(hiddenIds.begin(), hiddenIds.end());
    QList<CategoryPtr> out;
    for (const CategoryPtr& c : categories) {
        if (!c || (!needle.isEmpty() && !c->title.toLower().contains(needle)) || hidden.contains(c->id))
            continue;
        out.append(c);
    }
    return out;
}

int selection(int selected, qsizetype shownCount, bool searching) {
    if (shownCount == 0) return selected;
    // With no selection: 5 rows outside a search give row 1, the same rows during a search give 0.
    // A selection past the end resets to 0; with nothing shown it is returned unchanged.
    if (selected < 0) return !searching && shownCount >= 2 ? 1 : 0;
    return selected >= shownCount ? 0 : selected;
}

QVariantList rows(const QList<CategoryPtr>& categories, const Counts& counts) {
    QVariantList out;
    out.reserve(categories.size());
    for (const CategoryPtr& c : categories) {
        qsizetype count = 0;
        if (c->id == kAll)
            count = counts.all;
        else if (c->id == kRecent)
            count = counts.watched;
        else if (c->id == kResume && counts.resumed)
            count = *counts.resumed;
        else if (c->id == kFavorites)
            count = counts.liked;
        else if (counts.inCategory)
            count = counts.inCategory(c->id);
        out.append(QVariantMap{{QStringLiteral("id"), c->id},
                               {QStringLiteral("title"), label(c->id, c->title)},
                               {QStringLiteral("count"), int(count)}});
    }
    return out;
}

bool move(QStringList& order, const QList<CategoryPtr>& shown, int from, int to) {
    if (from == to || from < kFixedRows || to < kFixedRows || from >= shown.size() || to >= shown.size())
        return false;
    const QString moved = shown[from]->id;
    // The target's index is taken before the removal. Moving d onto b in a,b,c,d: target 1 gives
    // a,d,b,c. Moving b onto d: target 3 gives a,c,d,b.
    const qsizetype target = order.indexOf(shown[to]->id);
    if (target < 0 || !order.removeOne(moved)) return false;
    order.insert(std::min(target, order.size()), moved);
    return true;
}

}  // namespace orvane::CategoryList
