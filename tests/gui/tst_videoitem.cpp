// The video view draws real frames of the engine in a window (run under Xvfb).
#include "TestSupport.h"

#include "player/MediaRuntime.h"
#include "player/MpvEngine.h"
#include "player/MpvVideoItem.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QGuiApplication>
#include <QImage>
#include <QQmlContext>
#include <QQuickView>
#include <QSignalSpy>
#include <QTcpServer>

Q_IMPORT_QML_PLUGIN(Orvane_PlayerPlugin)

using namespace orvane;

namespace {

// Bright pixels in the middle region; testsrc is colourful everywhere.
int brightPixels(const QImage& image) {
    int n = 0;
    for (int y = image.height() / 4; y < image.height() * 3 / 4; y += 4)
        for (int x = image.width() / 4; x < image.width() * 3 / 4; x += 4) n += qGray(image.pixel(x, y)) > 40;
    return n;
}

// Share of sampled pixels within a small distance of the reference (the counter digits differ).
double matchingShare(const QImage& image, const QImage& reference) {
    if (image.size() != reference.size()) return 0;
    int same = 0, all = 0;
    for (int y = 2; y < image.height(); y += 6)
        for (int x = 2; x < image.width(); x += 6) {
            const QRgb a = image.pixel(x, y), b = reference.pixel(x, y);
            ++all;
            same += qAbs(qRed(a) - qRed(b)) < 48 && qAbs(qGreen(a) - qGreen(b)) < 48 &&
                    qAbs(qBlue(a) - qBlue(b)) < 48;
        }
    return double(same) / all;
}

}  // namespace

class TstVideoItem : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        MediaRuntime::initialise();
        const test::RunResult r = test::run(
            QStringLiteral("ffmpeg"),
            {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=25", "-t", "20", "-c:v",
             "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", m_dir.filePath("clip.mkv")},
            {}, QProcessEnvironment::systemEnvironment(), 120000);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(test::run(QStringLiteral("ffmpeg"), {"-v", "error", "-y", "-i", m_dir.filePath("clip.mkv"),
                                                      "-frames:v", "1", m_dir.filePath("frame.png")})
                     .exitCode,
                 0);
        QVERIFY(test::writeFile(m_dir.filePath("subs.srt"), "1\n00:00:00,000 --> 00:00:20,000\nA line\n"));
        QCOMPARE(
            test::run(QStringLiteral("ffmpeg"), {"-v", "error", "-y", "-i", m_dir.filePath("clip.mkv"), "-i",
                                                 m_dir.filePath("subs.srt"), "-map", "0", "-map", "1", "-c",
                                                 "copy", "-c:s", "srt", m_dir.filePath("subs.mkv")})
                .exitCode,
            0);
        QVERIFY(test::writeFile(
            m_dir.filePath("view.qml"),
            "import QtQuick\nimport Orvane.Player\n"
            "Rectangle { width: 320; height: 240; color: \"black\"\n"
            "  MpvVideoItem { objectName: \"video\"; anchors.fill: parent; engine: videoEngine }\n"
            "}\n"));
    }

    void drawsFrames() {
        MpvEngine engine(MpvEngine::Profile::Default, MpvEngine::Output::Render);
        QVERIFY(engine.isValid());
        QQuickView view;
        view.rootContext()->setContextProperty(QStringLiteral("videoEngine"), &engine);
        view.setSource(QUrl::fromLocalFile(m_dir.filePath("view.qml")));
        QCOMPARE(view.status(), QQuickView::Ready);
        auto* item = view.rootObject()->findChild<MpvVideoItem*>(QStringLiteral("video"));
        QVERIFY(item);
        QCOMPARE(item->engine(), &engine);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(brightPixels(view.grabWindow()), 0);

        engine.open(m_dir.filePath("clip.mkv"), {});
        QTRY_VERIFY_WITH_TIMEOUT(engine.playing() && engine.position() > 0.5, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(brightPixels(view.grabWindow()) > 50, 20000);
        // Upright and in its colours: most samples match a frame decoded by ffmpeg.
        QTRY_VERIFY_WITH_TIMEOUT(matchingShare(view.grabWindow(), QImage(m_dir.filePath("frame.png"))) > 0.9,
                                 10000);
        engine.stop();
    }

    // mpv draws no more pixels than the video has; the view scales them up. Subtitles, drawn by
    // mpv into the same buffer, keep the view's resolution.
    void drawsAtTheVideosSize_data() {
        QTest::addColumn<QSize>("viewSize");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("small video on a big view") << QSize(640, 480) << "clip.mkv" << QSize(320, 240);
        QTest::newRow("a wider view keeps its shape") << QSize(960, 480) << "clip.mkv" << QSize(480, 240);
        QTest::newRow("video larger than the view") << QSize(160, 120) << "clip.mkv" << QSize(160, 120);
        QTest::newRow("subtitles") << QSize(640, 480) << "subs.mkv" << QSize(640, 480);
    }
    void drawsAtTheVideosSize() {
        QFETCH(QSize, viewSize);
        QFETCH(QString, file);
        QFETCH(QSize, expected);
        MpvEngine engine(MpvEngine::Profile::Default, MpvEngine::Output::Render);
        QQuickView view;
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.rootContext()->setContextProperty(QStringLiteral("videoEngine"), &engine);
        view.setSource(QUrl::fromLocalFile(m_dir.filePath("view.qml")));
        view.resize(viewSize);
        auto* item = view.rootObject()->findChild<MpvVideoItem*>(QStringLiteral("video"));
        QVERIFY(item);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        engine.open(m_dir.filePath(file), {});
        QTRY_VERIFY_WITH_TIMEOUT(engine.playing() && engine.position() > 0.5, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(item->frameSize(), expected, 10000);
        // The whole picture, in its place: a stretched or cropped buffer would not match.
        if (file == QLatin1String("clip.mkv")) {
            const QImage reference = QImage(m_dir.filePath("frame.png"))
                                         .scaled(viewSize.height() * 4 / 3, viewSize.height(),
                                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            QTRY_VERIFY_WITH_TIMEOUT(
                matchingShare(view.grabWindow().copy((viewSize.width() - reference.width()) / 2, 0,
                                                     reference.width(), reference.height()),
                              reference) > 0.9,
                10000);
        }
        // The next stream of the same size goes on in the same buffer: no reallocation, and no
        // first frame drawn at the view's full size while the new size is not yet known.
        QSignalSpy resized(item, &MpvVideoItem::frameSizeChanged);
        engine.open(m_dir.filePath(file), {});
        QTRY_VERIFY_WITH_TIMEOUT(engine.playing() && !engine.buffering() && engine.position() > 0.5, 20000);
        QCOMPARE(resized.count(), 0);
        engine.stop();
    }

    // While a channel starts the scene is not drawn again for the view's sake (mpv would wait for
    // that frame before it shows the new picture). A server that never answers keeps the stream
    // starting; a headless engine sends no frames of its own.
    void startingStreamDrawsNothing() {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        MpvEngine engine(MpvEngine::Profile::Live, MpvEngine::Output::Headless);
        QQuickView view;
        view.rootContext()->setContextProperty(QStringLiteral("videoEngine"), &engine);
        view.setSource(QUrl::fromLocalFile(m_dir.filePath("view.qml")));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy frames(&view, &QQuickWindow::frameSwapped);
        QTest::qWait(300);
        frames.clear();
        engine.open(QStringLiteral("http://127.0.0.1:%1/live.ts").arg(silent.serverPort()), {});
        QVERIFY(engine.buffering());
        QTest::qWait(500);
        QVERIFY(engine.buffering());
        QCOMPARE(frames.count(), 0);
        engine.stop();
    }
};

int main(int argc, char** argv) {
    // OpenGL must be chosen before the application object.
    MediaRuntime::initialiseBeforeApplication();
    QGuiApplication app(argc, argv);
    TstVideoItem test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_videoitem.moc"
