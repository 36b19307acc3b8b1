#include "MyHttpOverrides.h"

#include "shared/utils/AppConstants.h"

#include <QNetworkRequest>
#include <QQmlEngine>

namespace orvane {

QString MyHttpOverrides::userAgent() { return AppConstants::USER_AGENT_DEFAULT; }

QNetworkAccessManager* MyHttpOverrides::createClient(QObject* parent) {
    return new UserAgentNetworkAccessManager(parent);
}

void MyHttpOverrides::install(QQmlEngine* engine) {
    engine->setNetworkAccessManagerFactory(new UserAgentNetworkAccessManagerFactory());
}

QNetworkReply* UserAgentNetworkAccessManager::createRequest(Operation op, const QNetworkRequest& request,
                                                            QIODevice* data) {
    if (request.hasRawHeader("User-Agent"))
        return QNetworkAccessManager::createRequest(op, request, data);
    QNetworkRequest withAgent(request);
    withAgent.setHeader(QNetworkRequest::UserAgentHeader, MyHttpOverrides::userAgent());
    return QNetworkAccessManager::createRequest(op, withAgent, data);
}

QNetworkAccessManager* UserAgentNetworkAccessManagerFactory::create(QObject* parent) {
    return MyHttpOverrides::createClient(parent);
}

}  // namespace orvane
