#include "PanelAddress.h"

#include "shared/utils/JsonText.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QUrl>

namespace orvane {

namespace {

// Query values the way an address parser reads them: "+" is a space, then percent-decoding.
QString decodeQueryPart(const QString& part) {
    QString s = part;
    s.replace(QLatin1Char('+'), QLatin1Char(' '));
    return QUrl::fromPercentEncoding(s.toUtf8());
}

// The value for a parameter name (compared lower-cased): each name gives its first value,
// names whose first value is empty are ignored, and the name that occurs later wins.
QString queryValue(const QString& query, const QString& wanted) {
    QStringList seen;
    QString value;
    for (const QString& pair : query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        const QString name = decodeQueryPart(eq < 0 ? pair : pair.left(eq));
        if (seen.contains(name)) continue;
        seen.append(name);
        const QString v = eq < 0 ? QString() : decodeQueryPart(pair.mid(eq + 1));
        if (name.toLower() == wanted && !v.isEmpty()) value = v;
    }
    return value;
}

// The panel clock's offset from ours, from a login answer; nothing when it cannot be read.
std::optional<qint64> timeOffset(const QJsonObject& serverInfo) {
    bool ok = false;
    const qint64 timestamp = jsonText(serverInfo.value(QLatin1String("timestamp_now"))).toLongLong(&ok);
    if (!ok) return std::nullopt;
    const QJsonValue now = serverInfo.value(QLatin1String("time_now"));
    if (!now.isString()) return std::nullopt;
    const QDateTime local = QDateTime::fromString(now.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!local.isValid()) return std::nullopt;
    // Clocks a century apart are no clocks; such an offset would also overflow the guide's times.
    constexpr qint64 kCentury = qint64(100) * 366 * 86400;
    const qint64 localSeconds = local.toMSecsSinceEpoch() / 1000;
    if (timestamp > localSeconds + kCentury || timestamp < localSeconds - kCentury) return std::nullopt;
    return timestamp - localSeconds;
}

QString expiryText(const QJsonValue& expiry) {
    return expiry.isNull() || expiry.isUndefined() ? QStringLiteral("null") : jsonText(expiry);
}

}  // namespace

std::optional<PanelAddress> PanelAddress::split(const QString& address) {
    PanelAddress out;
    if (address.contains(QLatin1String("username=")) && address.contains(QLatin1String("password="))) {
        const QUrl url(address, QUrl::StrictMode);
        if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) return std::nullopt;
        // An IPv6 host comes without its brackets, which the address needs back.
        const QString host = url.host(QUrl::FullyEncoded);
        out.host = url.scheme() + QStringLiteral("://") + (host.contains(u':') ? u'[' + host + u']' : host);
        if (url.port() != -1) out.host += QLatin1Char(':') + QString::number(url.port());
        const QString query = url.query(QUrl::FullyEncoded);
        out.username = queryValue(query, QStringLiteral("username"));
        out.password = queryValue(query, QStringLiteral("password"));
        return out;
    }
    const qsizetype at = address.indexOf(QLatin1String("/playlist/"));
    if (at >= 0) {
        const QStringList segments = address.mid(at + 10).split(QLatin1Char('/'));
        if (segments.size() < 2) return std::nullopt;
        out.host = address.left(at);
        // Segments are written encoded; apiUrl() encodes them again, so keep them decoded here.
        out.username = QUrl::fromPercentEncoding(segments.at(0).toUtf8());
        out.password = QUrl::fromPercentEncoding(segments.at(1).toUtf8());
        return out;
    }
    out.host = address;
    return out;
}

QString PanelAddress::apiUrl() const {
    return host + QStringLiteral("/player_api.php?username=") +
           QString::fromLatin1(QUrl::toPercentEncoding(username)) + QStringLiteral("&password=") +
           QString::fromLatin1(QUrl::toPercentEncoding(password));
}

ActiveSource PanelAddress::source() const {
    ActiveSource s;
    s.kind = ActiveSource::Kind::Panel;
    s.host = host;
    s.username = username;
    s.password = password;
    s.apiUrl = apiUrl();
    return s;
}

std::optional<PanelLoginAnswer> PanelLoginAnswer::read(const QByteArray& body, QString* problem) {
    auto fail = [problem](const char* why) -> std::optional<PanelLoginAnswer> {
        if (problem) *problem = QString::fromLatin1(why);
        return std::nullopt;
    };
    const QJsonDocument answer = QJsonDocument::fromJson(body);
    if (!answer.isObject()) return fail("panel login answer is not a JSON object");
    const QJsonValue user = answer.object().value(QLatin1String("user_info"));
    const QJsonValue server = answer.object().value(QLatin1String("server_info"));
    if (user.isNull() || user.isUndefined() || server.isNull() || server.isUndefined() || !server.isObject())
        return fail("panel login answer lacks user_info or server_info");
    const std::optional<qint64> offset = timeOffset(server.toObject());
    if (!offset) return fail("panel login answer has no readable server time");
    return PanelLoginAnswer{expiryText(user.toObject().value(QLatin1String("exp_date"))), *offset};
}

}  // namespace orvane
