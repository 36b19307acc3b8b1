#pragma once

#include <QAbstractListModel>
#include <QVariantList>

namespace orvane {

// Rows already made (the category rows, a few hundred), for a QML list view: a view reads only
// the rows it shows instead of converting the whole list on every change.
class VariantRowsModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // The same role name as the channel rows, so delegates read "row" from either.
    enum Role { RowRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    // Equal rows change nothing; others reset the view.
    void setRows(const QVariantList& rows);
    const QVariantList& rows() const { return m_rows; }
    int count() const { return int(m_rows.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QVariantList m_rows;
};

}  // namespace orvane
