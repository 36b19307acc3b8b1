#pragma once

#include "PanelAddress.h"
#include "models/ActiveSource.h"
#include "models/PlayListModel.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace orvane {

class DataEncodeRepository;

// The account service and panel calls of a session: authentication, the parental PIN, the
// playlist changes the user makes, and the panel login of a selected playlist. It returns what
// the services answered; the session flow decides what happens next.
class PlaylistRepository : public QObject {
    Q_OBJECT
public:
    static constexpr int kTimeoutMs = 60000;

    // What a playlist address turned out to be once selected.
    struct PanelLogin {
        bool isPanel = false;             // false: read it as an M3U playlist
        std::optional<QString> expireAt;  // the account's expiry, after a login that worked
        ActiveSource source;              // what the catalogue and the players use from now on
    };

    explicit PlaylistRepository(std::shared_ptr<DataEncodeRepository> envelope = {},
                                QObject* parent = nullptr);
    ~PlaylistRepository() override;

    // The authentication object of the account service; nothing on any failure.
    QCoro::Task<std::optional<QJsonObject>> authenticate();
    // Sends only pinDigest(pin): the account service never sees the PIN itself.
    QCoro::Task<bool> updatePin(QString pin);
    // SHA-256 (hex) of the MAC address and the PIN.
    static QString pinDigest(const QString& pin);
    // The added or changed playlist as the service answered it; null when refused.
    QCoro::Task<PlayListPtr> editPlaylist(QString playlistId, QString name, QString url);
    // True when the service confirmed the deletion.
    QCoro::Task<bool> deletePlaylist(QString playlistId);

    // Takes the address apart and logs in when it names a panel account. The source starts from
    // `previous` (its user agent, and its panel values when the address cannot be read).
    QCoro::Task<PanelLogin> checkIsXtreme(QString address, ActiveSource previous);
    // Logs in to the panel at apiUrl (PANEL_API_URL): the expiry and the clock offset on success.
    QCoro::Task<std::optional<PanelLoginAnswer>> login(QString apiUrl);

    // POSTs {"data": envelope of request} to API_BASE_URL + path; the answer when it is a JSON
    // object, nothing on any failure.
    QCoro::Task<std::optional<QJsonObject>> post(QString path, QJsonObject request);

private:
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::shared_ptr<DataEncodeRepository> m_envelope;
};

}  // namespace orvane
