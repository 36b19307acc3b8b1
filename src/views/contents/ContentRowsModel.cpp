#include "ContentRowsModel.h"

#include <cmath>

namespace orvane {

void ContentRowsModel::setItems(const QList<ContentPtr>& items) {
    // As many cards as before (the same ones again, or another order of them): the cards on
    // screen only read their fields again instead of the grid making them anew.
    if (items.size() == m_items.size()) {
        m_items = items;
        if (!m_items.isEmpty())
            emit dataChanged(index(0), index(int(m_items.size()) - 1), {RowRole});
        return;
    }
    const bool countMoves = items.size() != m_items.size();
    beginResetModel();
    m_items = items;
    endResetModel();
    if (countMoves)
        emit countChanged();
}

QVariantMap ContentRowsModel::rowOf(const ContentModel& c) {
    // The bar: the whole tenths reached against the whole tenths left.
    const double progress = std::isfinite(c.progress) ? std::clamp(c.progress, 0.0, 1.0) : 0.0;
    const int done = int(progress * 10);
    const int rest = int((1.0 - progress) * 10);
    return QVariantMap{{QStringLiteral("id"), c.id},
                       {QStringLiteral("title"), c.title},
                       {QStringLiteral("icon"), c.icon},
                       {QStringLiteral("liked"), c.liked},
                       {QStringLiteral("rating"), c.rating},
                       {QStringLiteral("progress"), progress},
                       {QStringLiteral("done"), done},
                       {QStringLiteral("rest"), rest}};
}

int ContentRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant ContentRowsModel::data(const QModelIndex& index, int role) const {
    if (role != RowRole || !index.isValid() || index.row() >= m_items.size())
        return {};
    return rowOf(*m_items[index.row()]);
}

QHash<int, QByteArray> ContentRowsModel::roleNames() const { return {{RowRole, "row"}}; }

}  // namespace orvane
