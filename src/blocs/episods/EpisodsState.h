/*
 * Keeps the open series' state as a value that is copied and changed rather than edited in place.
 * copyWith builds the next state from the current one. operator== compares only the status, the
 * seasons, the episodes and the search title, so two states that differ only in source also
 * compare equal. The status enum is registered with Q_ENUM_NS so QML can read its names.
 */
#pragma once

#include "models/ActiveSource.h"
#include "models/EpisodModel.h"
#include "models/SeasonModel.h"

#include <QList>
#include <QObject>

#include <optional>

namespace orvane {

namespace EpisodsProcess {
Q_NAMESPACE
enum class EpisodsProcessStatus {
    INIT,
    LOADING,
    LOADED,
    FAILED,
    SEARCH,
    WATCH,
    WATCHED,
    LIKE,
    LIKED,
    SELECT_SEASON,
    SELECTED_SEASON,
    SELECT_EPISOD,
    SELECTED_EPISOD,
};
Q_ENUM_NS(EpisodsProcessStatus)
}  // namespace EpisodsProcess
using EpisodsProcess::EpisodsProcessStatus;

// The open series: its seasons and episodes and the selection. The indices do not take part in
// the comparison.
struct EpisodsState {
    // Starts at INIT until the first event changes it.
    EpisodsProcessStatus status = EpisodsProcessStatus::INIT;
    ActiveSource source;  // of the series loaded last: its episodes play from there
    QList<SeasonPtr> seasons;
    QList<EpisodPtr> episods;
    QString searchTitle;
    int selectedSeasonIndex = 0;
    int selectedEpisodIndex = -1;

    // Each field left empty keeps the current value in copyWith, so a Change can set fields but
    // never reset one to its default.
    struct Change {
        std::optional<EpisodsProcessStatus> status;
        std::optional<ActiveSource> source;
        std::optional<QList<SeasonPtr>> seasons;
        std::optional<QList<EpisodPtr>> episods;
        std::optional<QString> searchTitle;
        std::optional<int> selectedSeasonIndex, selectedEpisodIndex;
    };
    // Copies *this and overwrites only the engaged fields; for example, Change{.status = LOADED,
    // .episods = list} replaces those two and keeps the seasons, source, search title and both
    // indices.
    EpisodsState copyWith(Change c) const {
        EpisodsState s = *this;
        if (c.status) s.status = *c.status;
        if (c.source) s.source = std::move(*c.source);
        if (c.seasons) s.seasons = std::move(*c.seasons);
        if (c.episods) s.episods = std::move(*c.episods);
        if (c.searchTitle) s.searchTitle = std::move(*c.searchTitle);
        if (c.selectedSeasonIndex) s.selectedSeasonIndex = *c.selectedSeasonIndex;
        if (c.selectedEpisodIndex) s.selectedEpisodIndex = *c.selectedEpisodIndex;
        return s;
    }
    // Source is left out along with the indices, so a state whose only change is a new source
    // compares equal to the old one.
    bool operator==(const EpisodsState& o) const {
        return status == o.status && seasons == o.seasons && episods == o.episods &&
               searchTitle == o.searchTitle;
    }
};

}  // namespace orvane
