/*
 * Every client made here adds the default User-Agent to requests that lack one. It also gives each
 * reply a single-shot timer that aborts the reply at the download deadline and marks it with
 * kDeadlinePassed. failure turns that mark into a log reason. QML engines get their clients from
 * the factory, each with its own image disk cache.
 */
#include "MyHttpOverrides.h"

#include "shared/config/AppConfig.h"
#include "shared/utils/AppConstants.h"

#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace orvane {

QString MyHttpOverrides::userAgent() {
    return AppConstants::USER_AGENT_DEFAULT;
}

QNetworkAccessManager* MyHttpOverrides::createClient(QObject* parent) {
    return new UserAgentNetworkAccessManager(parent);
}

void MyHttpOverrides::install(QQmlEngine* engine) {
    engine->setNetworkAccessManagerFactory(new UserAgentNetworkAccessManagerFactory());
}

bool MyHttpOverrides::deadlinePassed(const QNetworkReply* reply) {
    return reply && reply->property(kDeadlinePassed).toBool();
}

bool MyHttpOverrides::isWebAddress(const QString& address, QString* scheme) {
    const QString found = QUrl(address.trimmed()).scheme().toLower();
    if (scheme) *scheme = found.isEmpty() ? QStringLiteral("(none)") : found;
    return found == QLatin1String("http") || found == QLatin1String("https");
}

QString MyHttpOverrides::failure(const QNetworkReply* reply) {
    if (!reply) return {};
    // The deadline is named first, because the abort leaves the reply with an operation-cancelled
    // error that would hide the cause.
    if (deadlinePassed(reply))
        return QStringLiteral("took longer than the download deadline (%1 s)")
            .arg(AppConfig::get().DOWNLOAD_DEADLINE_MS / 1000);
    return reply->errorString();
}

QNetworkReply* UserAgentNetworkAccessManager::createRequest(Operation op, const QNetworkRequest& request,
                                                            QIODevice* data) {
    QNetworkReply* reply = nullptr;
    // The raw header is checked, so an agent the caller set is kept.
    if (request.hasRawHeader("User-Agent")) {
        reply = QNetworkAccessManager::createRequest(op, request, data);
    } else {
        QNetworkRequest withAgent(request);
        withAgent.setHeader(QNetworkRequest::UserAgentHeader, MyHttpOverrides::userAgent());
        reply = QNetworkAccessManager::createRequest(op, withAgent, data);
    }
    // A reply that is already finished needs no timer.
    if (!reply || reply->isFinished()) return reply;
    // The timer is parented to the reply and goes with it.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [reply] {
        // The timeout may already be queued when the reply finishes; a finished reply is left
        // alone.
        if (reply->isFinished()) return;
        reply->setProperty(MyHttpOverrides::kDeadlinePassed, true);
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, deadline, &QTimer::stop);
    // QTimer takes an int, so the value is clamped; the largest setting, 86400000 ms, fits anyway.
    deadline->start(int(std::min<qint64>(AppConfig::get().DOWNLOAD_DEADLINE_MS, INT_MAX)));
    return reply;
}

QNetworkAccessManager* UserAgentNetworkAccessManagerFactory::create(QObject* parent) {
    QNetworkAccessManager* client = MyHttpOverrides::createClient(parent);
    // Pictures (posters, logos, photos) come through a disk cache. Each client the engine makes
    // (one per loader thread) gets its own directory: a cache directory is not shared safely.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!base.isEmpty()) {
        auto* cache = new QNetworkDiskCache(client);
        // The counter gives images-0, images-1 and so on, one directory per client.
        cache->setCacheDirectory(base + QStringLiteral("/images-%1").arg(m_created.fetch_add(1)));
        cache->setMaximumCacheSize(256LL * 1024 * 1024);
        client->setCache(cache);
    }
    return client;
}

}  // namespace orvane
