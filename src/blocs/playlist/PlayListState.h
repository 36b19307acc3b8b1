/*
 * Holds the playlist list and the selected id. Both are optional, to tell "not yet set" apart from
 * an empty list or an empty id. copyWith derives new states, and equality is the defaulted
 * member-wise comparison.
 */
#pragma once

#include "models/PlayListModel.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace orvane {

namespace PlayListProcess {
Q_NAMESPACE
enum class PlayListProcessStatus { INIT, UPDATED, SELECTED };
Q_ENUM_NS(PlayListProcessStatus)
}  // namespace PlayListProcess
using PlayListProcess::PlayListProcessStatus;

struct PlayListState {
    PlayListProcessStatus status = PlayListProcessStatus::INIT;
    // Stays nullopt until the first UpdatePlayLists arrives.
    std::optional<QList<PlayListPtr>> playlists;
    // Stays nullopt until the first selection; PlayListBloc reports it as an empty string.
    std::optional<QString> selectedPlaylistId;

    // Readers treat a missing list as empty.
    QList<PlayListPtr> playlistsOrEmpty() const { return playlists.value_or(QList<PlayListPtr>{}); }

    // Overwrites only the given fields and cannot clear one back to nullopt. For example,
    // copyWith(SELECTED, nullopt, id) keeps the current list.
    PlayListState copyWith(std::optional<PlayListProcessStatus> status = std::nullopt,
                           std::optional<QList<PlayListPtr>> playlists = std::nullopt,
                           std::optional<QString> selectedPlaylistId = std::nullopt) const {
        PlayListState s = *this;
        if (status) s.status = *status;
        if (playlists) s.playlists = std::move(playlists);
        if (selectedPlaylistId) s.selectedPlaylistId = std::move(selectedPlaylistId);
        return s;
    }

    // Playlists compare by identity: a list rebuilt from the service is always new.
    bool operator==(const PlayListState&) const = default;
};

}  // namespace orvane
