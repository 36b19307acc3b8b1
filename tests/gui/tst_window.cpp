/*
 * Checks the player's start-up end to end. initTestCase gives the run its own app-data store and
 * writes an .env file, and the first case confirms that PlayerApp::prepare took those two values
 * into AppConfig before it mounts the QML root. The window must come up hidden and frameless, then
 * be exposed and maximised with a 1300 x 800 minimum after windowReady, and restore to that size
 * centred on its screen. The second case captures the raw request head that a client from
 * MyHttpOverrides::createClient sends to a local TCP server and looks for the User-Agent line.
 */
#include "GuiSupport.h"
#include "TestSupport.h"
#include "app/PlayerApp.h"
#include "shared/config/AppConfig.h"
#include "shared/extensions/MyHttpOverrides.h"
#include "shared/utils/AppConstants.h"
#include "views/widgets/AppRoot.h"

#include <QCoro/QCoroTask>
#include <QNetworkReply>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTcpServer>
#include <QTcpSocket>

using namespace orvane;

class TestWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // A store of its own, so runs side by side do not meet on its lock.
        QVERIFY(test::useTemporaryAppData(m_dir));
        QVERIFY(test::writeFile(m_dir.filePath(".env"), "API_URL=http://127.0.0.1:9/\nAPP_VERSION=9.9\n"));
    }

    void startsMaximisedFramelessAndNeverSmallerThanMinimum() {
        const QString error = QCoro::waitFor(PlayerApp::prepare());
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(AppConfig::get().CLIENT_VERSION, QStringLiteral("9.9"));
        QCOMPARE(AppConfig::get().API_BASE_URL, QStringLiteral("http://127.0.0.1:9/"));
        QVERIFY(AppConstants::LOCAL_DATA_PATH.endsWith("/localData"));

        std::unique_ptr<AppRoot> root;
        QQmlApplicationEngine engine;
        root = PlayerApp::mountRoot(engine, false);
        QVERIFY(root);
        QCOMPARE(engine.rootObjects().size(), 1);
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        QVERIFY(window);
        // The window stays hidden until windowReady is called, so exposure is awaited only after
        // that call.
        QVERIFY(!window->isVisible());
        QCOMPARE(window->title(), QStringLiteral("Orvane 4K Player"));
        QVERIFY(window->flags() & Qt::FramelessWindowHint);

        PlayerApp::windowReady(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->minimumSize(), QSize(1300, 800));
        QTRY_VERIFY(window->windowStates() & Qt::WindowMaximized);

        // Restored: back to 1300 x 800, centred on the screen.
        window->showNormal();
        // QTRY_ is used because restoring goes through the window system asynchronously; the
        // restored size equals the minimum checked above.
        QTRY_COMPARE(window->size(), QSize(1300, 800));
        const QPoint centre = window->screen()->availableGeometry().center();
        // One pixel of slack absorbs rounding when the free space around the window is odd and is
        // split in two.
        QVERIFY(qAbs(window->geometry().center().x() - centre.x()) <= 1);
        QVERIFY(qAbs(window->geometry().center().y() - centre.y()) <= 1);
    }

    void everyRequestCarriesTheUserAgent() {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QByteArray request;
        connect(&server, &QTcpServer::newConnection, this, [&] {
            QTcpSocket* s = server.nextPendingConnection();
            connect(s, &QTcpSocket::readyRead, s, [&, s] {
                request += s->readAll();
                // readyRead can deliver the head in pieces, so bytes accumulate in request until
                // the blank line that ends the headers arrives.
                if (request.contains("\r\n\r\n")) {
                    s->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
                    s->disconnectFromHost();
                }
            });
        });
        std::unique_ptr<QNetworkAccessManager> nam(MyHttpOverrides::createClient());
        QNetworkReply* reply =
            nam->get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(server.serverPort()))));
        QTRY_VERIFY(reply->isFinished());
        QVERIFY2(request.contains("User-Agent: Orvane 4K Player\r\n"), request.constData());
        reply->deleteLater();
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
