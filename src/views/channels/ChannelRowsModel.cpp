#include "ChannelRowsModel.h"

namespace orvane {

void ChannelRowsModel::setChannels(const QList<ChannelPtr>& channels) {
    if (channels == m_channels) {
        if (!m_channels.isEmpty()) emit dataChanged(index(0), index(int(m_channels.size()) - 1), {RowRole});
        return;
    }
    const bool countMoves = channels.size() != m_channels.size();
    beginResetModel();
    m_channels = channels;
    endResetModel();
    if (countMoves) emit countChanged();
}

QVariantMap ChannelRowsModel::rowOf(const ChannelModel& c, int number) {
    return QVariantMap{{QStringLiteral("number"), number},         {QStringLiteral("id"), c.id()},
                       {QStringLiteral("title"), c.title()},       {QStringLiteral("icon"), c.icon()},
                       {QStringLiteral("archived"), c.tvArchived}, {QStringLiteral("liked"), c.liked}};
}

int ChannelRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_channels.size());
}

QVariant ChannelRowsModel::data(const QModelIndex& index, int role) const {
    if (role != RowRole || !index.isValid() || index.row() >= m_channels.size()) return {};
    return rowOf(*m_channels[index.row()], index.row() + 1);
}

QHash<int, QByteArray> ChannelRowsModel::roleNames() const {
    return {{RowRole, "row"}};
}

}  // namespace orvane
