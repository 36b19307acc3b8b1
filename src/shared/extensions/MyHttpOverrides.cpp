#include "MyHttpOverrides.h"

#include "shared/utils/AppConstants.h"

#include <QNetworkDiskCache>
#include <QNetworkRequest>
#include <QQmlEngine>
#include <QStandardPaths>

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

QNetworkReply* UserAgentNetworkAccessManager::createRequest(Operation op, const QNetworkRequest& request,
                                                            QIODevice* data) {
    if (request.hasRawHeader("User-Agent")) return QNetworkAccessManager::createRequest(op, request, data);
    QNetworkRequest withAgent(request);
    withAgent.setHeader(QNetworkRequest::UserAgentHeader, MyHttpOverrides::userAgent());
    return QNetworkAccessManager::createRequest(op, withAgent, data);
}

QNetworkAccessManager* UserAgentNetworkAccessManagerFactory::create(QObject* parent) {
    QNetworkAccessManager* client = MyHttpOverrides::createClient(parent);
    // Pictures (posters, logos, photos) come through a disk cache. Each client the engine makes
    // (one per loader thread) gets its own directory: a cache directory is not shared safely.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!base.isEmpty()) {
        auto* cache = new QNetworkDiskCache(client);
        cache->setCacheDirectory(base + QStringLiteral("/images-%1").arg(m_created.fetch_add(1)));
        cache->setMaximumCacheSize(256LL * 1024 * 1024);
        client->setCache(cache);
    }
    return client;
}

}  // namespace orvane
