#include "ContentOrder.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orvane {

namespace {
// Keys are computed once per record, not once per comparison: a sort of 150,000 titles
// would otherwise parse and lower-case millions of texts.
// Not a number (or not a finite one) counts as 0, so the order stays well defined.
double ratingOf(const QString& text) {
    const double v = text.toDouble();
    return std::isfinite(v) ? v : 0.0;
}

// Equal keys keep their catalogue order, so the same catalogue always shows the same row.
template <typename Key, typename Less>
void sortByKey(QList<ContentPtr>& list, qsizetype keep, Key key, Less less) {
    using K = decltype(key(*list.first()));
    struct Keyed {
        K key;
        qsizetype at;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(list.size()));
    for (qsizetype i = 0; i < list.size(); ++i) keyed.push_back({key(*list[i]), i});
    const auto before = [&](const Keyed& a, const Keyed& b) {
        if (less(a.key, b.key)) return true;
        if (less(b.key, a.key)) return false;
        return a.at < b.at;
    };
    const auto end = keyed.begin() + std::min<qsizetype>(keep, list.size());
    if (end == keyed.end())
        std::sort(keyed.begin(), keyed.end(), before);
    else
        std::partial_sort(keyed.begin(), end, keyed.end(), before);
    QList<ContentPtr> out;
    out.reserve(end - keyed.begin());
    for (auto it = keyed.begin(); it != end; ++it) out.append(list[it->at]);
    list = std::move(out);
}

// Sorts in place and keeps the first `keep`.
void orderAndKeep(QList<ContentPtr>& list, int order, qsizetype keep) {
    if (list.size() < 2) {
        if (list.size() > keep) list = list.mid(0, keep);
        return;
    }
    switch (ContentOrder(order)) {
        case ContentOrder::Added:
            sortByKey(
                list, keep, [](const ContentModel& c) { return c.added().toLongLong(); },
                [](qint64 a, qint64 b) { return a > b; });
            break;
        case ContentOrder::Rating:
            sortByKey(
                list, keep, [](const ContentModel& c) { return ratingOf(c.rating()); },
                [](double a, double b) { return a > b; });
            break;
        case ContentOrder::TitleAZ:
            sortByKey(
                list, keep, [](const ContentModel& c) { return c.title().toLower(); },
                [](const QString& a, const QString& b) { return a < b; });
            break;
        case ContentOrder::TitleZA:
            sortByKey(
                list, keep, [](const ContentModel& c) { return c.title().toLower(); },
                [](const QString& a, const QString& b) { return b < a; });
            break;
        case ContentOrder::Number:
        default:
            if (list.size() > keep) list = list.mid(0, keep);
            break;
    }
}
}  // namespace

void sortContents(QList<ContentPtr>& list, int order) {
    orderAndKeep(list, order, list.size());
}

QList<ContentPtr> firstInOrder(const QList<ContentPtr>& list, int order, qsizetype n) {
    QList<ContentPtr> out = list;
    orderAndKeep(out, order, std::max<qsizetype>(n, 0));
    return out;
}

bool isEqualLists(const QStringList& a, const QStringList& b) {
    return QSet<QString>(a.begin(), a.end()) == QSet<QString>(b.begin(), b.end());
}

}  // namespace orvane
