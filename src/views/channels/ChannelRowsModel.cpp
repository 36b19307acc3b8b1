/*
 * Builds one channel's row for QML, with its position numbered by the caller starting at 1.
 */
#include "ChannelRowsModel.h"

namespace orvane {

QVariantMap ChannelRowsModel::rowOf(const ChannelModel& c, int number) {
    return QVariantMap{{QStringLiteral("number"), number},         {QStringLiteral("id"), c.id()},
                       {QStringLiteral("title"), c.title()},       {QStringLiteral("icon"), c.icon()},
                       {QStringLiteral("archived"), c.tvArchived}, {QStringLiteral("liked"), c.liked}};
}

}  // namespace orvane
