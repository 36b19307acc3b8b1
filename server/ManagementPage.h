#pragma once

#include "DeviceRegistry.h"
#include "WebSessions.h"

#include <QHash>
#include <QString>

#include <mutex>

namespace orvane::backend {

// The web page where a person signs in with the MAC address and device key the player shows
// and manages that device's playlists. Plain HTML forms, no script.
class ManagementPage {
public:
    struct Request {
        QString sessionId;  // from the cookie, may be empty
        QHash<QString, QString> form;
        QString client;  // remote address, for the sign-in limit
    };

    struct Reply {
        int status = 200;
        QByteArray html;
        QByteArray location;   // a redirect when set
        QString startSession;  // cookie to set
        bool endSession = false;
    };

    static constexpr const char* COOKIE = "orvane_session";
    static constexpr int MAX_FAILED_SIGN_INS = 10;

    ManagementPage(DeviceRegistry& registry, QString demoPlaylistUrl);

    Reply show(const Request& request);     // GET / and /manage/playlists/
    Reply signIn(const Request& request);   // POST /manage/sign-in
    Reply signOut(const Request& request);  // POST /manage/sign-out
    Reply save(const Request& request);     // POST /manage/save (add when playlist_id is empty)
    Reply remove(const Request& request);   // POST /manage/delete

    static QString escape(QStringView text);

private:
    // The session when the request carries its CSRF token, else nothing.
    std::optional<WebSessions::Session> checked(const Request& request);
    Reply refused() const;
    Reply back(const QString& sessionId, const QString& notice, bool isError);
    bool signInAllowed(const QString& client);
    void noteSignIn(const QString& client, bool succeeded);

    // `mac`: what was typed, kept after a refusal so that only the key has to be typed again.
    QByteArray signInPage(const WebSessions::Session& session, const QString& error,
                          const QString& mac = {}) const;
    QByteArray listPage(const WebSessions::Session& session, const DeviceRegistry::Device& device) const;

    DeviceRegistry& m_registry;
    WebSessions m_sessions;
    QString m_demoUrl;

    struct Failures {
        int count = 0;
        std::chrono::steady_clock::time_point since;
    };
    std::mutex m_failuresMutex;
    QHash<QString, Failures> m_failures;
};

}  // namespace orvane::backend
