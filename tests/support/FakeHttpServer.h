/*
 * A loopback HTTP server for tests. The constructor listens on a port the system picks, and every
 * accepted connection gets its own buffer. Each time bytes arrive, the head and the body announced
 * by Content-Length are awaited. The request is then recorded in order, and the handler's Answer
 * is written with "Connection: close". Normally the socket closes after the answer; when trickleMs
 * is set it stays open and keeps receiving spaces.
 */
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>

namespace orvane::test {

// A loopback HTTP/1.1 server whose answers a test scripts: every request is recorded and the
// handler gives the status and body.
class FakeHttpServer : public QObject {
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QByteArray body;
    };
    struct Answer {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        // Above the body's size: the connection closes before the announced end. kNoLength: the
        // answer announces no length and ends with the connection.
        qsizetype contentLength = -1;
        // Above 0: after the body, one more byte every so many milliseconds, never ending.
        int trickleMs = 0;
    };
    // Distinct from -1, the default, which announces the body's own size.
    static constexpr qsizetype kNoLength = -2;
    using Handler = std::function<Answer(const Request&)>;

    explicit FakeHttpServer(Handler handler) : m_handler(std::move(handler)) {
        // No port is given, so the system picks a free one; baseUrl() reads the one actually used.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) serve(s);
        });
    }

    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort()); }
    const QList<Request>& requests() const { return m_requests; }
    // Matches the request path exactly, query string included.
    int count(const QByteArray& path) const {
        int n = 0;
        for (const Request& r : m_requests) n += r.path == path;
        return n;
    }
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    void clearRequests() { m_requests.clear(); }

private:
    void serve(QTcpSocket* socket) {
        // Shared by the lambda so that partial data survives between readyRead calls.
        auto buffer = std::make_shared<QByteArray>();
        // A socket deletes itself once the peer or disconnectFromHost closes it.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            *buffer += socket->readAll();
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            // Nothing is parsed until the blank line ending the head has arrived.
            if (end < 0) return;
            const QByteArray head = buffer->left(end);
            qsizetype length = 0;
            for (const QByteArray& line : head.split('\n'))
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toLongLong();
            // The head ending at offset 100 with length 20 needs at least 124 bytes: head, four
            // separator bytes and the body.
            if (buffer->size() < end + 4 + length) return;
            // The request line's first two words are the method and the path.
            const QList<QByteArray> first = head.left(head.indexOf("\r\n")).split(' ');
            Request r{first.value(0), first.value(1), buffer->mid(end + 4, length)};
            // Consumed bytes are dropped so that a later request on the same buffer starts at its
            // head.
            buffer->remove(0, end + 4 + length);
            m_requests.append(r);
            const Answer a = m_handler(r);
            const QByteArray announced =
                a.contentLength == kNoLength
                    ? QByteArray()
                    : "\r\nContent-Length: " +
                          QByteArray::number(a.contentLength >= 0 ? a.contentLength : a.body.size());
            // The reason phrase is always "X"; clients are expected to go by the status number.
            socket->write("HTTP/1.1 " + QByteArray::number(a.status) + " X\r\nContent-Type: " +
                          a.contentType + announced + "\r\nConnection: close\r\n\r\n" + a.body);
            if (a.trickleMs > 0) {
                // Parented to the socket, so the timer goes away with it; the answer never ends on
                // its own.
                auto* drip = new QTimer(socket);
                connect(drip, &QTimer::timeout, socket, [socket] { socket->write(" "); });
                drip->start(a.trickleMs);
                return;
            }
            socket->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    Handler m_handler;
    QList<Request> m_requests;
};

}  // namespace orvane::test
