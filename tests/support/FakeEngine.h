/*
 * A MediaEngine a test can script and inspect. Each command override appends its arguments to a
 * public list or counter. Where a real engine would show the change at once, the override also
 * calls the base class's matching state setter. The methods under "Script" call the same setters
 * directly, so a test can play out buffering, positions, tracks and completion without any real
 * media.
 */
#pragma once

#include "player/MediaEngine.h"

#include <QStringList>

namespace orvane::test {

// A media engine whose state the test scripts; requests are recorded and, where an engine would
// confirm them at once, mirrored into the state.
class FakeEngine : public MediaEngine {
public:
    using MediaEngine::MediaEngine;

    QStringList opens;
    QList<QMap<QString, QString>> headers;
    QList<StreamOptions> options;
    QList<double> seeks;
    QStringList subtitleSelections;
    QStringList audioSelections;
    QList<bool> loops;
    int stops = 0;
    SubtitleStyle style;
    QList<double> lifts;

    void open(const QString& url, const QMap<QString, QString>& h, const StreamOptions& o = {}) override {
        opens << url;
        headers << h;
        options << o;
        // Opening also records the URL as the engine's current one.
        setUrlState(url);
    }
    void play() override { setPausedState(false); }
    void pause() override { setPausedState(true); }
    void stop() override {
        ++stops;
        // Each stop is counted and ends playing at once.
        setPlayingState(false);
    }
    void seek(double s, bool relative = false) override {
        // A relative seek adds to the current position: at 30 s, seek(-10, true) records and sets
        // 20.
        const double to = relative ? position() + s : s;
        seeks << to;
        setPositionState(to);
    }
    void setVolume(double v) override { setVolumeState(v); }
    void setSpeed(double r) override { setSpeedState(r); }
    // The aspect is ignored and not recorded.
    void setAspect(const QString&) override {}
    // Only recorded: a loop request changes no state.
    void setLoop(bool on) override { loops << on; }
    void selectAudio(const QString& id) override {
        audioSelections << id;
        setAudioIdState(id);
    }
    void selectSubtitle(const QString& id) override {
        subtitleSelections << id;
        setSubtitleIdState(id);
    }
    void setSubtitleSize(double size) override { style.size = size; }
    void setSubtitleStyle(const SubtitleStyle& s) override { style = s; }
    // A build that plays the network streams.
    QStringList schemes{"http", "https", "udp", "rtp", "rtsp", "rtmp", "tcp"};
    // Tests can edit schemes to make the engine report fewer playable schemes.
    QStringList protocols() const override { return schemes; }
    void setSubtitleLift(double share) override { lifts << share; }

    // Script.
    void setPlaying(bool v) { setPlayingState(v); }
    void setBuffering(bool v) { setBufferingState(v); }
    void setPosition(double v) { setPositionState(v); }
    void setDuration(double v) { setDurationState(v); }
    void setVideoSize(QSize s) { setVideoSizeState(s); }
    void setDecoder(const QString& d) { setDecoderState(d); }
    void setTracks(const QList<MediaTrack>& audio, const QList<MediaTrack>& subs) {
        setTracksState(audio, subs);
    }
    void setCurrentSubtitle(const QString& id) { setSubtitleIdState(id); }
    void complete() { setCompletedState(true); }
};

}  // namespace orvane::test
