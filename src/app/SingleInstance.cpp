/*
 * Lets one player own a data folder. The owner serves a local socket for that folder; a later
 * start connects, sends the raise line and treats the raised answer as a hand-over.
 */
#include "SingleInstance.h"

#include "shared/utils/LogCategories.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace orvane {

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {
    // Only the same user can connect to the socket.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                // Waits until a whole line has arrived; any line other than the raise line is
                // dropped without an answer.
                if (!socket->canReadLine()) return;
                if (socket->readLine() != kRaise) {
                    socket->disconnectFromServer();
                    return;
                }
                qCInfo(lcViews) << "another start on this data folder: raising the window";
                if (m_raise) m_raise();
                // The answer is sent even while no raise action is set, so the second start still
                // ends.
                socket->write(kRaised);
                socket->flush();
                socket->disconnectFromServer();
            });
        }
    });
}

void SingleInstance::setDataFolder(const QString& folder) {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    // Named after the folder: another data folder is another player.
    const QByteArray key =
        QCryptographicHash::hash(QDir(folder).absolutePath().toUtf8(), QCryptographicHash::Sha1);
    // The socket is named by the first 16 hex digits of the SHA-1 of the absolute path, in the
    // runtime directory or else the temp directory.
    m_path = dir + QStringLiteral("/orvane-player-") + QString::fromLatin1(key.toHex().left(16));
}

bool SingleInstance::askToRaise(int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(m_path);
    // No listener within the timeout means no player owns the folder; handedOver keeps its old
    // value on every early return.
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write(kRaise);
    if (!socket.waitForBytesWritten(timeoutMs)) return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(timeoutMs)) return false;
    m_handedOver = socket.readLine() == kRaised;
    return m_handedOver;
}

bool SingleInstance::listen() {
    // The stores' lock is ours, so a socket left here is from a player that ended without
    // closing it.
    QLocalServer::removeServer(m_path);
    if (m_server.listen(m_path)) return true;
    qCWarning(lcViews) << "a second start cannot reach this player:" << m_server.errorString();
    return false;
}

}  // namespace orvane
