#include "WebSessions.h"

#include "Secrets.h"

#include <algorithm>

namespace orvane::backend {

using Clock = std::chrono::steady_clock;

void WebSessions::prune() {
    const auto now = Clock::now();
    m_entries.removeIf([now](const QHash<QString, Entry>::iterator& it) { return it->expires <= now; });
    // Anonymous visits make sessions too; past the cap the one closest to expiry goes.
    while (m_entries.size() >= MAX_SESSIONS) {
        auto oldest = std::min_element(m_entries.begin(), m_entries.end(),
                                       [](const Entry& a, const Entry& b) { return a.expires < b.expires; });
        m_entries.erase(oldest);
    }
}

WebSessions::Session WebSessions::start(qint64 device) {
    Session s{Secrets::token(), Secrets::token(), device, {}, false};
    std::lock_guard lock(m_mutex);
    prune();
    m_entries.insert(s.id, Entry{s, Clock::now() + IDLE_LIMIT});
    return s;
}

std::optional<WebSessions::Session> WebSessions::find(const QString& id) {
    std::lock_guard lock(m_mutex);
    auto it = m_entries.find(id);
    if (it == m_entries.end()) return std::nullopt;
    if (it->expires <= Clock::now()) {
        m_entries.erase(it);
        return std::nullopt;
    }
    it->expires = Clock::now() + IDLE_LIMIT;
    return it->session;
}

void WebSessions::end(const QString& id) {
    std::lock_guard lock(m_mutex);
    m_entries.remove(id);
}

void WebSessions::setNotice(const QString& id, const QString& text, bool isError) {
    std::lock_guard lock(m_mutex);
    auto it = m_entries.find(id);
    if (it == m_entries.end()) return;
    it->session.notice = text;
    it->session.noticeIsError = isError;
}

WebSessions::Session WebSessions::takeNotice(const QString& id) {
    std::lock_guard lock(m_mutex);
    auto it = m_entries.find(id);
    if (it == m_entries.end()) return {};
    Session s = it->session;
    it->session.notice.clear();
    return s;
}

}  // namespace orvane::backend
