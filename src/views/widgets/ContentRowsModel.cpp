#include "ContentRowsModel.h"

#include <algorithm>
#include <cmath>

namespace orvane {

void ContentRowsModel::setContents(const QList<ContentPtr>& contents) {
    // As many rows as before (the same ones again, or another order of them): the delegates on
    // screen only read their fields again instead of the view making them anew.
    setItems(contents, contents.size() == count());
}

QVariantMap ContentRowsModel::rowOf(const ContentModel& c) {
    // The progress bar: the whole tenths reached against the whole tenths left.
    const double progress = std::isfinite(c.progress) ? std::clamp(c.progress, 0.0, 1.0) : 0.0;
    const int done = int(progress * 10);
    const int rest = int((1.0 - progress) * 10);
    return QVariantMap{{QStringLiteral("id"), c.id()},         {QStringLiteral("title"), c.title()},
                       {QStringLiteral("icon"), c.icon()},     {QStringLiteral("rating"), c.rating()},
                       {QStringLiteral("liked"), c.liked},     {QStringLiteral("watched"), c.watched},
                       {QStringLiteral("progress"), progress}, {QStringLiteral("done"), done},
                       {QStringLiteral("rest"), rest}};
}

}  // namespace orvane
