/*
 * Holds the state shared by the movie and series pages: the record, the facts parsed into m_info,
 * the favourite flag and the highlighted button. Subclasses fill m_info and emit changed. The
 * button row is walked by moveButton, and pressButton acts on the highlighted button; Play falls
 * through to the subclass's goToNext.
 */
#include "DetailFacts.h"

#include "blocs/content/ContentBloc.h"
#include "shared/config/AppConfig.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/LogCategories.h"
#include "views/shell/Shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace orvane {

DetailFacts::DetailFacts(ContentBloc* content, ContentsType kind, ContentPtr record, QObject* parent)
    : QObject(parent),
      m_content(content),
      m_kind(kind),
      m_record(record ? std::move(record) : std::make_shared<ContentModel>()),
      m_liked(m_record->liked),
      m_loading(!(content && content->state().source.isM3u())) {
    m_info.trailer = m_record->trailer();
    m_info.cover = m_record->icon();
    // Details without a trailer take its button away: the highlight goes back to Play.
    connect(this, &DetailFacts::changed, this, [this] {
        if (m_button != TrailerButton || !m_info.trailer.isEmpty()) return;
        m_button = PlayButton;
        emit buttonChanged();
    });
}

ActiveSource DetailFacts::source() const {
    return m_content ? m_content->state().source : ActiveSource{};
}

QString DetailFacts::trailerAddress(const QString& videoId) {
    QString base = AppConfig::get().TRAILER_SITE;
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return base + QStringLiteral("/watch?v=") + QString::fromLatin1(QUrl::toPercentEncoding(videoId));
}

void DetailFacts::onLike() {
    // The flag flips locally before the bloc is told, so the page updates even without a
    // ContentBloc.
    m_liked = !m_liked;
    emit changed();
    if (m_content) m_content->liked(m_kind, m_record->id(), m_liked);
    if (auto shell = service<Shell>())
        shell->showToast(
            m_liked ? QStringLiteral("Added to favorite") : QStringLiteral("Removed from favorite"), 50);
}

void DetailFacts::openYoutubeTrailer() {
    if (m_info.trailer.isEmpty()) return;
    if (!QDesktopServices::openUrl(QUrl(trailerAddress(m_info.trailer))))
        qCWarning(lcViews) << "the trailer page could not be opened";
}

void DetailFacts::focusButton(int button) {
    if (button < PlayButton || button > FavoriteButton || button == m_button) return;
    if (button == TrailerButton && m_info.trailer.isEmpty()) return;
    m_button = button;
    emit buttonChanged();
}

bool DetailFacts::moveButton(int step) {
    int to = m_button + step;
    // A hidden trailer is stepped over: from Play, +1 lands on 2 (Favorite); from Favorite, -1
    // lands on 0.
    if (to == TrailerButton && m_info.trailer.isEmpty()) to += step;
    if (to < PlayButton || to > FavoriteButton) return false;
    m_button = to;
    emit buttonChanged();
    return true;
}

void DetailFacts::pressButton() {
    switch (m_button) {
        case TrailerButton:
            openYoutubeTrailer();
            break;
        case FavoriteButton:
            onLike();
            break;
        // Play and any other value go to the subclass's goToNext.
        default:
            goToNext();
            break;
    }
}

}  // namespace orvane
