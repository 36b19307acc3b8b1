#pragma once

#include "CastModel.h"
#include "CategoryModel.h"
#include "ChannelModel.h"
#include "ContentModel.h"
#include "EpisodModel.h"
#include "ProgramModel.h"
#include "SeasonModel.h"

#include <QJsonObject>

namespace orvane {

// Records as JSON objects keyed by their field names, for tools and tests. Fields that may be
// absent (a channel's guide entries, a series' seasons and episods) appear only when set.
QJsonObject toJson(const ChannelModel& r);
QJsonObject toJson(const ContentModel& r);
QJsonObject toJson(const CategoryModel& r);
QJsonObject toJson(const SeasonModel& r);
QJsonObject toJson(const EpisodModel& r);
QJsonObject toJson(const ProgramModel& r);
QJsonObject toJson(const CastModel& r);
QJsonObject toJson(const CastMovieModel& r);

}  // namespace orvane
