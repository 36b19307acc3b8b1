#pragma once

#include "DeviceRegistry.h"
#include "repositories/data_encode/DataEncodeRepository.h"

#include <QJsonObject>

#include <optional>

namespace orvane::backend {

// The four requests the player sends. Each takes the raw request body and gives the HTTP status
// and JSON object to answer with; failures answer {"status": false, "error": text}.
class AccountApi {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    // Listed first for every device when configured; nobody can change it.
    static constexpr const char* DEMO_ID = "0";

    AccountApi(DeviceRegistry& registry, DataEncodeRepository envelope, QString demoPlaylistUrl);

    Reply authenticate(const QByteArray& body) const;
    Reply updatePin(const QByteArray& body) const;
    Reply savePlaylist(const QByteArray& body) const;
    Reply deletePlaylist(const QByteArray& body) const;

    static Reply error(int status, const QString& message);
    static QJsonObject playlistObject(const DeviceRegistry::Playlist& p);

private:
    struct Request;

    std::optional<QJsonObject> open(const QByteArray& body, Reply* failure) const;
    std::optional<DeviceRegistry::Device> device(const Request& request, Reply* failure) const;

    DeviceRegistry& m_registry;
    DataEncodeRepository m_envelope;
    QString m_demoUrl;
};

}  // namespace orvane::backend
