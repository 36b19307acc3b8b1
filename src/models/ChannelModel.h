#pragma once

#include "JsonMap.h"
#include "ProgramModel.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

namespace orvane {

// What an M3U entry says about its channel besides the address: the guide keys, catch-up and
// the options its stream is opened with.
struct M3uChannelInfo {
    QString tvgId;
    QString tvgName;
    double shiftHours = 0;  // tvg-shift, or the playlist's
    QString catchupType;    // "default", "append", "shift" or "flussonic"; empty: no catch-up
    int catchupDays = 0;
    QString catchupSource;
    QString userAgent;  // empty: the application's
    QString referrer;
    QList<std::pair<QString, QString>> headers;  // other request headers
    QString streamUrl;                           // the address without its "|Name=value" options
};

// A live channel.
struct ChannelModel {
    QString id;
    QString title;
    QString icon;
    QString extension;
    bool tvArchived = false;
    QString categoryId;
    QString m3uUrl;
    std::optional<QList<ProgramPtr>> programs;  // set by the live screen
    ProgramPtr currentProgram;
    bool liked = false;
    bool watched = false;
    std::shared_ptr<const M3uChannelInfo> m3u;  // M3U playlists only

    static std::shared_ptr<ChannelModel> fromJson(const JsonMap& map);
};
using ChannelPtr = std::shared_ptr<ChannelModel>;

}  // namespace orvane
