#pragma once

#include "models/ContentModel.h"

#include <QAbstractListModel>
#include <QVariantMap>

namespace orvane {

// The poster cards of the browser's grid. A card's fields are made only when a delegate asks for
// them, so "all" with a hundred thousand movies costs nothing until its cards are on screen.
class ContentRowsModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { RowRole = Qt::UserRole + 1 };
    using QAbstractListModel::QAbstractListModel;

    // A list as long as the shown one only refreshes the cards' fields (marks changed, another
    // order); others reset the view.
    void setItems(const QList<ContentPtr>& items);
    const QList<ContentPtr>& items() const { return m_items; }
    int count() const { return int(m_items.size()); }

    // id, title, icon, liked, rating, and the progress bar's two parts in tenths (red, rest).
    static QVariantMap rowOf(const ContentModel& item);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<ContentPtr> m_items;
};

}  // namespace orvane
