#pragma once

#include "models/PlayListModel.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace orvane {

class PlayListBloc;

// The session with the account service: authentication, the playlist list (live or stored for
// offline starts), the parental PIN and the playlist changes the user makes.
class PlaylistRepository : public QObject {
    Q_OBJECT
public:
    static constexpr int kTimeoutMs = 60000;

    explicit PlaylistRepository(QObject* parent = nullptr);
    ~PlaylistRepository() override;

    // The playlist state the list goes to. Set by the application root.
    void attach(PlayListBloc* playlists);
    // Playlist selection (empty id: the most recent one) with navigation; installed by selection.
    using Selector = std::function<QCoro::Task<>(QObject* context, QString playlistId)>;
    void setSelector(Selector selector) { m_selector = std::move(selector); }
    // Empties the catalogue when the last playlist goes; installed by the catalogue state.
    void setCatalogueClearer(std::function<void()> clear) { m_clearCatalogue = std::move(clear); }

    QCoro::Task<> load(QObject* context);
    QCoro::Task<> loadLocalContents(QObject* context);
    QCoro::Task<> loadData(QObject* context, bool fromStore, QJsonObject auth);
    void showNoConnectAlert(QObject* context, std::function<void()> retry);
    QCoro::Task<bool> updatePin(QString pin);
    QCoro::Task<bool> editPlaylist(QObject* context, QString playlistId, QString name, QString url);
    QCoro::Task<bool> deletePlaylist(QObject* context, QString playlistId);

    int retryCounter() const { return m_retry; }

    // POSTs {"data": envelope of request} to API_BASE_URL + path; the answer when it is a JSON
    // object, nothing on any failure.
    QCoro::Task<std::optional<QJsonObject>> post(QString path, QJsonObject request);

signals:
    // DEVICE_KEY and MAC_ADDRESS were set.
    void identityChanged();
    // The no-connection view was shown (tests and the splash watch it).
    void noConnection();

private:
    QCoro::Task<> runSelection(QObject* context, QString playlistId);

    std::unique_ptr<QNetworkAccessManager> m_network;
    QPointer<PlayListBloc> m_playlists;
    Selector m_selector;
    std::function<void()> m_clearCatalogue;
    int m_retry = 0;
};

}  // namespace orvane
