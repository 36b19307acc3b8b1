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
class UserBloc;
class ContentBloc;

// One playlist address taken apart into the panel's host and account.
struct PanelAddress {
    QString host;
    QString username;
    QString password;

    // Nothing when the address cannot be read (or the path shape lacks a password).
    static std::optional<PanelAddress> split(const QString& address);
    // The panel API address; the account is percent-encoded so any character is safe.
    QString apiUrl() const;
};

// The session with the account service: authentication, the playlist list (live or stored for
// offline starts), the parental PIN and the playlist changes the user makes.
class PlaylistRepository : public QObject {
    Q_OBJECT
public:
    static constexpr int kTimeoutMs = 60000;

    explicit PlaylistRepository(QObject* parent = nullptr);
    ~PlaylistRepository() override;

    // The playlist state the list goes to. Set by the application root.
    void attach(PlayListBloc* playlists, UserBloc* user = nullptr, ContentBloc* content = nullptr);
    // Replaces the splash with the home screen at the end of a start-up selection.
    void setNavigator(std::function<void()> navigate) { m_navigate = std::move(navigate); }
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

    // Selection: makes a playlist the source of the catalogue (empty id: the most recent one).
    QCoro::Task<> select(QObject* context, QString playlistId, bool navigate);
    QCoro::Task<bool> checkIsXtreme(QObject* context, QString address);
    QCoro::Task<bool> login(QObject* context);
    // The selected playlist of the current list; null when none matches.
    PlayListPtr getCurrentPlaylst(QObject* context) const;

    int retryCounter() const { return m_retry; }
    static constexpr int kNavigateDelayMs = 2000;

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
    QPointer<UserBloc> m_user;
    QPointer<ContentBloc> m_content;
    std::function<void()> m_navigate;
    Selector m_selector;
    std::function<void()> m_clearCatalogue;
    int m_retry = 0;
};

}  // namespace orvane
