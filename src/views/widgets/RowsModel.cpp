/*
 * Serves every row through one role and asks the subclass's rowAt only for rows inside count().
 */
#include "RowsModel.h"

namespace orvane {

int RowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant RowsModel::data(const QModelIndex& index, int role) const {
    if (role != RowRole || !index.isValid() || index.row() >= count()) return {};
    return rowAt(index.row());
}

QHash<int, QByteArray> RowsModel::roleNames() const {
    return {{RowRole, "row"}};
}

}  // namespace orvane
