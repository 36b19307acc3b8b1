#pragma once

#include <QHash>
#include <QString>

#include <chrono>
#include <mutex>
#include <optional>

namespace orvane::backend {

// Sessions of the management page, held in memory: a restart signs everyone out.
class WebSessions {
public:
    struct Session {
        QString id;
        QString csrf;
        qint64 device = 0;  // 0 until signed in
        QString notice;
        bool noticeIsError = false;
    };

    static constexpr auto IDLE_LIMIT = std::chrono::minutes(30);
    // Each kind has its own cap, so anonymous visits can never push a signed-in session out.
    static constexpr int MAX_ANONYMOUS = 5000;
    static constexpr int MAX_SIGNED_IN = 5000;

    // A fresh id and CSRF token each time, so signing in never keeps an id that existed before.
    Session start(qint64 device);
    std::optional<Session> find(const QString& id);
    void end(const QString& id);
    void setNotice(const QString& id, const QString& text, bool isError);
    // The notice is shown once.
    Session takeNotice(const QString& id);

private:
    struct Entry {
        Session session;
        std::chrono::steady_clock::time_point expires;
    };

    void prune(bool signedIn);

    std::mutex m_mutex;
    QHash<QString, Entry> m_entries;
    int m_signedIn = 0;  // entries with a device
};

}  // namespace orvane::backend
