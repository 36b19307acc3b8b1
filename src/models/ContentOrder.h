#pragma once

#include "ContentModel.h"

#include <QList>
#include <QStringList>

namespace orvane {

// The five orders of the sort selector, by their position in it.
enum class ContentOrder { Added = 0, Number = 1, Rating = 2, TitleAZ = 3, TitleZA = 4 };

// Sorts in place: "added" newest first and rating highest first (texts that are not numbers count
// as 0), titles compared in lower case; Number keeps the catalogue order. Unknown orders change
// nothing.
void sortContents(QList<ContentPtr>& list, int order);

// The first n of the list in that order, without sorting the rest (a row of 40 out of 150,000).
QList<ContentPtr> firstInOrder(const QList<ContentPtr>& list, int order, qsizetype n);

// The same set of values, whatever the order and repetitions: a stored category order still
// names exactly the catalogue's categories.
bool isEqualLists(const QStringList& a, const QStringList& b);

}  // namespace orvane
