#pragma once

#include "player/NowPlaying.h"

#include <QDBusConnection>
#include <QObject>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace orvane {

// The desktop's media controls (MPRIS 2 on the session bus) over what plays now. The two
// adaptors only translate; the rules live here, in microseconds as the bus counts.
class MprisService : public QObject {
    Q_OBJECT

public:
    static inline const QString kObjectPath = QStringLiteral("/org/mpris/MediaPlayer2");
    static inline const QString kServiceName = QStringLiteral("org.mpris.MediaPlayer2.orvane");
    static inline const QString kRootInterface = QStringLiteral("org.mpris.MediaPlayer2");
    static inline const QString kPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
    static inline const QString kDesktopEntry = QStringLiteral("orvane-player");

    MprisService(std::shared_ptr<NowPlaying> nowPlaying, std::function<void()> raise,
                 std::function<void()> quit, QObject* parent = nullptr);

    // Puts the object and the name on the bus (the name with ".instance<pid>" when another player
    // holds it). False, with one warning, when there is no bus or it refuses.
    bool registerOn(const QDBusConnection& bus);
    QString serviceName() const { return m_serviceName; }
    QDBusConnection bus() const { return m_bus; }

    // The root interface.
    void raise();
    void quit();

    // The player interface.
    QString playbackStatus() const;
    QVariantMap metadata() const;
    qint64 position() const;
    double volume() const;
    void setVolume(double volume);
    double rate() const;
    void setRate(double rate);
    // The overlay's speeds.
    static constexpr double kMinimumRate = 0.5;
    static constexpr double kMaximumRate = 2.0;
    bool canGoNext() const { return m_nowPlaying->item().canNext; }
    bool canGoPrevious() const { return m_nowPlaying->item().canPrevious; }
    bool canPlay() const { return m_nowPlaying->active(); }
    bool canPause() const { return m_nowPlaying->active(); }
    bool canSeek() const { return m_nowPlaying->canSeek(); }
    void play() { m_nowPlaying->play(); }
    void pause() { m_nowPlaying->pause(); }
    void playPause() { m_nowPlaying->playOrPause(); }
    void stop() { m_nowPlaying->pause(); }
    void next() { m_nowPlaying->skip(true); }
    void previous() { m_nowPlaying->skip(false); }
    void seek(qint64 offset);
    void setPosition(const QString& trackId, qint64 position);
    // The object path that names the item playing now.
    QString trackId() const;

signals:
    void seeked(qint64 position);

private:
    // Tells the bus the player's properties that differ from what it was last told.
    void announce();
    QVariantMap signalledProperties() const;

    std::shared_ptr<NowPlaying> m_nowPlaying;
    std::function<void()> m_raise;
    std::function<void()> m_quit;
    QDBusConnection m_bus{QString()};
    QString m_serviceName;
    QVariantMap m_told;
};

}  // namespace orvane
