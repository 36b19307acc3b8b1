/*
 * Keeps a stack of player pages, each with its engine, item and control callbacks, and treats the
 * last entry whose page still exists as the one reported and controlled. enter puts a page on top,
 * and leave removes it along with any page already destroyed. follow moves the engine signal
 * connections to the top entry's engine whenever that engine changes. The controls call the page's
 * own callbacks rather than the engine, each after checking the current entry.
 */
#include "NowPlaying.h"

#include <algorithm>

namespace orvane {

void NowPlaying::enter(QObject* page, MediaEngine* engine, const Item& item, Controls controls) {
    if (!page) return;
    const auto known =
        std::find_if(m_entries.begin(), m_entries.end(), [page](const Entry& e) { return e.page == page; });
    // A page already listed is moved to the top rather than listed twice; the destroyed connection
    // is made only when the page had no entry.
    if (known != m_entries.end())
        m_entries.erase(known);
    else  // a page that goes without saying so takes its entry with it
        connect(page, &QObject::destroyed, this, [this, page] { leave(page); });
    m_entries.append({page, engine, item, std::move(controls)});
    m_shown = page;
    follow();
    emit itemChanged();
    emit statusChanged();
}

void NowPlaying::update(QObject* page, const Item& item) {
    for (Entry& e : m_entries)
        if (e.page == page) {
            // An equal item emits nothing, so repeated updates with the same data stay silent.
            if (e.item == item) return;
            e.item = item;
            // Only the top entry is visible, so a page under it changes quietly.
            if (&e == current()) emit itemChanged();
            return;
        }
}

void NowPlaying::leave(QObject* page) {
    // Entries of pages already gone go too (a page being destroyed reads as null here).
    m_entries.removeIf([page](const Entry& e) { return e.page == page || e.page.isNull(); });
    const QObject* now = current() ? current()->page.data() : nullptr;
    // With entries A and B and B shown, A leaving still leaves B on top, so nothing visible
    // changed and no signal is sent.
    if (now == m_shown && m_shown != page) return;  // a page under the one shown left
    m_shown = now;
    follow();
    emit itemChanged();
    emit statusChanged();
}

const NowPlaying::Entry* NowPlaying::current() const {
    // Scans from the end and skips entries whose page is gone, so a page destroyed before its
    // leave() runs is never current.
    for (auto it = m_entries.crbegin(); it != m_entries.crend(); ++it)
        if (it->page) return &*it;
    return nullptr;
}

NowPlaying::Entry* NowPlaying::current() {
    return const_cast<Entry*>(std::as_const(*this).current());
}

void NowPlaying::follow() {
    MediaEngine* engine = current() ? current()->engine.data() : nullptr;
    // The same engine keeps its connections, which avoids each signal arriving twice.
    if (engine == m_followed) return;
    for (const auto& c : m_connections) disconnect(c);
    m_connections.clear();
    m_followed = engine;
    if (!engine) return;
    m_connections << connect(engine, &MediaEngine::pausedChanged, this, &NowPlaying::statusChanged)
                  << connect(engine, &MediaEngine::errorChanged, this, &NowPlaying::statusChanged)
                  << connect(engine, &MediaEngine::playingChanged, this, &NowPlaying::statusChanged)
                  << connect(engine, &MediaEngine::durationChanged, this, &NowPlaying::itemChanged)
                  << connect(engine, &MediaEngine::volumeChanged, this, &NowPlaying::volumeChanged)
                  << connect(engine, &MediaEngine::speedChanged, this, &NowPlaying::rateChanged)
                  << connect(engine, &MediaEngine::seeked, this, &NowPlaying::seeked);
    // The new engine's volume and speed may differ from the last one's, so both are announced at
    // once.
    emit volumeChanged();
    emit rateChanged();
}

NowPlaying::Item NowPlaying::item() const {
    return current() ? current()->item : Item{};
}

MediaEngine* NowPlaying::engine() const {
    return current() ? current()->engine.data() : nullptr;
}

bool NowPlaying::paused() const {
    return engine() && engine()->paused();
}

bool NowPlaying::playing() const {
    return engine() && engine()->playing();
}

double NowPlaying::position() const {
    // Live items report 0; a negative engine position is clamped to 0.
    return engine() && !item().live ? std::max(0.0, engine()->position()) : 0;
}

double NowPlaying::duration() const {
    return engine() && item().hasLength ? std::max(0.0, engine()->duration()) : 0;
}

bool NowPlaying::canSeek() const {
    return engine() && !item().live && current()->controls.seek;
}

void NowPlaying::play() {
    if (paused()) playOrPause();
}

void NowPlaying::pause() {
    // paused() is false without an engine, so the engine check keeps this from toggling nothing.
    if (engine() && !paused()) playOrPause();
}

void NowPlaying::playOrPause() {
    if (const Entry* e = current(); e && e->engine && e->controls.playOrPause) e->controls.playOrPause();
}

void NowPlaying::skip(bool next) {
    const Entry* e = current();
    if (!e || !e->controls.skip || !(next ? e->item.canNext : e->item.canPrevious)) return;
    e->controls.skip(next);
}

void NowPlaying::seek(double seconds) {
    if (!canSeek()) return;
    const double length = duration();
    // With a length of 3600, seek(-5) goes to 0 and seek(4000) to 3600; with an unknown length of
    // 0, only the lower bound applies.
    double to = std::max(0.0, seconds);
    if (length > 0) to = std::min(to, length);
    current()->controls.seek(to);
}

void NowPlaying::setRate(double rate) {
    if (const Entry* e = current(); e && e->engine && e->controls.rate) e->controls.rate(rate);
}

}  // namespace orvane
