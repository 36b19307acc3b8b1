#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>

namespace orvane {

// Rows for a QML list view, each read whole through the one role "row" and made only when a
// delegate asks for it: a list of every channel costs nothing until it is on screen.
class RowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { RowRole = Qt::UserRole + 1 };
    using QAbstractListModel::QAbstractListModel;

    virtual int count() const = 0;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

protected:
    // The row's fields; row is within the count.
    virtual QVariant rowAt(int row) const = 0;
};

}  // namespace orvane
