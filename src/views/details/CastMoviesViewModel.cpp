/*
 * Backs a page listing one person's movies: loadMovies fetches them from the content repository
 * and selects the first, handleKeyboard and selectMovie move the selection, and findMovie sends
 * the chosen title out through findRequested. Sending a find also turns this page's keys off until
 * pageClosed turns them back on. The selection index and m_keysEnabled are shared by all handlers,
 * and each method that reads the selected movie first checks the index against m_movies.
 */
#include "CastMoviesViewModel.h"

#include "ContentDetailViewModel.h"
#include "l10n/TextFormats.h"
#include "repositories/content/ContentRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/LogCategories.h"
#include "views/widgets/AppKey.h"

#include <QDesktopServices>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace orvane {

// A null person is replaced by an empty CastModel, so name(), photo() and m_person->id never
// dereference null.
CastMoviesViewModel::CastMoviesViewModel(CastPtr person, QObject* parent)
    : QObject(parent), m_person(person ? std::move(person) : std::make_shared<CastModel>()) {}

QCoro::Task<> CastMoviesViewModel::loadMovies() {
    // The guard tells whether the object was destroyed while the fetch was awaited; no member is
    // touched after the await until self is checked.
    QPointer<CastMoviesViewModel> self(this);
    // Awaited values at function scope (GCC 12 and coroutines: docs/architecture.md).
    QList<CastMoviePtr> movies;
    // With no repository registered, movies stays empty, but loading still ends and moviesChanged
    // still fires.
    if (auto repo = service<ContentRepository>()) {
        auto job = repo->getMoviesOfCast(m_person->id);
        movies = co_await job;
    }
    if (!self) co_return;
    m_movies = movies;
    m_loading = false;
    emit moviesChanged();
    // Choosing 0 sets the selection without scrolling or focusing the card.
    if (!m_movies.isEmpty()) choose(0);
}

QVariantList CastMoviesViewModel::movieRows() const {
    QVariantList out;
    out.reserve(m_movies.size());
    for (const CastMoviePtr& m : m_movies)
        out.append(QVariantMap{{QStringLiteral("id"), m->id},
                               {QStringLiteral("title"), m->title},
                               {QStringLiteral("icon"), m->icon}});
    return out;
}

QVariantMap CastMoviesViewModel::selectedMap() const {
    if (m_selected < 0 || m_selected >= m_movies.size()) return {};
    const CastMoviePtr& m = m_movies[m_selected];
    return QVariantMap{{QStringLiteral("title"), m->title},
                       {QStringLiteral("icon"), m->icon},
                       {QStringLiteral("overview"), m->overview},
                       {QStringLiteral("releaseDate"), m->releaseDate},
                       {QStringLiteral("rating"), TextFormats::ratingText(m->rating)},
                       {QStringLiteral("trailer"), m->key}};
}

void CastMoviesViewModel::handleKeyboard(int key) {
    if (!m_keysEnabled) return;
    switch (key) {
        case AppKey::Escape:
            emit closeRequested();
            break;
        case AppKey::Down:
        case AppKey::Up:
        case AppKey::Tab:
            // Up, Down and Tab re-select the current movie, or the first when none is selected, so
            // the view scrolls to it and focuses it again.
            selectMovie(m_selected < 0 ? 0 : m_selected);
            break;
        case AppKey::Left: {
            // With no selection, both Left and Right land on 0; otherwise Left stops at 0 and
            // Right stops at the last index.
            const int to = m_selected < 0 ? 0 : m_selected - 1;
            if (to >= 0) selectMovie(to);
            break;
        }
        case AppKey::Right: {
            const int to = m_selected < 0 ? 0 : m_selected + 1;
            if (to < m_movies.size()) selectMovie(to);
            break;
        }
        case AppKey::Enter:
            findMovie();
            break;
        default:
            break;
    }
}

void CastMoviesViewModel::choose(int index) {
    if (index < 0 || index >= m_movies.size()) return;
    m_selected = index;
    emit selectionChanged();
}

void CastMoviesViewModel::selectMovie(int index) {
    if (index < 0 || index >= m_movies.size()) return;
    choose(index);
    emit scrollMoviesTo(index);
    // Each call bumps m_focusStep, and a timer whose step is no longer current skips focusMovie.
    // So if steps 4 and 5 start within 50 ms, only step 5 emits.
    const quint64 step = ++m_focusStep;
    QTimer::singleShot(50, this, [this, step, index] {
        if (step == m_focusStep) emit focusMovie(index);
    });
}

void CastMoviesViewModel::findMovie(int index) {
    // A valid click index is chosen even while keys are off, but the find is sent only while keys
    // are on. Turning keys off blocks a second find until pageClosed.
    if (index >= 0) choose(index);
    if (!m_keysEnabled || m_selected < 0 || m_selected >= m_movies.size()) return;
    m_keysEnabled = false;
    emit keysEnabledChanged();
    emit findRequested(m_movies[m_selected]->title);
}

void CastMoviesViewModel::pageClosed() {
    // Returning early avoids a needless keysEnabledChanged when the keys were never turned off.
    if (m_keysEnabled) return;
    m_keysEnabled = true;
    emit keysEnabledChanged();
}

void CastMoviesViewModel::openYoutubeTrailer() {
    // A movie without a trailer key does nothing, and an address that cannot be opened is only
    // logged.
    if (m_selected < 0 || m_selected >= m_movies.size() || m_movies[m_selected]->key.isEmpty()) return;
    if (!QDesktopServices::openUrl(QUrl(ContentDetailViewModel::trailerAddress(m_movies[m_selected]->key))))
        qCWarning(lcViews) << "the trailer page could not be opened";
}

}  // namespace orvane
