#pragma once

#include "JsonMap.h"
#include "ProgramModel.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace orvane {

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

    static std::shared_ptr<ChannelModel> fromJson(const JsonMap& map);
};
using ChannelPtr = std::shared_ptr<ChannelModel>;

}  // namespace orvane
