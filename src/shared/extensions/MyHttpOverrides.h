#pragma once

#include <atomic>

#include <QNetworkAccessManager>
#include <QQmlNetworkAccessManagerFactory>

class QNetworkReply;
class QQmlEngine;

namespace orvane {

// Every HTTP client of the process comes from here, so every request carries our User-Agent
// unless the caller set one itself, and every request ends by the download deadline whatever
// its own idle time-out (which restarts with each byte).
class MyHttpOverrides {
public:
    static QNetworkAccessManager* createClient(QObject* parent = nullptr);
    // Image loading and any other network access from QML.
    static void install(QQmlEngine* engine);
    static QString userAgent();
    // Set on a reply that was ended because it passed DOWNLOAD_DEADLINE_S.
    static constexpr const char* kDeadlinePassed = "orvaneDeadlinePassed";
    static bool deadlinePassed(const QNetworkReply* reply);
    // Whether an address from outside (a playlist, a guide, an installer) may be fetched: http or
    // https only, so that no outside text makes the player read its own files. The scheme found
    // goes to *scheme for the log ("(none)" when there is none).
    static bool isWebAddress(const QString& address, QString* scheme = nullptr);
    // Why a reply failed, for the log: its error, or the deadline.
    static QString failure(const QNetworkReply* reply);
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
