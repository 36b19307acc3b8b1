/*
 * Exposes the playlist list to QML: status, selected id and playlist count, all notified by
 * stateChanged. The selection work itself is done by a Selector function set from outside.
 * SessionFlow's constructor installs one that calls its select, and its destructor installs an
 * empty one.
 */
#pragma once

#include "PlayListEvent.h"
#include "PlayListState.h"
#include "blocs/EventQueue.h"

#include <QObject>

#include <functional>

namespace orvane {

// The playlist list and the selected playlist.
class PlayListBloc : public QObject {
    Q_OBJECT
    Q_PROPERTY(int status READ statusValue NOTIFY stateChanged)
    Q_PROPERTY(QString selectedPlaylistId READ selectedPlaylistId NOTIFY stateChanged)
    Q_PROPERTY(int playlistCount READ playlistCount NOTIFY stateChanged)
public:
    // Runs playlist selection for an id without navigation; installed once selection exists.
    using Selector = std::function<QCoro::Task<>(QObject* context, QString playlistId)>;

    explicit PlayListBloc(QObject* parent = nullptr);

    const PlayListState& state() const { return m_state; }
    void add(PlayListEvent event);
    void updatePlayLists(const QList<PlayListPtr>& list) { add(UpdatePlayLists{list}); }
    // alreadySelected true skips the selector and only records the id; this is how a flow that has
    // already opened the playlist reports it without running selection twice.
    void selectPlayList(QObject* context, const QString& id, bool alreadySelected) {
        add(SelectPlayList{context, id, alreadySelected});
    }
    // Replaces any earlier selector. An empty function makes handle skip the call.
    void setSelector(Selector selector) { m_selector = std::move(selector); }
    bool idle() const { return m_queue.idle(); }

    int statusValue() const { return int(m_state.status); }
    // Gives an empty string while no playlist has been selected.
    QString selectedPlaylistId() const { return m_state.selectedPlaylistId.value_or(QString()); }
    // Gives 0 before the first update, because a missing list reads as empty.
    int playlistCount() const { return m_state.playlistsOrEmpty().size(); }

signals:
    void stateChanged();

private:
    QCoro::Task<> handle(PlayListEvent event);
    void emitState(PlayListState next);

    PlayListState m_state;
    Selector m_selector;
    EventQueue m_queue;
};

}  // namespace orvane
