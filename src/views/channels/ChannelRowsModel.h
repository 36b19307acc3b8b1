#pragma once

#include "models/ChannelModel.h"

#include <QAbstractListModel>
#include <QVariantMap>

namespace orvane {

// The channel rows a page lists, for a QML list view. A row's fields are made only when a
// delegate asks for them, so a list of every channel costs nothing until it is on screen.
class ChannelRowsModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { RowRole = Qt::UserRole + 1 };
    using QAbstractListModel::QAbstractListModel;

    // The same records again only refresh the rows' fields (a like changed); others reset the view.
    void setChannels(const QList<ChannelPtr>& channels);
    const QList<ChannelPtr>& channels() const { return m_channels; }
    int count() const { return int(m_channels.size()); }

    // number (from 1), id, title, icon, archived, liked.
    static QVariantMap rowOf(const ChannelModel& channel, int number);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<ChannelPtr> m_channels;
};

}  // namespace orvane
