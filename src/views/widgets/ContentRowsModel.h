#pragma once

#include "models/ContentModel.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QVariantMap>

namespace orvane {

// Movie or series rows for a QML list: a row's fields are made only when a delegate shows it, so
// a result list of 100,000 titles costs nothing until it scrolls into view.
class ContentRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { RowRole = Qt::UserRole + 1 };
    using QAbstractListModel::QAbstractListModel;

    // A list as long as the shown one only refreshes the rows' fields; others reset the view.
    void setContents(const QList<ContentPtr>& contents);
    const QList<ContentPtr>& contents() const { return m_contents; }
    ContentPtr at(int row) const { return row >= 0 && row < m_contents.size() ? m_contents[row] : nullptr; }
    int count() const { return int(m_contents.size()); }

    // id, title, icon, rating, liked, watched, progress (0..1) and the bar's tenths (done, rest).
    static QVariantMap rowOf(const ContentModel& content);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<ContentPtr> m_contents;
};

}  // namespace orvane
