#include "ContentRowsModel.h"

#include <algorithm>
#include <cmath>

namespace orvane {

void ContentRowsModel::setContents(const QList<ContentPtr>& contents) {
    // As many rows as before (the same ones again, or another order of them): the delegates on
    // screen only read their fields again instead of the view making them anew.
    if (contents.size() == m_contents.size()) {
        m_contents = contents;
        if (!m_contents.isEmpty()) emit dataChanged(index(0), index(int(m_contents.size()) - 1), {RowRole});
        return;
    }
    const bool countMoves = contents.size() != m_contents.size();
    beginResetModel();
    m_contents = contents;
    endResetModel();
    if (countMoves) emit countChanged();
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

int ContentRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_contents.size());
}

QVariant ContentRowsModel::data(const QModelIndex& index, int role) const {
    if (role != RowRole || !index.isValid() || index.row() >= m_contents.size()) return {};
    return rowOf(*m_contents[index.row()]);
}

QHash<int, QByteArray> ContentRowsModel::roleNames() const {
    return {{RowRole, "row"}};
}

}  // namespace orvane
