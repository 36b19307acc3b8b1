/*
 * Holds the playlist editor's name and address, cut to their maximum lengths, and checks them on
 * request. A setter clears its field's invalid mark as soon as the value changes. validate runs
 * check and marks both fields. submit and cancel hand the editor back to the page that owns it,
 * which does the work.
 */
#include "EditPlaylistModel.h"

#include "PlaylistViewModel.h"

#include <QUrl>

namespace orvane {

EditPlaylistModel::Check EditPlaylistModel::check(const QString& name, const QString& url) {
    Check c;
    if (name.trimmed().isEmpty()) {
        c.nameValid = false;
        c.message = qtTrId("name_is_required");
        return c;
    }
    const QString address = url.trimmed();
    if (address.isEmpty()) {
        c.urlValid = false;
        c.message = QStringLiteral("Please enter m3u");
        return c;
    }
    // In strict mode a malformed address leaves the URL invalid. The scheme is lowered first, so
    // an upper-case scheme still passes.
    const QUrl parsed(address, QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    // For example, an ftp address fails on its scheme, and an http address with an empty host
    // fails on the host.
    if (!parsed.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        parsed.host().isEmpty()) {
        c.urlValid = false;
        c.message = qtTrId("invalid_m3u_address");
    }
    return c;
}

EditPlaylistModel::EditPlaylistModel(QString playlistId, QString name, QString url, PlaylistViewModel* page)
    : QObject(page), m_id(std::move(playlistId)), m_page(page) {
    setName(name);
    setUrl(url);
}

void EditPlaylistModel::setName(const QString& name) {
    // Longer text is cut, so a 150-character name keeps its first 100. A cut value equal to the
    // current one changes nothing and emits nothing.
    const QString capped = name.left(kMaxNameLength);
    if (capped == m_name) return;
    m_name = capped;
    emit fieldsChanged();
    // An edited field is no longer marked; OK checks it again.
    if (!m_nameValid) {
        m_nameValid = true;
        emit validityChanged();
    }
}

void EditPlaylistModel::setUrl(const QString& url) {
    const QString capped = url.left(kMaxUrlLength);
    if (capped == m_url) return;
    m_url = capped;
    emit fieldsChanged();
    if (!m_urlValid) {
        m_urlValid = true;
        emit validityChanged();
    }
}

QString EditPlaylistModel::validate() {
    const Check c = check(m_name, m_url);
    m_nameValid = c.nameValid;
    m_urlValid = c.urlValid;
    // Emitted even when both marks were already valid, so the view reads them again after each OK.
    emit validityChanged();
    return c.message;
}

void EditPlaylistModel::submit() {
    if (m_page) m_page->submitEditor(this);
}

void EditPlaylistModel::cancel() {
    if (m_page) m_page->closeEditor(this);
}

}  // namespace orvane
