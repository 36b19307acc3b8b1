#pragma once

#include "models/ChannelModel.h"
#include "views/widgets/ListRowsModel.h"

#include <QVariantMap>

namespace orvane {

// The channel rows a page lists, for a QML list view.
class ChannelRowsModel : public ListRowsModel<ChannelPtr> {
    Q_OBJECT

public:
    using ListRowsModel::ListRowsModel;

    // The same records again only refresh the rows' fields (a like changed); others reset the view.
    void setChannels(const QList<ChannelPtr>& channels) { setItems(channels, channels == items()); }
    const QList<ChannelPtr>& channels() const { return items(); }

    // number (from 1), id, title, icon, archived, liked.
    static QVariantMap rowOf(const ChannelModel& channel, int number);

protected:
    QVariant rowAt(int row) const override { return rowOf(*items()[row], row + 1); }
};

}  // namespace orvane
