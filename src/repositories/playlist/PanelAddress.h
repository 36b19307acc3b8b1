#pragma once

#include "models/ActiveSource.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace orvane {

// One playlist address taken apart into the panel's host and account.
struct PanelAddress {
    QString host;
    QString username;
    QString password;

    // Nothing when the address cannot be read (or the path shape lacks a password).
    static std::optional<PanelAddress> split(const QString& address);
    // The panel API address; the account is percent-encoded so any character is safe.
    QString apiUrl() const;
    // A panel source of this account (clock offset 0 until a login tells it).
    ActiveSource source() const;
};

// What a panel's login answer (player_api.php) says, read without the network.
struct PanelLoginAnswer {
    QString expiry;     // the account's expiry as text, "null" when the panel sent none
    qint64 offset = 0;  // the panel clock minus ours, in seconds

    // Nothing when the answer is not a login answer; *problem says why.
    static std::optional<PanelLoginAnswer> read(const QByteArray& body, QString* problem = nullptr);
};

}  // namespace orvane
