/*
 * Serves a fixed list of prepared rows to a QML list view, under one role named "row".
 */
#include "VariantRowsModel.h"

namespace orvane {

void VariantRowsModel::setRows(const QVariantList& rows) {
    // Equal rows return early; any other list resets the view, and countChanged fires only when
    // the length changes.
    if (rows == m_rows) return;
    const bool countMoves = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = rows;
    endResetModel();
    if (countMoves) emit countChanged();
}

int VariantRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant VariantRowsModel::data(const QModelIndex& index, int role) const {
    if (role != RowRole || !index.isValid() || index.row() >= m_rows.size()) return {};
    return m_rows[index.row()];
}

QHash<int, QByteArray> VariantRowsModel::roleNames() const {
    return {{RowRole, "row"}};
}

}  // namespace orvane
