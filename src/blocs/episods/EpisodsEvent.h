#pragma once

#include "models/ActiveSource.h"
#include "models/ContentModel.h"

#include <QByteArray>
#include <QString>

#include <variant>

namespace orvane {

struct LoadEpisods {
    ContentPtr series;
    QByteArray answer;    // the series-info answer as JSON text; empty for none
    ActiveSource source;  // an M3U playlist's series brings its own seasons and episodes
};
struct SelectEpisod {
    bool isSeason;
    int index;
};
struct WatchedEpisod {
    QString key;
};  // series id "-" episode id
struct AddToContinueEpisods {
    QString key;
    double progress;
};  // series id ":" episode id
struct SearchEpisodsTitle {
    QString text;
};
struct ClearEpisods {};

using EpisodsEvent = std::variant<LoadEpisods, SelectEpisod, WatchedEpisod, AddToContinueEpisods,
                                  SearchEpisodsTitle, ClearEpisods>;

}  // namespace orvane
