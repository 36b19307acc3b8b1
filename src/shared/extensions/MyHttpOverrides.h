#pragma once

#include <atomic>

#include <QNetworkAccessManager>
#include <QQmlNetworkAccessManagerFactory>

class QQmlEngine;

namespace orvane {

// Every HTTP client of the process comes from here, so every request carries our User-Agent
// unless the caller set one itself. Nothing else about the platform client changes.
class MyHttpOverrides {
public:
    static QNetworkAccessManager* createClient(QObject* parent = nullptr);
    // Image loading and any other network access from QML.
    static void install(QQmlEngine* engine);
    static QString userAgent();
};

class UserAgentNetworkAccessManager : public QNetworkAccessManager {
    Q_OBJECT
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override;
};

class UserAgentNetworkAccessManagerFactory : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager* create(QObject* parent) override;

private:
    std::atomic<int> m_created{0};
};

}  // namespace orvane
