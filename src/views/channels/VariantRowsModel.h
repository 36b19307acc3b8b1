#pragma once

#include "views/widgets/ListRowsModel.h"

#include <QVariantList>

namespace orvane {

// Rows already made (the category rows, a few hundred), for a QML list view: a view reads only
// the rows it shows instead of converting the whole list on every change.
class VariantRowsModel : public ListRowsModel<QVariant> {
    Q_OBJECT

public:
    using ListRowsModel::ListRowsModel;

    // Equal rows change nothing; others reset the view.
    void setRows(const QVariantList& rows) {
        if (rows != items()) setItems(rows, false);
    }
    const QVariantList& rows() const { return items(); }

protected:
    QVariant rowAt(int row) const override { return items()[row]; }
};

}  // namespace orvane
