/*
 * Defines the two playlist events: replace the whole list, or select one playlist by id. A
 * selection can skip the selector when it is already in effect.
 */
#pragma once

#include "models/PlayListModel.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <variant>

namespace orvane {

struct UpdatePlayLists {
    QList<PlayListPtr> playlists;
};

struct SelectPlayList {
    // Held as a QPointer, so it reads null once that screen has been destroyed.
    QPointer<QObject> context;  // the screen that asked
    QString playlistId;
    bool alreadySelected = false;
};

using PlayListEvent = std::variant<UpdatePlayLists, SelectPlayList>;

}  // namespace orvane
