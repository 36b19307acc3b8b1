#pragma once

#include "models/CategoryModel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

namespace orvane {

// The category column of the Live TV, movies and series pages: which categories are listed, in
// what order, which is selected at first, what each row says and how one is moved.
namespace CategoryList {

inline const QString kAll = QStringLiteral("all");
inline const QString kRecent = QStringLiteral("recent");
inline const QString kResume = QStringLiteral("continue-watching");
inline const QString kFavorites = QStringLiteral("favorites");
// The special rows (recent or resume, all, favorites) lead the list and never move.
constexpr int kFixedRows = 3;

// The label of a row: special ids get their translated name.
QString label(const QString& id, const QString& title);

// The categories in the stored order when it names the same ids, else as they came. order is
// set to the ids in the order used; it is stored only once the user moves a category.
QList<CategoryPtr> ordered(const QList<CategoryPtr>& categories, const QStringList& stored,
                           QStringList& order);

// Those whose title holds the search text (in any case) and that are not hidden.
QList<CategoryPtr> shown(const QList<CategoryPtr>& categories, const QString& searchText,
                         const QStringList& hiddenIds);

// The selected row once the list is made: the one kept while there is one, else the second (the
// "all" row) or, while a search runs or only one is listed, the first.
int selection(int selected, qsizetype shownCount, bool searching);

// What the rows count. A special id without a count of its own counts as an ordinary category.
struct Counts {
    qsizetype all = 0;
    int watched = 0;
    int liked = 0;
    std::optional<int> resumed;
    std::function<qsizetype(const QString& id)> inCategory;
};

// A row per category: id, title (its label) and count.
QVariantList rows(const QList<CategoryPtr>& categories, const Counts& counts);

// Moves the shown row `from` to where row `to` is, in order; false when either is a fixed row or
// not listed.
bool move(QStringList& order, const QList<CategoryPtr>& shown, int from, int to);

}  // namespace CategoryList

}  // namespace orvane
