#pragma once

#include "models/ContentModel.h"

#include "ListRowsModel.h"

#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

namespace orvane {

// Movie or series rows for a QML list: a result list of 100,000 titles costs nothing until it
// scrolls into view.
class ContentRowsModel : public ListRowsModel<ContentPtr> {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using ListRowsModel::ListRowsModel;

    // A list as long as the shown one only refreshes the rows' fields; others reset the view.
    void setContents(const QList<ContentPtr>& contents);
    const QList<ContentPtr>& contents() const { return items(); }
    ContentPtr at(int row) const { return row >= 0 && row < count() ? items()[row] : nullptr; }

    // id, title, icon, rating, liked, watched, progress (0..1) and the bar's tenths (done, rest).
    static QVariantMap rowOf(const ContentModel& content);

protected:
    QVariant rowAt(int row) const override { return rowOf(*items()[row]); }
};

}  // namespace orvane
