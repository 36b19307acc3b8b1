#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace orvane {

// Where the machine's identity comes from: a network adapter's MAC address, else the system's
// machine identifier.
class DeviceIdentity {
public:
    struct Interface {
        QString hardwareAddress;
        bool up = false;
        bool loopback = false;
    };

    // The Windows `getmac` listing: the last connected adapter wins; a listed adapter without a
    // transport field ends the scan. The address comes back with ":" separators.
    static std::optional<QString> parseGetmac(const QString& output);
    // The same rule over network interfaces: the last one that is up, not loopback and has an
    // address.
    static std::optional<QString> pickInterface(const QList<Interface>& interfaces);

    // This machine's MAC address, by the platform's rule; nothing when none is found.
    static QCoro::Task<std::optional<QString>> macAddress();
    // The system's machine identifier without "{" and "}"; "" when the system has none.
    static QString machineId();
};

}  // namespace orvane
