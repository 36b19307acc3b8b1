/*
 * Exposes the NowPlaying state as MPRIS 2 on a D-Bus connection. The constructor creates both
 * adaptors as children, so registerOn can export them with the object before claiming a bus name;
 * after that the adaptors call back into the getters and commands here. Changes in NowPlaying
 * trigger announce, which diffs the signalled properties against m_told and sends only what
 * differs. Time crosses the bus in microseconds, converted from NowPlaying's seconds at each
 * boundary.
 */
#include "MprisService.h"

#include "MprisPlayerAdaptor.h"
#include "MprisRootAdaptor.h"
#include "shared/utils/LogCategories.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>

#include <cmath>

namespace orvane {

namespace {

constexpr double kMicro = 1e6;

// Rounds to the nearest microsecond, so 1.5 s gives 1500000; NaN or infinity gives 0.
qint64 micros(double seconds) {
    return std::isfinite(seconds) ? qint64(std::llround(seconds * kMicro)) : 0;
}

}  // namespace

MprisService::MprisService(std::shared_ptr<NowPlaying> nowPlaying, std::function<void()> raise,
                           std::function<void()> quit, QObject* parent)
    : QObject(parent),
      m_nowPlaying(std::move(nowPlaying)),
      m_raise(std::move(raise)),
      m_quit(std::move(quit)) {
    if (!m_nowPlaying) m_nowPlaying = std::make_shared<NowPlaying>();  // then nothing ever plays
    new MprisRootAdaptor(this);
    new MprisPlayerAdaptor(this);
    NowPlaying* n = m_nowPlaying.get();
    for (auto sig : {&NowPlaying::itemChanged, &NowPlaying::statusChanged, &NowPlaying::volumeChanged,
                     &NowPlaying::rateChanged})
        connect(n, sig, this, &MprisService::announce);
    // Seeks go out as the Seeked signal, since Position is never part of PropertiesChanged.
    connect(n, &NowPlaying::seeked, this, [this](double seconds) { emit seeked(micros(seconds)); });
    // Taking the first snapshot here makes the first announce report only real changes.
    m_told = signalledProperties();
}

bool MprisService::registerOn(const QDBusConnection& bus) {
    if (!bus.isConnected()) {
        qCWarning(lcPlayer) << "media controls (MPRIS) unavailable: no session bus";
        return false;
    }
    m_bus = bus;
    // ExportAdaptors publishes the two child adaptors' interfaces rather than this object's own
    // members.
    if (!m_bus.registerObject(kObjectPath, this, QDBusConnection::ExportAdaptors)) {
        qCWarning(lcPlayer) << "media controls (MPRIS) unavailable:" << m_bus.lastError().message();
        return false;
    }
    // A second player on the same desktop (another data folder) takes its own name.
    for (const QString& name :
         {kServiceName,
          kServiceName + QStringLiteral(".instance%1").arg(QCoreApplication::applicationPid())}) {
        // DontQueueService gets an immediate answer instead of a place in line, and
        // DontAllowReplacement keeps another client from taking the name later.
        const auto reply = m_bus.interface()->registerService(
            name, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
        if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
            m_serviceName = name;
            return true;
        }
    }
    qCWarning(lcPlayer) << "media controls (MPRIS) unavailable: the bus name was refused";
    // Without a name the object is withdrawn, leaving the connection as it was before the call.
    m_bus.unregisterObject(kObjectPath);
    return false;
}

void MprisService::raise() {
    if (m_raise) m_raise();
}

void MprisService::quit() {
    if (m_quit) m_quit();
}

QString MprisService::playbackStatus() const {
    const MediaEngine* e = m_nowPlaying->engine();
    if (!e || !e->error().isEmpty()) return QStringLiteral("Stopped");
    // Paused is checked first, so a paused engine that is still buffering reports Paused.
    if (e->paused()) return QStringLiteral("Paused");
    return e->playing() || e->buffering() ? QStringLiteral("Playing") : QStringLiteral("Stopped");
}

QString MprisService::trackId() const {
    const QString id = m_nowPlaying->item().id;
    // Object path elements take [A-Za-z0-9_] only; hex keeps any record id apart from another.
    if (id.isEmpty()) return QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack");
    // Example: id "ab" is the UTF-8 bytes 61 62, giving /org/orvane/track/6162.
    return QStringLiteral("/org/orvane/track/") + QString::fromLatin1(id.toUtf8().toHex());
}

QVariantMap MprisService::metadata() const {
    const NowPlaying::Item item = m_nowPlaying->item();
    QVariantMap m{{QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(trackId()))}};
    if (item.id.isEmpty()) return m;
    m.insert(QStringLiteral("xesam:title"), item.title);
    if (!item.group.isEmpty()) {
        // The channel is who "performs" live; a series is the album its episodes belong to.
        if (item.live || !item.hasLength)
            m.insert(QStringLiteral("xesam:artist"), QStringList{item.group});
        else
            m.insert(QStringLiteral("xesam:album"), item.group);
    }
    if (!item.artUrl.isEmpty()) m.insert(QStringLiteral("mpris:artUrl"), item.artUrl);
    // A zero or unknown duration leaves mpris:length out rather than sending 0.
    if (const double length = m_nowPlaying->duration(); length > 0)
        m.insert(QStringLiteral("mpris:length"), micros(length));
    return m;
}

qint64 MprisService::position() const {
    return micros(m_nowPlaying->position());
}

double MprisService::volume() const {
    const MediaEngine* e = m_nowPlaying->engine();
    // Engine volume 150 reads as 1.5; no engine reads as full level 1.0.
    return e ? e->volume() / 100.0 : 1.0;
}

void MprisService::setVolume(double volume) {
    // 1.0 is the stream's own level; the engine goes up to twice that.
    if (MediaEngine* e = m_nowPlaying->engine(); e && std::isfinite(volume))
        e->setVolume(std::clamp(volume, 0.0, 2.0) * 100.0);
}

double MprisService::rate() const {
    const MediaEngine* e = m_nowPlaying->engine();
    return e && e->speed() > 0 ? e->speed() : 1.0;
}

void MprisService::setRate(double rate) {
    // 0 means pause, as the interface asks; other speeds only within what the overlay offers.
    if (rate == 0)
        pause();
    else if (rate >= kMinimumRate && rate <= kMaximumRate)
        m_nowPlaying->setRate(rate);
}

void MprisService::seek(qint64 offset) {
    if (!canSeek()) return;
    // Example: at 10 s an offset of -15000000 would give -5 s and is clamped to 0.
    const qint64 to = std::max<qint64>(0, position() + offset);
    const qint64 length = micros(m_nowPlaying->duration());
    // Past the end: the next item where there is one, else the position stays.
    if (length > 0 && to > length) {
        if (canGoNext()) next();
        return;
    }
    m_nowPlaying->seek(double(to) / kMicro);
}

void MprisService::setPosition(const QString& trackId, qint64 position) {
    const qint64 length = micros(m_nowPlaying->duration());
    // Rejects a stale trackId from a client that saw an earlier item, negative positions and any
    // beyond a known length.
    if (!canSeek() || trackId != this->trackId() || position < 0 || (length > 0 && position > length)) return;
    m_nowPlaying->seek(double(position) / kMicro);
}

// Position is not in this set; clients read it on demand or follow Seeked.
QVariantMap MprisService::signalledProperties() const {
    return {{QStringLiteral("PlaybackStatus"), playbackStatus()},
            {QStringLiteral("Metadata"), metadata()},
            {QStringLiteral("Volume"), volume()},
            {QStringLiteral("Rate"), rate()},
            {QStringLiteral("CanGoNext"), canGoNext()},
            {QStringLiteral("CanGoPrevious"), canGoPrevious()},
            {QStringLiteral("CanPlay"), canPlay()},
            {QStringLiteral("CanPause"), canPause()},
            {QStringLiteral("CanSeek"), canSeek()}};
}

void MprisService::announce() {
    const QVariantMap now = signalledProperties();
    QVariantMap changed;
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        if (m_told.value(it.key()) != it.value()) changed.insert(it.key(), it.value());
    m_told = now;
    // m_told is updated even before registration, so a later registration does not flush a
    // backlog.
    if (changed.isEmpty() || m_serviceName.isEmpty()) return;
    QDBusMessage signal = QDBusMessage::createSignal(
        kObjectPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
    // PropertiesChanged carries the interface name, the changed values and an empty invalidated
    // list.
    signal << kPlayerInterface << changed << QStringList();
    m_bus.send(signal);
}

}  // namespace orvane
