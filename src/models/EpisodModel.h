#pragma once

#include "JsonMap.h"

#include <QString>

#include <memory>

namespace orvane {

// One episode of a series.
struct EpisodModel {
    QString id;
    QString seriesId;
    QString title;
    QString icon;
    QString season;
    QString extension;
    QString duration;  // seconds as text
    QString overview;
    QString m3uUrl;
    bool liked = false;
    bool watched = false;
    double progress = 0.0;

    static std::shared_ptr<EpisodModel> fromJson(const JsonMap& map);
};
using EpisodPtr = std::shared_ptr<EpisodModel>;

}  // namespace orvane
