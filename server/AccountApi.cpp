/*
 * Serves the player's four account requests against a device registry. Each public method first
 * runs open, which unwraps the body's JSON object, decodes its "data" text through the envelope
 * and requires a JSON object inside. A Request then collects the first problem among the expected
 * fields, so malformed input answers 400 before any registry lookup. Next, device resolves the
 * caller, answering 403 when it cannot, and only after that does the registry change. authenticate
 * instead registers by the decoded id, and its answer goes back wrapped in the same envelope.
 */
#include "AccountApi.h"

#include "Secrets.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>

namespace orvane::backend {

namespace {

// Limits are in UTF-16 units, as QString::size counts them: the decoded device id may hold at most
// 256, and the parental PIN 1 to 64.
constexpr int MAX_DEVICE_ID = 256;
constexpr int MAX_PIN = 64;

}  // namespace

// The decoded request object; collects the first thing wrong with its fields.
struct AccountApi::Request {
    QJsonObject object;
    QString problem;

    // Gives the named field's text, or an empty string when the field is absent or not text. An
    // absent optional field is no problem, but a present optional field of another type still is,
    // so {"version": 3} fails the request while a missing "version" does not.
    QString text(const char* name, bool required = true) {
        const QJsonValue v = object.value(QLatin1String(name));
        if (v.isUndefined()) {
            if (required) note(QStringLiteral("\"%1\" is missing").arg(QLatin1String(name)));
            return {};
        }
        if (!v.isString()) {
            note(QStringLiteral("\"%1\" must be text").arg(QLatin1String(name)));
            return {};
        }
        return v.toString();
    }

    // Only the first call sticks, so the reply names the earliest problem in the order the fields
    // were read. An empty why leaves problem empty, which lets savePlaylist pass playlistProblem's
    // answer in unchecked.
    void note(const QString& why) {
        if (problem.isEmpty()) problem = why;
    }

    // Fields every request carries; not used, but they must be texts when present.
    void clientFields() {
        text("app_type", false);
        text("version", false);
    }
};

AccountApi::AccountApi(DeviceRegistry& registry, DataEncodeRepository envelope, QString demoPlaylistUrl)
    : m_registry(registry), m_envelope(std::move(envelope)), m_demoUrl(std::move(demoPlaylistUrl)) {}

AccountApi::Reply AccountApi::error(int status, const QString& message) {
    return {status, QJsonObject{{"status", false}, {"error", message}}};
}

QJsonObject AccountApi::playlistObject(const DeviceRegistry::Playlist& p) {
    // Ids and the protected flag go out as texts, e.g. id 7 when protected gives
    // {"id":"7",...,"is_protected":"1"}, the same shape as the demo entry.
    return {{"id", QString::number(p.id)},
            {"url", p.url},
            {"name", p.name},
            {"is_protected", p.isProtected ? "1" : "0"}};
}

// The checks go from the outside in: parse, top-level object, "data" text, envelope decode, inner
// object. Each failure fills *failure with a 400 and returns nullopt, so callers hand failure back
// untouched.
std::optional<QJsonObject> AccountApi::open(const QByteArray& body, Reply* failure) const {
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &err);
    if (err.error != QJsonParseError::NoError) {
        *failure = error(400, QStringLiteral("the body is not JSON"));
        return std::nullopt;
    }
    if (!doc.isObject()) {
        *failure = error(400, QStringLiteral("the body must be a JSON object"));
        return std::nullopt;
    }
    const QJsonValue data = doc.object().value(QLatin1String("data"));
    if (!data.isString()) {
        *failure = error(400, QStringLiteral("the body must hold an envelope text in \"data\""));
        return std::nullopt;
    }
    const auto decoded = m_envelope.customDecode(data.toString());
    // A decode that yields no value and no error text is reported as an empty envelope rather than
    // with a blank reason.
    if (!decoded.hasValue()) {
        *failure = error(400, decoded.error.isEmpty()
                                  ? QStringLiteral("the envelope is empty")
                                  : QStringLiteral("the envelope does not decode: ") + decoded.error);
        return std::nullopt;
    }
    if (!decoded.value.isObject()) {
        *failure = error(400, QStringLiteral("the envelope must carry a JSON object"));
        return std::nullopt;
    }
    return decoded.value.toObject();
}

std::optional<DeviceRegistry::Device> AccountApi::device(const Request& request, Reply* failure) const {
    const QJsonValue encodedId = request.object.value(QLatin1String("app_device_id"));
    const QJsonValue mac = request.object.value(QLatin1String("mac_address"));
    std::optional<DeviceRegistry::Device> found;
    // With an app_device_id text, the id decides, and mac_address, when it is text, must agree
    // with the stored MAC by macDigits. Without one, the device is looked up by MAC alone. An id
    // that is not strict Base64 leaves found empty and ends in the 403.
    if (encodedId.isString()) {
        const auto bytes = QByteArray::fromBase64Encoding(encodedId.toString().toLatin1(),
                                                          QByteArray::AbortOnBase64DecodingErrors);
        if (bytes.decodingStatus == QByteArray::Base64DecodingStatus::Ok)
            found = m_registry.findByDeviceId(QString::fromUtf8(bytes.decoded));
        if (found && mac.isString() &&
            DeviceRegistry::macDigits(mac.toString()) != DeviceRegistry::macDigits(found->macAddress))
            found.reset();
    } else {
        found = m_registry.findByMac(mac.toString());
    }
    // One answer for an unknown id and a MAC of someone else, so neither can be probed.
    if (!found) *failure = error(403, QStringLiteral("device not recognised"));
    return found;
}

AccountApi::Reply AccountApi::authenticate(const QByteArray& body) const {
    Reply failure;
    const auto object = open(body, &failure);
    if (!object) return failure;
    Request r{*object, {}};
    const QString encodedId = r.text("app_device_id");
    r.clientFields();
    if (!r.problem.isEmpty()) return error(400, r.problem);

    // Strict Base64 and a stateless UTF-8 decoder mean that both a bad Base64 character and bytes
    // that are not UTF-8 reject the id; e.g. "YWJj" gives "abc". An id of only blanks, or one
    // longer than 256 units after decoding, is refused too.
    const auto bytes =
        QByteArray::fromBase64Encoding(encodedId.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString deviceId = utf8(bytes.decoded);
    if (bytes.decodingStatus != QByteArray::Base64DecodingStatus::Ok || utf8.hasError() ||
        deviceId.trimmed().isEmpty() || deviceId.size() > MAX_DEVICE_ID)
        return error(400, QStringLiteral("\"app_device_id\" must be Base64 of a device id"));

    const auto dev = m_registry.registerDevice(deviceId);
    // The demo playlist is listed first under DEMO_ID only when a URL is configured, followed by
    // the device's own playlists from the registry.
    QJsonArray urls;
    if (!m_demoUrl.isEmpty())
        urls.append(
            QJsonObject{{"id", DEMO_ID}, {"url", m_demoUrl}, {"name", "Demo"}, {"is_protected", "0"}});
    for (const auto& p : m_registry.playlists(dev.row)) urls.append(playlistObject(p));
    const QJsonObject answer{{"device_key", dev.deviceKey},
                             {"mac_address", dev.macAddress},
                             {"parent_synced", dev.parentSynced ? "1" : "0"},
                             {"urls", urls}};
    // The answer object is sent as compact JSON text passed through the envelope under "data", the
    // mirror of what open unwraps.
    const QString payload = QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
    return {200, QJsonObject{{"data", m_envelope.customEncode(payload)}}};
}

AccountApi::Reply AccountApi::updatePin(const QByteArray& body) const {
    Reply failure;
    const auto object = open(body, &failure);
    if (!object) return failure;
    Request r{*object, {}};
    // Here mac_address is required; device still prefers app_device_id when the body carries one.
    r.text("mac_address");
    const QString pin = r.text("parent_control");
    r.clientFields();
    // The length check runs only after the fields passed, so a missing or non-text field is
    // reported before a bad PIN.
    if (r.problem.isEmpty() && (pin.isEmpty() || pin.size() > MAX_PIN))
        r.note(QStringLiteral("\"parent_control\" must hold 1 to %1 characters").arg(MAX_PIN));
    if (!r.problem.isEmpty()) return error(400, r.problem);

    const auto dev = device(r, &failure);
    if (!dev) return failure;
    // Only the hash from Secrets::pinHash reaches the registry, never the PIN text.
    m_registry.setPinHash(dev->row, Secrets::pinHash(pin));
    return {200, QJsonObject{{"status", true}}};
}

AccountApi::Reply AccountApi::savePlaylist(const QByteArray& body) const {
    Reply failure;
    const auto object = open(body, &failure);
    if (!object) return failure;
    Request r{*object, {}};
    r.text("app_device_id");
    const QString id = r.text("playlist_id");
    const QString name = r.text("playlist_name");
    const QString url = r.text("playlist_url");
    r.text("playlist_type", false);
    r.text("mac_address", false);
    r.clientFields();
    // playlistProblem is consulted only when the fields themselves are fine, and an empty answer
    // from it leaves the request valid.
    if (r.problem.isEmpty()) r.note(DeviceRegistry::playlistProblem(name, url));
    if (!r.problem.isEmpty()) return error(400, r.problem);

    const auto dev = device(r, &failure);
    if (!dev) return failure;

    // An empty playlist_id asks for a new playlist; an empty answer from addPlaylist is reported
    // as the device's limit.
    if (id.isEmpty()) {
        const auto added = m_registry.addPlaylist(dev->row, name, url, false);
        if (!added) return error(403, QStringLiteral("this device holds the most playlists it may have"));
        return {200, playlistObject(*added)};
    }
    if (id == QLatin1String(DEMO_ID))
        return error(403, QStringLiteral("the demo playlist cannot be changed"));
    // An id that playlistId does not accept is treated like an unknown one and gets the same 404.
    const auto target = DeviceRegistry::playlistId(id);
    DeviceRegistry::Playlist stored;
    const auto change =
        target ? m_registry.updatePlaylist(dev->row, *target, name, url, std::nullopt, false, &stored)
               : DeviceRegistry::Change::NotFound;
    switch (change) {
        case DeviceRegistry::Change::Done:
            return {200, playlistObject(stored)};
        case DeviceRegistry::Change::Protected:
            return error(403, QStringLiteral("the playlist is protected"));
        default:
            // Someone else's playlist looks the same as one that does not exist.
            return error(404, QStringLiteral("this device has no such playlist"));
    }
}

AccountApi::Reply AccountApi::deletePlaylist(const QByteArray& body) const {
    Reply failure;
    const auto object = open(body, &failure);
    if (!object) return failure;
    Request r{*object, {}};
    r.text("app_device_id");
    const QString id = r.text("playlist_id");
    r.text("mac_address", false);
    r.clientFields();
    if (!r.problem.isEmpty()) return error(400, r.problem);

    const auto dev = device(r, &failure);
    if (!dev) return failure;
    // Every refusal in this method, the demo included, answers HTTP 200 with "status": false in
    // the body; success differs only by "status": true.
    if (id == QLatin1String(DEMO_ID))
        return error(200, QStringLiteral("the demo playlist cannot be deleted"));
    const auto target = DeviceRegistry::playlistId(id);
    switch (target ? m_registry.deletePlaylist(dev->row, *target, false) : DeviceRegistry::Change::NotFound) {
        case DeviceRegistry::Change::Done:
            return {200, QJsonObject{{"status", true}}};
        case DeviceRegistry::Change::Protected:
            return error(200, QStringLiteral("the playlist is protected"));
        default:
            return error(200, QStringLiteral("this device has no such playlist"));
    }
}

}  // namespace orvane::backend
