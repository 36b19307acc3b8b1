#pragma once

#include "RowsModel.h"

#include <QList>

namespace orvane {

// Rows made from a list of items; the subclass says how an item becomes a row.
template <typename Item>
class ListRowsModel : public RowsModel {
public:
    using RowsModel::RowsModel;

    const QList<Item>& items() const { return m_items; }
    int count() const override { return int(m_items.size()); }

protected:
    // refresh: the rows the view shows stay and only read their fields again (a mark changed);
    // else the view is reset.
    void setItems(const QList<Item>& items, bool refresh) {
        if (refresh) {
            m_items = items;
            if (!m_items.isEmpty()) emit dataChanged(index(0), index(count() - 1), {RowRole});
            return;
        }
        const bool countMoves = items.size() != m_items.size();
        beginResetModel();
        m_items = items;
        endResetModel();
        if (countMoves) emit countChanged();
    }

private:
    QList<Item> m_items;
};

}  // namespace orvane
