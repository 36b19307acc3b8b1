#include "ContentRowsModel.h"

namespace orvane {

void ContentRowsModel::setContents(const QList<ContentPtr>& contents) {
    if (contents == m_contents) {
        if (!m_contents.isEmpty())
            emit dataChanged(index(0), index(int(m_contents.size()) - 1), {RowRole});
        return;
    }
    const bool countMoves = contents.size() != m_contents.size();
    beginResetModel();
    m_contents = contents;
    endResetModel();
    if (countMoves)
        emit countChanged();
}

QVariantMap ContentRowsModel::rowOf(const ContentModel& c) {
    return QVariantMap{{QStringLiteral("id"), c.id},         {QStringLiteral("title"), c.title},
                       {QStringLiteral("icon"), c.icon},     {QStringLiteral("rating"), c.rating},
                       {QStringLiteral("progress"), c.progress}, {QStringLiteral("liked"), c.liked},
                       {QStringLiteral("watched"), c.watched}};
}

int ContentRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_contents.size());
}

QVariant ContentRowsModel::data(const QModelIndex& index, int role) const {
    if (role != RowRole || !index.isValid() || index.row() >= m_contents.size())
        return {};
    return rowOf(*m_contents[index.row()]);
}

QHash<int, QByteArray> ContentRowsModel::roleNames() const { return {{RowRole, "row"}}; }

}  // namespace orvane
