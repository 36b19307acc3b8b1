/*
 * Keeps management-page sessions in a mutex-guarded hash keyed by session id, each with a
 * 30-minute expiry that find pushes forward on every use. start creates a session after prune
 * drops the expired ones and, when the new session's kind is at its cap, the one of that kind
 * nearest expiry. m_signedIn mirrors how many entries carry a device and is lowered on every path
 * that erases such an entry. setNotice stores a message on a session and takeNotice hands it out
 * once.
 */
#include "WebSessions.h"

#include "Secrets.h"

#include <algorithm>

namespace orvane::backend {

using Clock = std::chrono::steady_clock;

// Runs only from start, with m_mutex already held.
void WebSessions::prune(bool signedIn) {
    const auto now = Clock::now();
    m_entries.removeIf([this, now](const QHash<QString, Entry>::iterator& it) {
        if (it->expires > now) return false;
        if (it->session.device) --m_signedIn;
        return true;
    });
    // Past its kind's cap, the session of that kind closest to expiry goes.
    const int count = signedIn ? m_signedIn : int(m_entries.size()) - m_signedIn;
    // Since start inserts right after this, a kind at its cap stays there: 5000 anonymous sessions
    // plus one new visit evict one and end at 5000 again.
    if (count < (signedIn ? MAX_SIGNED_IN : MAX_ANONYMOUS)) return;
    auto oldest = m_entries.end();
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
        if ((it->session.device != 0) == signedIn &&
            (oldest == m_entries.end() || it->expires < oldest->expires))
            oldest = it;
    if (oldest == m_entries.end()) return;
    if (signedIn) --m_signedIn;
    m_entries.erase(oldest);
}

WebSessions::Session WebSessions::start(qint64 device) {
    // Both tokens are drawn before the lock is taken, so the random draws do not hold up other
    // callers.
    Session s{Secrets::token(), Secrets::token(), device, {}, false};
    std::lock_guard lock(m_mutex);
    prune(device != 0);
    m_entries.insert(s.id, Entry{s, Clock::now() + IDLE_LIMIT});
    if (device) ++m_signedIn;
    return s;
}

std::optional<WebSessions::Session> WebSessions::find(const QString& id) {
    std::lock_guard lock(m_mutex);
    auto it = m_entries.find(id);
    if (it == m_entries.end()) return std::nullopt;
    // An expired session is erased when it is looked up, even if no prune has run since it
    // expired.
    if (it->expires <= Clock::now()) {
        if (it->session.device) --m_signedIn;
        m_entries.erase(it);
        return std::nullopt;
    }
    it->expires = Clock::now() + IDLE_LIMIT;
    return it->session;
}

void WebSessions::end(const QString& id) {
    std::lock_guard lock(m_mutex);
    auto it = m_entries.find(id);
    if (it == m_entries.end()) return;
    if (it->session.device) --m_signedIn;
    m_entries.erase(it);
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
    // An unknown id yields a default Session: empty id, device 0 and no notice.
    if (it == m_entries.end()) return {};
    Session s = it->session;
    it->session.notice.clear();
    return s;
}

}  // namespace orvane::backend
