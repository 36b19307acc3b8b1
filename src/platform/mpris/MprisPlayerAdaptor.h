/*
 * Declares the bus-facing player object: Q_PROPERTY entries become D-Bus properties, public slots
 * become methods and the signal becomes a bus signal, all under the interface name in Q_CLASSINFO.
 */
#pragma once

#include "MprisService.h"

#include <QDBusAbstractAdaptor>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QVariantMap>

namespace orvane {

// org.mpris.MediaPlayer2.Player over the service's rules. Calls with other argument types never
// reach these slots: the bus library answers them with an error.
class MprisPlayerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(double Rate READ rate WRITE setRate)
    Q_PROPERTY(double MinimumRate READ minimumRate CONSTANT)
    Q_PROPERTY(double MaximumRate READ maximumRate CONSTANT)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Volume READ volume WRITE setVolume)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(bool CanGoNext READ canGoNext)
    Q_PROPERTY(bool CanGoPrevious READ canGoPrevious)
    Q_PROPERTY(bool CanPlay READ canPlay)
    Q_PROPERTY(bool CanPause READ canPause)
    Q_PROPERTY(bool CanSeek READ canSeek)
    Q_PROPERTY(bool CanControl READ canControl CONSTANT)

public:
    // The adaptor becomes a child of the service and is destroyed with it, so m_service stays
    // valid for the adaptor's whole life.
    explicit MprisPlayerAdaptor(MprisService* service);

    // No property declares NOTIFY; clients learn of changes from the PropertiesChanged signal the
    // service sends itself.
    QString playbackStatus() const;
    double rate() const;
    void setRate(double rate);
    // The limits come from the service so they match what setRate accepts.
    double minimumRate() const { return MprisService::kMinimumRate; }
    double maximumRate() const { return MprisService::kMaximumRate; }
    QVariantMap metadata() const;
    double volume() const;
    void setVolume(double volume);
    qlonglong position() const;
    bool canGoNext() const;
    bool canGoPrevious() const;
    bool canPlay() const;
    bool canPause() const;
    bool canSeek() const;
    bool canControl() const { return true; }

public slots:
    void Play();
    void Pause();
    void PlayPause();
    void Stop();
    void Next();
    void Previous();
    void Seek(qlonglong offset);
    void SetPosition(const QDBusObjectPath& trackId, qlonglong position);
    // Taking the incoming QDBusMessage as the last argument lets the slot answer with an error of
    // its own.
    void OpenUri(const QString& uri, const QDBusMessage& message);

signals:
    void Seeked(qlonglong position);

private:
    MprisService* m_service;
};

}  // namespace orvane
