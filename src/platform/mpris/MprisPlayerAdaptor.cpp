/*
 * Forwards each property read, write and method of the MPRIS player interface to MprisService, and
 * relays the service's seeked signal as the bus signal Seeked.
 */
#include "MprisPlayerAdaptor.h"

#include "MprisService.h"

#include <QDBusConnection>

namespace orvane {

MprisPlayerAdaptor::MprisPlayerAdaptor(MprisService* service)
    : QDBusAbstractAdaptor(service), m_service(service) {
    // The service already converts seconds to microseconds, so the value passes straight through
    // to the bus.
    connect(service, &MprisService::seeked, this, &MprisPlayerAdaptor::Seeked);
}

QString MprisPlayerAdaptor::playbackStatus() const {
    return m_service->playbackStatus();
}
double MprisPlayerAdaptor::rate() const {
    return m_service->rate();
}
void MprisPlayerAdaptor::setRate(double rate) {
    m_service->setRate(rate);
}
QVariantMap MprisPlayerAdaptor::metadata() const {
    return m_service->metadata();
}
double MprisPlayerAdaptor::volume() const {
    return m_service->volume();
}
void MprisPlayerAdaptor::setVolume(double volume) {
    m_service->setVolume(volume);
}
qlonglong MprisPlayerAdaptor::position() const {
    return m_service->position();
}
bool MprisPlayerAdaptor::canGoNext() const {
    return m_service->canGoNext();
}
bool MprisPlayerAdaptor::canGoPrevious() const {
    return m_service->canGoPrevious();
}
bool MprisPlayerAdaptor::canPlay() const {
    return m_service->canPlay();
}
bool MprisPlayerAdaptor::canPause() const {
    return m_service->canPause();
}
bool MprisPlayerAdaptor::canSeek() const {
    return m_service->canSeek();
}

void MprisPlayerAdaptor::Play() {
    m_service->play();
}
void MprisPlayerAdaptor::Pause() {
    m_service->pause();
}
void MprisPlayerAdaptor::PlayPause() {
    m_service->playPause();
}
// The service's stop pauses, so Stop ends up as a pause.
void MprisPlayerAdaptor::Stop() {
    m_service->stop();
}
void MprisPlayerAdaptor::Next() {
    m_service->next();
}
void MprisPlayerAdaptor::Previous() {
    m_service->previous();
}
void MprisPlayerAdaptor::Seek(qlonglong offset) {
    m_service->seek(offset);
}
// Only the path string is passed on; the service ignores the call unless it equals the current
// trackId.
void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath& trackId, qlonglong position) {
    m_service->setPosition(trackId.path(), position);
}

void MprisPlayerAdaptor::OpenUri(const QString&, const QDBusMessage& message) {
    // A delayed reply stops QtDBus from sending its own empty reply, so the error sent below is
    // the only answer the caller gets.
    message.setDelayedReply(true);
    m_service->bus().send(
        message.createErrorReply(QStringLiteral("org.mpris.MediaPlayer2.Player.Error.NotSupported"),
                                 QStringLiteral("the player opens only what its playlists list")));
}

}  // namespace orvane
