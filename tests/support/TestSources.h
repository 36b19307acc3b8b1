#pragma once

#include "models/ActiveSource.h"
#include "repositories/playlist/PanelAddress.h"

#include <QString>

namespace orvane::test {

// A panel account at base (with or without its trailing slash), as a selection would make it.
inline ActiveSource panelSource(QString base, const QString& user = QStringLiteral("u"),
                                const QString& password = QStringLiteral("p"), qint64 offset = 0) {
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    ActiveSource s = PanelAddress{base, user, password}.source();
    s.timeOffset = offset;
    return s;
}

// An M3U playlist at address.
inline ActiveSource m3uSource(const QString& address = {}) {
    ActiveSource s;
    s.kind = ActiveSource::Kind::M3u;
    s.playlistUrl = address;
    return s;
}

}  // namespace orvane::test
