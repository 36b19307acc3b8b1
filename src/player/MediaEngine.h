#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <utility>

namespace orvane {

// One audio or subtitle track as the engine lists it.
struct MediaTrack {
    QString id;     // the engine's id for this kind of track
    QString lang;   // may be empty
    QString title;  // may be empty
    QString codec;
    bool operator==(const MediaTrack&) const = default;
};

// How the view draws subtitles.
struct SubtitleStyle {
    bool visible = true;
    double size = 40;
    QColor color = QColor::fromRgba(0xFFFFFFFF);
    QColor background = QColor::fromRgba(0xDD000000);
    int marginX = 16;
    int marginBottom = 24;
    bool operator==(const SubtitleStyle&) const = default;
};

// What one stream is opened with besides the address (an M3U channel's own options). Empty
// fields leave the engine's defaults; none of it outlives the stream.
struct StreamOptions {
    QString userAgent;
    QString referrer;
    QList<std::pair<QString, QString>> headers;
    bool isEmpty() const { return userAgent.isEmpty() && referrer.isEmpty() && headers.isEmpty(); }
    bool operator==(const StreamOptions&) const = default;
};

// What the players and the overlay ask of a media engine. The state here only mirrors what the
// engine reported; setters send requests and the state follows when the engine confirms.
// Unit tests drive the players with a scripted subclass that calls the protected setters.
class MediaEngine : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(bool paused READ paused NOTIFY pausedChanged)
    Q_PROPERTY(bool buffering READ buffering NOTIFY bufferingChanged)
    Q_PROPERTY(double position READ position NOTIFY positionChanged)
    Q_PROPERTY(double duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(double volume READ volume NOTIFY volumeChanged)
    Q_PROPERTY(double speed READ speed NOTIFY speedChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(QSize videoSize READ videoSize NOTIFY videoSizeChanged)
    Q_PROPERTY(QString decoder READ decoder NOTIFY decoderChanged)

public:
    // Selection values besides the track ids.
    static inline const QString kAutoTrack = QStringLiteral("auto");
    static inline const QString kNoTrack = QStringLiteral("no");

    using QObject::QObject;

    // Replaces the playlist with this one address; each header goes out as "name: value".
    virtual void open(const QString& url, const QMap<QString, QString>& headers,
                      const StreamOptions& options = {}) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    void playOrPause() { paused() ? play() : pause(); }
    virtual void stop() = 0;
    // An address the player will not hand over: stops what plays and reports it as a failed
    // stream, so the page shows its no-signal outcome.
    void refuse(const QString& url, const QString& reason) {
        stop();
        setUrlState(url);
        setErrorState(reason);
    }
    virtual void seek(double seconds, bool relative = false) = 0;
    virtual void setVolume(double percent) = 0;  // 0 to 200
    virtual void setSpeed(double rate) = 0;
    virtual void setAspect(const QString& ratio) = 0;  // "16:9", "4:3", or empty for the stream's own
    virtual void setLoop(bool on) = 0;
    virtual void selectAudio(const QString& id) = 0;     // a track id, "auto" or "no"
    virtual void selectSubtitle(const QString& id) = 0;  // a track id, "auto" or "no"
    virtual void setSubtitleSize(double size) = 0;
    virtual void setSubtitleStyle(const SubtitleStyle& style) = 0;
    // The address schemes this engine's build can open ("http", "udp", "rtsp", …).
    virtual QStringList protocols() const { return {QStringLiteral("http"), QStringLiteral("https")}; }
    // The User-Agent the next opens send (the playing source's); empty: the application's name.
    void setUserAgent(const QString& agent) { m_userAgent = agent; }
    QString userAgent() const { return m_userAgent; }
    // Raises the subtitles by this share of the view's height (the player's bars cover the
    // bottom); 0 puts them back in their place.
    virtual void setSubtitleLift(double share) = 0;

    bool playing() const { return m_playing; }
    bool paused() const { return m_paused; }
    bool buffering() const { return m_buffering; }
    bool isCompleted() const { return m_completed; }
    double position() const { return m_position; }
    double duration() const { return m_duration; }
    double volume() const { return m_volume; }
    double speed() const { return m_speed; }
    QString error() const { return m_error; }
    QString url() const { return m_url; }
    QSize videoSize() const { return m_videoSize; }
    // The hardware decoder in use ("vaapi-copy", …), "no" while the video is decoded in
    // software, empty until a video decoder runs.
    QString decoder() const { return m_decoder; }
    // Real tracks only; "auto" and "no" are always valid selections besides them.
    QList<MediaTrack> audioTracks() const { return m_audioTracks; }
    QList<MediaTrack> subtitleTracks() const { return m_subtitleTracks; }
    QString audioId() const { return m_audioId; }
    QString subtitleId() const { return m_subtitleId; }

signals:
    void playingChanged(bool playing);
    void pausedChanged(bool paused);
    void bufferingChanged(bool buffering);
    void completed();  // the end of the file was reached
    void positionChanged(double seconds);
    // A seek that was asked for has landed here.
    void seeked(double seconds);
    void durationChanged(double seconds);
    void volumeChanged(double percent);
    void speedChanged(double rate);
    void errorChanged(const QString& error);
    void videoSizeChanged(QSize size);
    void decoderChanged(const QString& decoder);
    void tracksChanged();
    void audioIdChanged(const QString& id);
    void subtitleIdChanged(const QString& id);

protected:
    void setPlayingState(bool v) {
        if (v != m_playing) {
            m_playing = v;
            emit playingChanged(v);
        }
    }
    void setPausedState(bool v) {
        if (v != m_paused) {
            m_paused = v;
            emit pausedChanged(v);
        }
    }
    void setBufferingState(bool v) {
        if (v != m_buffering) {
            m_buffering = v;
            emit bufferingChanged(v);
        }
    }
    void setPositionState(double v) {
        if (v != m_position) {
            m_position = v;
            emit positionChanged(v);
        }
    }
    void setDurationState(double v) {
        if (v != m_duration) {
            m_duration = v;
            emit durationChanged(v);
        }
    }
    void setVolumeState(double v) {
        if (v != m_volume) {
            m_volume = v;
            emit volumeChanged(v);
        }
    }
    void setSpeedState(double v) {
        if (v != m_speed) {
            m_speed = v;
            emit speedChanged(v);
        }
    }
    void setErrorState(const QString& v) {
        if (v != m_error) {
            m_error = v;
            emit errorChanged(v);
        }
    }
    void setVideoSizeState(QSize v) {
        if (v != m_videoSize) {
            m_videoSize = v;
            emit videoSizeChanged(v);
        }
    }
    void setDecoderState(const QString& v) {
        if (v != m_decoder) {
            m_decoder = v;
            emit decoderChanged(v);
        }
    }
    void setUrlState(const QString& v) { m_url = v; }
    void setAudioIdState(const QString& v) {
        if (v != m_audioId) {
            m_audioId = v;
            emit audioIdChanged(v);
        }
    }
    void setSubtitleIdState(const QString& v) {
        if (v != m_subtitleId) {
            m_subtitleId = v;
            emit subtitleIdChanged(v);
        }
    }
    void setTracksState(const QList<MediaTrack>& audio, const QList<MediaTrack>& subtitles) {
        if (audio == m_audioTracks && subtitles == m_subtitleTracks) return;
        m_audioTracks = audio;
        m_subtitleTracks = subtitles;
        emit tracksChanged();
    }
    void setCompletedState(bool v) {
        m_completed = v;
        if (v) emit completed();
    }

private:
    bool m_playing = false;
    bool m_paused = false;
    bool m_buffering = false;
    bool m_completed = false;
    double m_position = 0;
    double m_duration = 0;
    double m_volume = 100;
    double m_speed = 1;
    QString m_error;
    QString m_url;
    QString m_userAgent;
    QSize m_videoSize;
    QString m_decoder;
    QList<MediaTrack> m_audioTracks;
    QList<MediaTrack> m_subtitleTracks;
    QString m_audioId;
    QString m_subtitleId;
};

}  // namespace orvane
