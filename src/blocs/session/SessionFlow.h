#pragma once

#include "models/ActiveSource.h"
#include "models/PlayListModel.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QPointer>

#include <memory>

namespace orvane {

class ContentBloc;
class PlayListBloc;
class PlaylistRepository;
class StorageRepository;
class UserBloc;
class UtilRepository;

// The session's steps in order: authenticate, the offline path, the playlist list, selection,
// the panel login, the catalogue load and the home screen; then reloads and the playlist changes
// the user makes. It calls the repositories for the data and publishes the results to the
// states; nothing below it calls back up.
class SessionFlow : public QObject {
    Q_OBJECT
public:
    struct Parts {
        std::shared_ptr<PlaylistRepository> playlists;
        std::shared_ptr<StorageRepository> storage;
        std::shared_ptr<UtilRepository> util;  // the PIN sent to the account service; optional
    };
    static constexpr int kNavigateDelayMs = 2000;

    SessionFlow(Parts parts, PlayListBloc* playlists, UserBloc* user = nullptr,
                ContentBloc* content = nullptr, QObject* parent = nullptr);
    ~SessionFlow() override;

    // Start-up: the account service's list (or the stored one when it cannot be reached), then
    // the most recent playlist is selected and the home screen asked for.
    QCoro::Task<> load(QObject* context = nullptr);
    QCoro::Task<> loadLocalContents(QObject* context = nullptr);
    QCoro::Task<> loadData(QObject* context, bool fromStore, QJsonObject auth);

    // Makes a playlist the source of the catalogue (empty id: the most recent one).
    QCoro::Task<> select(QObject* context, QString playlistId, bool navigate);

    // Playlist changes through the account service; true once the list shows the change.
    QCoro::Task<bool> editPlaylist(QObject* context, QString playlistId, QString name, QString url);
    QCoro::Task<bool> deletePlaylist(QObject* context, QString playlistId);

    // The selected playlist of the current list; null when none matches.
    PlayListPtr getCurrentPlaylst() const;
    int retryCounter() const { return m_retry; }
    // The source of the most recent selection (a panel account or an M3U playlist).
    const ActiveSource& source() const { return m_source; }

signals:
    // DEVICE_KEY and MAC_ADDRESS were set.
    void identityChanged();
    // Neither the account service nor the store gave a playlist list after three attempts: the
    // view offers a retry (load(context) again) or the way out.
    void noConnection(QObject* context);
    // The start-up selection asked for the catalogue 2 s ago: time for the home screen.
    void readyForHome();
    // A selection made a new source; the catalogue load it asked for carries it too.
    void sourceChanged(const orvane::ActiveSource& source);

private:
    void reportNoConnection(QObject* context);

    Parts m_parts;
    QPointer<PlayListBloc> m_playlists;
    QPointer<UserBloc> m_user;
    QPointer<ContentBloc> m_content;
    int m_retry = 0;
    ActiveSource m_source;
};

}  // namespace orvane
