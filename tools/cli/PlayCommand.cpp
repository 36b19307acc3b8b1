// orvane-cli play: opens an address in the live configuration without output and reports what
// the engine saw.
#include "CliCommands.h"

#include "player/MpvEngine.h"
#include "shared/config/AppConfig.h"
#include "shared/utils/AppConstants.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

#include <cstdio>

namespace orvane::cli {

namespace {

// Written by hand so the keys keep the documented order.
QByteArray quoted(const QString& s) {
    const QByteArray a = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return a.mid(1, a.size() - 2);
}

QByteArray tracksJson(const QList<MediaTrack>& tracks) {
    QByteArrayList items;
    for (const MediaTrack& t : tracks)
        items.append("{\"id\":" + quoted(t.id) + ",\"lang\":" + quoted(t.lang) +
                     ",\"title\":" + quoted(t.title) + ",\"codec\":" + quoted(t.codec) + "}");
    return "[" + items.join(',') + "]";
}

}  // namespace

int playCommand(const QStringList& arguments) {
    QStringList args = arguments;
    QString url;
    QString userAgent = AppConstants::USER_AGENT_DEFAULT;
    double seconds = 5;
    bool firstFrame = false;
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        if (a == QLatin1String("--seconds") && !args.isEmpty()) {
            bool ok = false;
            seconds = args.takeFirst().toDouble(&ok);
            if (!ok || seconds < 0) return usage();
        } else if (a == QLatin1String("--first-frame")) {
            firstFrame = true;
        } else if (a == QLatin1String("--user-agent") && !args.isEmpty()) {
            userAgent = args.takeFirst();
        } else if (url.isEmpty() && !a.startsWith(QLatin1String("--"))) {
            url = a;
        } else {
            return usage();
        }
    }
    if (url.isEmpty()) return usage();

    // The build's decoding choice; the CLI has no user settings.
    MpvEngine engine(
        MpvEngine::Profile::Live, MpvEngine::Output::Headless,
        AppConfig::get().HARDWARE_DECODING ? MpvEngine::Decoding::Hardware : MpvEngine::Decoding::Software);
    if (!engine.isValid()) {
        std::fprintf(stderr, "%s\n", qPrintable(engine.error()));
        return 2;
    }
    // Started means: a position or the end of the file was reached before the wait ran out.
    bool started = false;
    QObject::connect(&engine, &MediaEngine::positionChanged, &engine, [&](double p) { started |= p > 0; });
    QObject::connect(&engine, &MediaEngine::completed, &engine, [&] { started = true; });
    // --first-frame: stop as soon as the first frame is decoded (buffering ends without an error).
    QElapsedTimer clock;
    qint64 firstFrameMs = -1;
    QObject::connect(&engine, &MediaEngine::bufferingChanged, &engine, [&](bool buffering) {
        if (!buffering && firstFrameMs < 0 && engine.error().isEmpty()) {
            firstFrameMs = clock.elapsed();
            if (firstFrame) QCoreApplication::quit();
        }
    });
    clock.start();
    engine.setUserAgent(userAgent);
    engine.open(url, {{QStringLiteral("http-user-agent"), userAgent}});
    QTimer::singleShot(int(seconds * 1000), qApp, &QCoreApplication::quit);
    QCoreApplication::exec();

    const bool played = (started || (firstFrame && firstFrameMs >= 0)) && engine.error().isEmpty();
    const QByteArray text =
        "{\"playing\":" + QByteArray(played ? "true" : "false") +
        ",\"position\":" + QByteArray::number(engine.position(), 'f', 3) +
        ",\"duration\":" + QByteArray::number(engine.duration(), 'f', 3) +
        ",\"audio_tracks\":" + tracksJson(engine.audioTracks()) +
        ",\"subtitle_tracks\":" + tracksJson(engine.subtitleTracks()) +
        (firstFrame ? ",\"first_frame_ms\":" + QByteArray::number(firstFrameMs) : QByteArray()) + "}";
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fputc('\n', stdout);
    return played ? 0 : 1;
}

}  // namespace orvane::cli
