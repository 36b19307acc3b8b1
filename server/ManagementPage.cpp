/*
 * Serves the owner's HTML page for one device: sign-in by MAC address and device key, then a list
 * where playlists are added, edited, locked and deleted. Every state-changing POST first passes
 * checked(), which needs a known session and its matching csrf field. The answer comes through
 * back(), which stores a notice in the session and redirects to "/". Failed sign-ins are counted
 * per client address and per MAC in m_failures, under their own mutex, and block further tries for
 * a fixed window. Pages are built as strings, with stored and submitted values passed through
 * escape().
 */
#include "ManagementPage.h"

#include "Secrets.h"

namespace orvane::backend {

namespace {

using Clock = std::chrono::steady_clock;

// The window runs from a key's first failure, not its latest: failures at minute 0 and minute 10
// are both forgotten together once minute 15 has passed.
constexpr auto FAILURE_WINDOW = std::chrono::minutes(15);

// One message for every refusal, so a guesser learns nothing about which half was wrong.
const QString SIGN_IN_FAILED =
    QStringLiteral("Sign-in failed. Check the MAC address and the device key that the player shows.");
// Says only that guessing has stopped, not whether the last guess was close.
const QString SIGN_IN_LOCKED = QStringLiteral("Too many failed sign-ins. Try again in 15 minutes.");

constexpr const char* STYLE = R"css(
:root{color-scheme:dark}
*{box-sizing:border-box}
body{margin:0;background:#101217;color:#e4e6eb;font:15px/1.5 system-ui,"Segoe UI",sans-serif}
main{max-width:860px;margin:48px auto;padding:0 20px}
h1{font-size:22px;margin:0}
h2{font-size:15px;margin:0 0 8px;color:#aab0bc;font-weight:600}
.sub,.muted{color:#8b92a0}
.sub{margin:2px 0 24px}
.top{display:flex;justify-content:space-between;align-items:flex-start;gap:12px}
.card{background:#181b22;border:1px solid #262a34;border-radius:12px;padding:18px 20px;margin-bottom:18px}
label{display:block;font-size:13px;color:#9aa1ae;margin:12px 0 4px}
input[type=text],input[type=password]{width:100%;padding:8px 10px;border-radius:8px;border:1px solid #323846;
  background:#0f1116;color:inherit;font:inherit}
input:focus,button:focus{outline:2px solid #4c7dff;outline-offset:1px}
button{padding:8px 14px;border:0;border-radius:8px;background:#3d6bf0;color:#fff;font:inherit;cursor:pointer}
button.quiet{background:#2a2f3b}
button.danger{background:#8a2a33}
/* The rows share the list's columns, so the built-in row lines up with the editable ones. */
.list{display:grid;grid-template-columns:minmax(0,1fr) minmax(0,2fr) auto auto auto;column-gap:8px}
.list>*{grid-column:1/-1}
.row{display:grid;grid-template-columns:1fr 2fr auto auto auto;grid-template-columns:subgrid;gap:8px;
  align-items:center;padding:10px 0;border-top:1px solid #262a34}
.row.first{border-top:0}
/* On a phone the name and the address take whole lines; the switch and buttons share the last. */
@media (max-width:600px){
  .list{display:block}
  .row{grid-template-columns:1fr auto auto}
  .row>input[type=text],.row>span:not(:last-child){grid-column:1/-1}
}
.row span{overflow-wrap:anywhere}
label.check{display:flex;gap:6px;align-items:center;margin:0;white-space:nowrap}
label.spaced{margin-top:12px}
a{color:#8fb0ff}
.notice{padding:10px 14px;border-radius:8px;background:#1d3326;color:#b9f0c9;margin-bottom:18px}
.notice.error{background:#3a1d22;color:#ffc2c8}
.actions{margin-top:16px}
)css";

// Wraps a body in the full document with the style sheet inlined; any text in body must already be
// escaped.
QByteArray page(const QString& body) {
    return (QStringLiteral("<!doctype html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
                           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                           "<title>Orvane 4K Player playlists</title><style>") +
            QLatin1String(STYLE) + QStringLiteral("</style></head><body><main>") + body +
            QStringLiteral("</main></body></html>\n"))
        .toUtf8();
}

// Each form carries the session's csrf token, which checked() compares against the session on
// submit.
QString csrfField(const WebSessions::Session& s) {
    return QStringLiteral("<input type=\"hidden\" name=\"csrf\" value=\"%1\">")
        .arg(ManagementPage::escape(s.csrf));
}

QString notice(const QString& text, bool isError) {
    if (text.isEmpty()) return {};
    return QStringLiteral("<p class=\"notice%1\" role=\"status\">%2</p>")
        .arg(isError ? QStringLiteral(" error") : QString(), ManagementPage::escape(text));
}

// Turns a playlistProblem phrase into a notice: "enter a name" becomes "Enter a name.".
QString sentence(QString text) {
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text + u'.';
}

}  // namespace

ManagementPage::ManagementPage(DeviceRegistry& registry, QString demoPlaylistUrl)
    : m_registry(registry), m_demoUrl(std::move(demoPlaylistUrl)) {}

// Replaces the five characters that can end an element or a quoted attribute, so the result fits
// in text content and in attributes quoted with either mark. Every other character passes through
// unchanged.
QString ManagementPage::escape(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
            case '&':
                out += QLatin1String("&amp;");
                break;
            case '<':
                out += QLatin1String("&lt;");
                break;
            case '>':
                out += QLatin1String("&gt;");
                break;
            case '"':
                out += QLatin1String("&quot;");
                break;
            case '\'':
                out += QLatin1String("&#39;");
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::optional<WebSessions::Session> ManagementPage::checked(const Request& request) {
    auto session = m_sessions.find(request.sessionId);
    // Both a live session and a csrf field equal to its token are required; the session id alone
    // does not pass.
    if (!session || !Secrets::equal(request.form.value(QStringLiteral("csrf")), session->csrf))
        return std::nullopt;
    return session;
}

// A 403 with a link back, returned whenever checked() fails, so a stale or foreign form changes
// nothing.
ManagementPage::Reply ManagementPage::refused() const {
    Reply r;
    r.status = 403;
    r.html = page(
        QStringLiteral("<h1>Orvane 4K Player</h1><div class=\"card\"><p>This form has expired or did not "
                       "come from this page.</p><p><a href=\"/\">Open the page "
                       "again</a></p></div>"));
    return r;
}

// Post, redirect, get: the notice waits in the session and the 303 sends the browser to "/", so
// reloading the result does not repost the form.
ManagementPage::Reply ManagementPage::back(const QString& sessionId, const QString& text, bool isError) {
    m_sessions.setNotice(sessionId, text, isError);
    Reply r;
    r.status = 303;
    r.location = "/";
    return r;
}

bool ManagementPage::signInAllowed(const QString& client) {
    std::lock_guard lock(m_failuresMutex);
    auto it = m_failures.find(client);
    if (it == m_failures.end()) return true;
    // An entry older than the window is dropped here, so that key starts again at zero.
    if (Clock::now() - it->since > FAILURE_WINDOW) {
        m_failures.erase(it);
        return true;
    }
    // Allowed while fewer than MAX_FAILED_SIGN_INS failures fall inside the window.
    return it->count < MAX_FAILED_SIGN_INS;
}

void ManagementPage::noteSignIn(const QString& client, bool succeeded) {
    std::lock_guard lock(m_failuresMutex);
    if (succeeded) {
        m_failures.remove(client);
        return;
    }
    // Guesses at random MACs must not grow the table without end.
    if (m_failures.size() > 100000) {
        const auto now = Clock::now();
        m_failures.removeIf(
            [now](const QHash<QString, Failures>::iterator& it) { return now - it->since > FAILURE_WINDOW; });
    }
    auto& f = m_failures[client];
    // The window starts at the first failure of a new or reset entry.
    if (f.count == 0) f.since = Clock::now();
    ++f.count;
}

ManagementPage::Reply ManagementPage::show(const Request& request) {
    Reply r;
    auto session = m_sessions.find(request.sessionId);
    if (!session) {
        // A visitor without a session gets one with device 0, meaning signed out, so the sign-in
        // form has a csrf token to carry.
        session = m_sessions.start(0);
        r.startSession = session->id;
    }
    const auto s = m_sessions.takeNotice(session->id);
    // A session whose device row no longer exists falls back to the sign-in page.
    const auto device = s.device ? m_registry.findByRow(s.device) : std::nullopt;
    r.html = device ? listPage(s, *device) : signInPage(s, s.notice);
    return r;
}

ManagementPage::Reply ManagementPage::signIn(const Request& request) {
    const auto session = checked(request);
    if (!session) return refused();
    const QString mac = request.form.value(QStringLiteral("mac"));
    // The key is trimmed and upper-cased before comparison, so " abcd " is treated as "ABCD".
    const QString key = request.form.value(QStringLiteral("key")).trimmed().toUpper();
    bool ok = false;
    // Counted per client address and per device, so neither many addresses against one device nor
    // one shared address (a proxy) gets more guesses.
    const QString byClient = QStringLiteral("client ") + request.client;
    // Keyed by digits, so "aa:bb:cc:dd:ee:ff" and "AA-BB-CC-DD-EE-FF" share one count.
    const QString byDevice = QStringLiteral("mac ") + DeviceRegistry::macDigits(mac);
    const auto allowed = [&] { return signInAllowed(byClient) && signInAllowed(byDevice); };
    // When either count is exhausted, no lookup or comparison happens and the reply is the locked
    // message.
    bool locked = !allowed();
    if (!locked) {
        const auto device = m_registry.findByMac(mac);
        // Compare against a stand-in too, so an unknown MAC takes as long as a wrong key.
        ok = Secrets::equal(key, device ? device->deviceKey : QStringLiteral("--------")) && device;
        // A success clears the device's count only: a guesser who signs in to a device of its
        // own now and then must not win ten more guesses at others from the same address.
        if (!ok) noteSignIn(byClient, false);
        noteSignIn(byDevice, ok);
        if (ok) {
            // The session from before sign-in is ended, and a new one bound to the device row is
            // issued with the 303.
            m_sessions.end(session->id);
            Reply r;
            r.status = 303;
            r.location = "/";
            r.startSession = m_sessions.start(device->row).id;
            return r;
        }
        // The guess that used up the allowance already says so, rather than inviting one more.
        locked = !allowed();
    }
    Reply r;
    r.status = 401;
    // The MAC is put back into the form to save retyping; the key never is.
    r.html = signInPage(*session, locked ? SIGN_IN_LOCKED : SIGN_IN_FAILED, mac.trimmed());
    return r;
}

ManagementPage::Reply ManagementPage::signOut(const Request& request) {
    const auto session = checked(request);
    if (!session) return refused();
    // Ends the session here and sets endSession on the reply, then sends the browser to "/", where
    // show() starts a new signed-out session.
    m_sessions.end(session->id);
    Reply r;
    r.status = 303;
    r.location = "/";
    r.endSession = true;
    return r;
}

ManagementPage::Reply ManagementPage::save(const Request& request) {
    const auto session = checked(request);
    if (!session) return refused();
    // A signed-out session posting here is simply sent back to "/" with no notice.
    if (!session->device) return back(session->id, {}, false);
    const QString id = request.form.value(QStringLiteral("playlist_id")).trimmed();
    const QString name = request.form.value(QStringLiteral("name")).trimmed();
    const QString url = request.form.value(QStringLiteral("url")).trimmed();
    // An unticked box sends no field, so locked is false; the flag is always set from the form,
    // never kept.
    const bool locked = request.form.value(QStringLiteral("protected")) == QLatin1String("1");

    const QString problem =
        name.isEmpty() ? QStringLiteral("enter a name") : DeviceRegistry::playlistProblem(name, url);
    if (!problem.isEmpty()) return back(session->id, sentence(problem), true);
    if (id.isEmpty()) {
        // No result means the device already holds MAX_PLAYLISTS.
        if (!m_registry.addPlaylist(session->device, name, url, locked))
            return back(session->id,
                        QStringLiteral("This device already holds the most playlists it may have."), true);
        return back(session->id, QStringLiteral("Playlist \u201c%1\u201d added.").arg(name), false);
    }
    const auto target = DeviceRegistry::playlistId(id);
    // lockedToo is true because the owner's page may change locked playlists. A bad id text,
    // another device's id and a missing playlist all get the same notice.
    if (!target || m_registry.updatePlaylist(session->device, *target, name, url, locked, true) !=
                       DeviceRegistry::Change::Done)
        return back(session->id, QStringLiteral("That playlist cannot be changed."), true);
    return back(session->id, QStringLiteral("Playlist \u201c%1\u201d saved.").arg(name), false);
}

ManagementPage::Reply ManagementPage::remove(const Request& request) {
    const auto session = checked(request);
    if (!session) return refused();
    if (!session->device) return back(session->id, {}, false);
    const auto target =
        DeviceRegistry::playlistId(request.form.value(QStringLiteral("playlist_id")).trimmed());
    // The same single notice covers an unreadable id, another device's playlist and one already
    // deleted.
    if (!target || m_registry.deletePlaylist(session->device, *target, true) != DeviceRegistry::Change::Done)
        return back(session->id, QStringLiteral("That playlist cannot be deleted."), true);
    return back(session->id, QStringLiteral("Playlist deleted."), false);
}

// Used for the first view and after a failed sign-in; error shows as a red notice and mac refills
// the field.
QByteArray ManagementPage::signInPage(const WebSessions::Session& session, const QString& error,
                                      const QString& mac) const {
    return page(
        QStringLiteral("<h1>Orvane 4K Player</h1><p class=\"sub\">Manage the playlists of your player.</p>") +
        notice(error, true) +
        QStringLiteral("<form class=\"card\" method=\"post\" action=\"/manage/sign-in\">") +
        csrfField(session) +
        QStringLiteral("<label for=\"mac\">MAC address</label>"
                       "<input type=\"text\" id=\"mac\" name=\"mac\" required autocomplete=\"off\" "
                       "spellcheck=\"false\" placeholder=\"AA:BB:CC:DD:EE:FF\" value=\"") +
        escape(mac) +
        QStringLiteral("\"><label for=\"key\">Device key</label>"
                       "<input type=\"password\" id=\"key\" name=\"key\" required autocomplete=\"off\">"
                       "<div class=\"actions\"><button>Sign in</button></div>"
                       "<p class=\"muted\">The player shows both on its Playlist page.</p></form>"));
}

QByteArray ManagementPage::listPage(const WebSessions::Session& session,
                                    const DeviceRegistry::Device& device) const {
    const QString csrf = csrfField(session);
    QString rows;
    bool first = true;
    // Marks only the first row emitted, demo or not, as "row first", so the list draws no top
    // border above it.
    const auto rowClass = [&first] {
        const QString c = first ? QStringLiteral("row first") : QStringLiteral("row");
        first = false;
        return c;
    };
    // The demo row appears only when a demo address is set, and it has no form, so it cannot be
    // edited or deleted here.
    if (!m_demoUrl.isEmpty())
        rows += QStringLiteral(
                    "<div class=\"%1\"><span>Demo</span><span class=\"muted\">%2</span>"
                    "<span class=\"muted\">Built in</span></div>")
                    .arg(rowClass(), escape(m_demoUrl));
    // Each playlist is its own form. Save posts to /manage/save with its id, and Delete reuses the
    // same fields through formaction, with formnovalidate so an emptied field cannot block
    // deletion.
    for (const auto& p : m_registry.playlists(device.row)) {
        const QString id = QString::number(p.id);
        rows +=
            QStringLiteral("<form class=\"%1\" method=\"post\" action=\"/manage/save\">").arg(rowClass()) +
            csrf +
            QStringLiteral(
                "<input type=\"hidden\" name=\"playlist_id\" value=\"%1\">"
                "<input type=\"text\" name=\"name\" value=\"%2\" aria-label=\"Name\" maxlength=\"200\" "
                "required>"
                "<input type=\"text\" name=\"url\" value=\"%3\" aria-label=\"Address\" "
                "maxlength=\"2048\" required>"
                "<label class=\"check\"><input type=\"checkbox\" name=\"protected\" value=\"1\"%4> "
                "Locked</label><button>Save</button>"
                "<button class=\"danger\" formaction=\"/manage/delete\" formnovalidate>Delete</button>"
                "</form>")
                .arg(id, escape(p.name), escape(p.url),
                     p.isProtected ? QStringLiteral(" checked") : QString());
    }
    // Empty only when there is neither a demo address nor a stored playlist.
    if (rows.isEmpty()) rows = QStringLiteral("<p class=\"muted\">No playlists yet.</p>");

    // The sign-out and add forms carry the same csrf token as the rows; the add form's empty
    // playlist_id is what makes save() insert instead of update.
    return page(
        QStringLiteral("<div class=\"top\"><div><h1>Orvane 4K Player</h1><p class=\"sub\">Device %1</p></div>"
                       "<form method=\"post\" action=\"/manage/sign-out\">")
            .arg(escape(device.macAddress)) +
        csrf + QStringLiteral("<button class=\"quiet\">Sign out</button></form></div>") +
        notice(session.notice, session.noticeIsError) +
        QStringLiteral("<section class=\"card list\"><h2>Playlists</h2>") + rows +
        QStringLiteral(
            "<p class=\"muted\">Locked playlists cannot be changed from the player.</p></section>"
            "<form class=\"card\" method=\"post\" action=\"/manage/save\"><h2>Add a playlist</h2>") +
        csrf +
        QStringLiteral("<input type=\"hidden\" name=\"playlist_id\" value=\"\">"
                       "<label for=\"name\">Name</label>"
                       "<input type=\"text\" id=\"name\" name=\"name\" maxlength=\"200\" required>"
                       "<label for=\"url\">Address (panel or M3U)</label>"
                       "<input type=\"text\" id=\"url\" name=\"url\" maxlength=\"2048\" required "
                       "spellcheck=\"false\" placeholder=\"http://\">"
                       "<label class=\"check spaced\"><input type=\"checkbox\" "
                       "name=\"protected\" value=\"1\"> Locked</label>"
                       "<div class=\"actions\"><button>Add</button></div></form>"));
}

}  // namespace orvane::backend
