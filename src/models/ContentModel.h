#pragma once

#include "EpisodModel.h"
#include "JsonMap.h"
#include "SeasonModel.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace orvane {

// A movie or a series.
struct ContentModel {
    QString id;
    QString categoryId;
    QString title;
    QString icon;
    QString rating;
    QString extension;
    QString added;
    QString m3uUrl;
    QString trailer;
    QString tmdb;
    bool liked = false;
    bool watched = false;
    double progress = 0.0;
    std::optional<QList<SeasonPtr>> seasons;  // M3U series only
    std::optional<QList<EpisodPtr>> episods;  // M3U series only

    static std::shared_ptr<ContentModel> fromJson(const JsonMap& map);
};
using ContentPtr = std::shared_ptr<ContentModel>;

}  // namespace orvane
