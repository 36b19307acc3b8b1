/*
 * One season of a series: its title, cover image and season number, all kept as text.
 */
#pragma once

#include "JsonMap.h"

#include <QString>

#include <memory>

namespace orvane {

struct SeasonModel {
    QString title;
    QString cover;
    QString seasonNumber;

    static std::shared_ptr<SeasonModel> fromJson(const JsonMap& map);
};
using SeasonPtr = std::shared_ptr<SeasonModel>;

}  // namespace orvane
