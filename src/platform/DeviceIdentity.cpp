/*
 * Finds a hardware address and a machine identifier for this device. On Windows the address comes
 * from running getmac and reading its text output through parseGetmac. Elsewhere Qt's interface
 * list is reduced to Interface records and filtered by pickInterface, so both rules can be
 * exercised on plain data. machineId does not depend on either rule and runs synchronously.
 */
#include "DeviceIdentity.h"

#include <QFile>
#include <QNetworkInterface>
#include <QSysInfo>

#ifdef Q_OS_WIN
#include <QCoro/QCoroProcess>
#include <QProcess>
#endif

namespace orvane {

std::optional<QString> DeviceIdentity::parseGetmac(const QString& output) {
    std::optional<QString> found;
    const QStringList lines = output.split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        // Columns are separated by runs of spaces, so splitting on two spaces keeps single spaces
        // inside the transport name; trimmed also strips the \r of Windows line ends.
        const QStringList fields = raw.trimmed().split(QStringLiteral("  "));
        // Header and ruler lines have no '-' in their first column; an adapter line such as
        // 00-1A-2B-3C-4D-5E does, and it becomes 00:1A:2B:3C:4D:5E.
        if (!fields.first().contains(QLatin1Char('-'))) continue;
        if (fields.size() < 2) break;
        if (fields.at(1).toLower().contains(QLatin1String("media disconnected"))) continue;
        found = QString(fields.first()).replace(QLatin1Char('-'), QLatin1Char(':'));
    }
    return found;
}

std::optional<QString> DeviceIdentity::pickInterface(const QList<Interface>& interfaces) {
    std::optional<QString> found;
    for (const Interface& i : interfaces) {
        const QString address = i.hardwareAddress;
        QString digits = address;
        // An all-zero address like 00:00:00:00:00:00 leaves no digits and is skipped.
        digits.remove(QLatin1Char(':')).remove(QLatin1Char('0'));
        if (!i.up || i.loopback || address.isEmpty() || digits.isEmpty()) continue;
        found = address.toUpper();
    }
    return found;
}

QCoro::Task<std::optional<QString>> DeviceIdentity::macAddress() {
#ifdef Q_OS_WIN
    QProcess getmac;
    getmac.start(QStringLiteral("getmac"), {});
    auto process = qCoro(getmac);
    if (!co_await process.waitForStarted() || !co_await process.waitForFinished()) co_return std::nullopt;
    if (getmac.exitStatus() != QProcess::NormalExit || getmac.exitCode() != 0) co_return std::nullopt;
    co_return parseGetmac(QString::fromLocal8Bit(getmac.readAllStandardOutput()));
#else
    QList<Interface> interfaces;
    for (const QNetworkInterface& n : QNetworkInterface::allInterfaces()) {
        const auto flags = n.flags();
        interfaces.append({n.hardwareAddress(), bool(flags & QNetworkInterface::IsUp),
                           bool(flags & QNetworkInterface::IsLoopBack)});
    }
    co_return pickInterface(interfaces);
#endif
}

QString DeviceIdentity::machineId() {
    QString id;
#ifndef Q_OS_WIN
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        QFile f(QString::fromLatin1(path));
        if (f.open(QIODevice::ReadOnly)) {
            id = QString::fromLatin1(f.readAll()).trimmed();
            if (!id.isEmpty()) break;
        }
    }
#endif
    if (id.isEmpty()) id = QString::fromLatin1(QSysInfo::machineUniqueId());
    return id.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
}

}  // namespace orvane
