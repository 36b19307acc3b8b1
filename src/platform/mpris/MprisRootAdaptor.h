/*
 * Declares the root MPRIS object with constant capabilities: it can quit and raise, has no track
 * list and accepts no URIs or MIME types.
 */
#pragma once

#include <QDBusAbstractAdaptor>
#include <QStringList>

namespace orvane {

// Only a pointer is held, so a forward declaration suffices.
class MprisService;

// org.mpris.MediaPlayer2: who the player is, raise and quit.
class MprisRootAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ canQuit CONSTANT)
    Q_PROPERTY(bool CanRaise READ canRaise CONSTANT)
    Q_PROPERTY(bool HasTrackList READ hasTrackList CONSTANT)
    Q_PROPERTY(QString Identity READ identity CONSTANT)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry CONSTANT)
    Q_PROPERTY(QStringList SupportedUriSchemes READ supportedUriSchemes CONSTANT)
    Q_PROPERTY(QStringList SupportedMimeTypes READ supportedMimeTypes CONSTANT)

public:
    // Parented to the service, so the stored pointer lives no longer than the service.
    explicit MprisRootAdaptor(MprisService* service);

    bool canQuit() const { return true; }
    bool canRaise() const { return true; }
    // False tells clients not to look for a TrackList interface on this object.
    bool hasTrackList() const { return false; }
    QString identity() const;
    QString desktopEntry() const;
    // The player opens only what its playlists list.
    QStringList supportedUriSchemes() const { return {}; }
    QStringList supportedMimeTypes() const { return {}; }

public slots:
    void Raise();
    void Quit();

private:
    MprisService* m_service;
};

}  // namespace orvane
