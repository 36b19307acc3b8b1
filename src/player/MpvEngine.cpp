#include "MpvEngine.h"

#include "shared/utils/HttpHeaders.h"
#include "shared/utils/LogCategories.h"

#include "shared/utils/AppConstants.h"

#include <QLoggingCategory>
#include <QMetaObject>

#include <mpv/client.h>

#include <algorithm>
#include <atomic>
#include <clocale>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace orvane {

Q_LOGGING_CATEGORY(lcMpv, "orvane.mpv")

namespace {

// Every libmpv property and option name the engine uses.
namespace prop {
constexpr const char* kPause = "pause";
constexpr const char* kPausedForCache = "paused-for-cache";
constexpr const char* kTimePos = "time-pos";
constexpr const char* kDuration = "duration";
constexpr const char* kVolume = "volume";
constexpr const char* kVolumeMax = "volume-max";
constexpr const char* kSpeed = "speed";
constexpr const char* kTrackList = "track-list";
constexpr const char* kAid = "aid";
constexpr const char* kSid = "sid";
constexpr const char* kWidth = "width";
constexpr const char* kHeight = "height";
constexpr const char* kPath = "path";
constexpr const char* kLoopPlaylist = "loop-playlist";
constexpr const char* kLoopFile = "loop-file";
constexpr const char* kAspect = "video-aspect-override";
constexpr const char* kSubFontSize = "sub-font-size";
constexpr const char* kSubPos = "sub-pos";
constexpr const char* kHeaderFields = "http-header-fields";
constexpr const char* kUserAgent = "user-agent";
constexpr const char* kMsgLevel = "msg-level";
constexpr const char* kDemuxerMaxBytes = "demuxer-max-bytes";
constexpr const char* kDemuxerMaxBackBytes = "demuxer-max-back-bytes";
constexpr const char* kDemuxerLavfOptions = "demuxer-lavf-o";
constexpr const char* kStreamLavfOptions = "stream-lavf-o";
constexpr const char* kLavfProbeSize = "demuxer-lavf-probesize";
constexpr const char* kLavfAnalyzeDuration = "demuxer-lavf-analyzeduration";
constexpr const char* kVo = "vo";
constexpr const char* kVideoTimingOffset = "video-timing-offset";
constexpr const char* kAo = "ao";
constexpr const char* kAudioFallbackToNull = "audio-fallback-to-null";
constexpr const char* kOsc = "osc";
constexpr const char* kIdle = "idle";
constexpr const char* kKeepOpen = "keep-open";
constexpr const char* kInputDefaultBindings = "input-default-bindings";
constexpr const char* kInputVoKeyboard = "input-vo-keyboard";
constexpr const char* kOsdLevel = "osd-level";
constexpr const char* kTerminal = "terminal";
constexpr const char* kYtdl = "ytdl";
constexpr const char* kHwdec = "hwdec";
constexpr const char* kHwdecCurrent = "hwdec-current";
}  // namespace prop

// What FFmpeg may open for a stream, its playlists' parts included: no file or data, so a remote
// HLS manifest cannot make the player read a local file.
constexpr const char* kProtocolWhitelist = "udp,rtp,tcp,tls,http,https,crypto,httpproxy,rtmp";

enum Observed : uint64_t {
    kObsPause = 1,
    kObsPausedForCache,
    kObsTimePos,
    kObsDuration,
    kObsVolume,
    kObsSpeed,
    kObsTrackList,
    kObsAid,
    kObsSid,
    kObsWidth,
    kObsHeight,
    kObsPath,
    kObsHwdecCurrent,
};
// How much of a live stream FFmpeg reads to learn its tracks.
constexpr qint64 kLiveProbeBytes = 1024 * 1024;
// The reply that tells where a seek landed.
constexpr uint64_t kSeekLanded = 100;

// A set or command request carries its name (a string literal, so it lives as long as the process)
// as its reply tag: a failed request then says which one failed.
uint64_t requestTag(const char* name) {
    return uint64_t(reinterpret_cast<uintptr_t>(name));
}
const char* requestName(uint64_t tag) {
    return tag ? reinterpret_cast<const char*>(uintptr_t(tag)) : "a request";
}

// mpv_terminate_destroy may wait on network threads; it runs off the interface thread, on one
// worker that the process joins at exit so no core outlives main. One worker, not one thread per
// core: a finished thread keeps its stack until it is joined.
struct CoreReaper {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<mpv_handle*> queue;
    bool stopping = false;
    std::thread worker;
    ~CoreReaper() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        if (worker.joinable()) worker.join();
    }
    void destroy(mpv_handle* h) {
        {
            const std::lock_guard lock(mutex);
            queue.push_back(h);
            if (!worker.joinable()) worker = std::thread([this] { run(); });
        }
        wake.notify_one();
    }
    void run() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            if (queue.empty()) return;
            mpv_handle* h = queue.front();
            queue.pop_front();
            lock.unlock();
            mpv_terminate_destroy(h);
            lock.lock();
        }
    }
};

CoreReaper& reaper() {
    static CoreReaper r;
    return r;
}

QString nodeString(const mpv_node& n) {
    if (n.format == MPV_FORMAT_STRING) return QString::fromUtf8(n.u.string);
    if (n.format == MPV_FORMAT_INT64) return QString::number(n.u.int64);
    if (n.format == MPV_FORMAT_FLAG) return n.u.flag ? QStringLiteral("yes") : QStringLiteral("no");
    return {};
}

const mpv_node* mapValue(const mpv_node& map, const char* key) {
    if (map.format != MPV_FORMAT_NODE_MAP) return nullptr;
    for (int i = 0; i < map.u.list->num; ++i)
        if (qstrcmp(map.u.list->keys[i], key) == 0) return &map.u.list->values[i];
    return nullptr;
}

QString mapString(const mpv_node& map, const char* key) {
    const mpv_node* v = mapValue(map, key);
    return v ? nodeString(*v) : QString();
}

}  // namespace

qint64 MpvEngine::bufferBytes(Profile profile) {
    return profile == Profile::Live ? 64 * 1024 * 1024 : 32 * 1024 * 1024;
}

// The engine's hwdec value for a decoding choice. "auto-copy-safe" is documented as the union
// of the safe direct methods and the copy-back ones: a direct method where the render context
// loaded its GL interop (libmpv loads every interop it can when the context is created),
// copy-back where it did not (a GLX context has no VA-API interop, a headless engine has no
// context), and software decoding when no hardware decoder takes the stream. 0.35's "auto-safe"
// probes the same list, but nothing promises that it keeps the copy-back methods.
static const char* hwdecMode(MpvEngine::Decoding decoding) {
    return decoding == MpvEngine::Decoding::Hardware ? "auto-copy-safe" : "no";
}

bool MpvEngine::hardwareRuledOut() const {
    return m_verdict && m_verdict->noHardware(m_output == Output::Render);
}

MpvEngine::MpvEngine(Profile profile, Output output, Decoding decoding, QObject* parent,
                     std::shared_ptr<DecoderVerdict> verdict)
    : MediaEngine(parent), m_output(output), m_verdict(std::move(verdict)) {
    // mpv refuses to start under another numeric locale; the CLI and tests have no MediaRuntime.
    std::setlocale(LC_NUMERIC, "C");
    mpv_handle* h = mpv_create();
    if (!h) {
        setErrorState(QStringLiteral("mpv_create failed"));
        return;
    }
    auto opt = [h](const char* name, const QByteArray& value) {
        if (mpv_set_option_string(h, name, value.constData()) < 0)
            qCWarning(lcMpv) << "option not accepted:" << name << value;
    };
    opt(prop::kTerminal, "no");
    opt(prop::kMsgLevel, "all=error");
    opt(prop::kDemuxerMaxBytes, QByteArray::number(bufferBytes(profile)));
    opt(prop::kDemuxerMaxBackBytes, QByteArray::number(bufferBytes(profile)));
    if (profile == Profile::Live) {
        // A live channel starts on its first second: FFmpeg's defaults (5 MB, 5 s) would read a
        // stream that lists a track without data for up to five seconds before the first frame.
        // Playback itself starts without waiting for a full cache (mpv's cache-pause-initial=no).
        opt(prop::kLavfProbeSize, QByteArray::number(kLiveProbeBytes));
        opt(prop::kLavfAnalyzeDuration, "1");
    }
    opt(prop::kVo, output == Output::Headless ? "null" : "libmpv");
    // By default mpv hands a frame to the view 50 ms early and then holds the view's render
    // thread until the frame is due; the scene (and the interface thread, at its next
    // synchronisation) would wait with it. Handed over when due, the frame is drawn at once.
    if (output == Output::Render) opt(prop::kVideoTimingOffset, "0");
    m_waitForView = output == Output::Render;
    if (output == Output::Headless) opt(prop::kAo, "null");
    // A machine without a working sound device still shows the picture: when the audio output
    // starts before the video one, a failed device would otherwise end the file with an error.
    opt(prop::kAudioFallbackToNull, "yes");
    opt(prop::kOsc, "no");
    // Addresses are streams; no helper process may rewrite a failed one.
    opt(prop::kYtdl, "no");
    opt(prop::kInputDefaultBindings, "no");
    opt(prop::kInputVoKeyboard, "no");
    opt(prop::kOsdLevel, "0");
    // Stay alive without a file so a finished or failed stream can be re-opened.
    opt(prop::kIdle, "yes");
    opt(prop::kKeepOpen, "no");
    opt(prop::kVolumeMax, "200");
    const bool probe = decoding == Decoding::Hardware && !hardwareRuledOut();
    opt(prop::kHwdec, probe ? hwdecMode(decoding) : "no");

    // A node map avoids mpv's quoting rules for the commas in the list.
    for (const char* name : {prop::kDemuxerLavfOptions, prop::kStreamLavfOptions}) {
        QByteArray key("protocol_whitelist");
        QByteArray value(kProtocolWhitelist);
        mpv_node v{};
        v.format = MPV_FORMAT_STRING;
        v.u.string = value.data();
        char* keys[] = {key.data()};
        mpv_node_list list{1, &v, keys};
        mpv_node map{};
        map.format = MPV_FORMAT_NODE_MAP;
        map.u.list = &list;
        if (mpv_set_option(h, name, MPV_FORMAT_NODE, &map) < 0)
            qCWarning(lcMpv) << "option not accepted:" << name;
    }

    if (mpv_initialize(h) < 0) {
        mpv_terminate_destroy(h);
        setErrorState(QStringLiteral("mpv_initialize failed"));
        return;
    }
    // The decoder tells how its hardware candidates fared only in its verbose messages.
    m_watchingProbe = probe;
    mpv_request_log_messages(h, probe ? "v" : "error");

    mpv_observe_property(h, kObsPause, prop::kPause, MPV_FORMAT_FLAG);
    mpv_observe_property(h, kObsPausedForCache, prop::kPausedForCache, MPV_FORMAT_FLAG);
    mpv_observe_property(h, kObsTimePos, prop::kTimePos, MPV_FORMAT_DOUBLE);
    mpv_observe_property(h, kObsDuration, prop::kDuration, MPV_FORMAT_DOUBLE);
    mpv_observe_property(h, kObsVolume, prop::kVolume, MPV_FORMAT_DOUBLE);
    mpv_observe_property(h, kObsSpeed, prop::kSpeed, MPV_FORMAT_DOUBLE);
    mpv_observe_property(h, kObsTrackList, prop::kTrackList, MPV_FORMAT_NODE);
    mpv_observe_property(h, kObsAid, prop::kAid, MPV_FORMAT_STRING);
    mpv_observe_property(h, kObsSid, prop::kSid, MPV_FORMAT_STRING);
    mpv_observe_property(h, kObsWidth, prop::kWidth, MPV_FORMAT_INT64);
    mpv_observe_property(h, kObsHeight, prop::kHeight, MPV_FORMAT_INT64);
    mpv_observe_property(h, kObsPath, prop::kPath, MPV_FORMAT_STRING);
    mpv_observe_property(h, kObsHwdecCurrent, prop::kHwdecCurrent, MPV_FORMAT_STRING);

    // Called on mpv's threads: only queue one drain at a time here.
    mpv_set_wakeup_callback(
        h,
        [](void* ctx) {
            auto* self = static_cast<MpvEngine*>(ctx);
            if (!self->m_drainQueued->exchange(true))
                QMetaObject::invokeMethod(self, "drain", Qt::QueuedConnection);
        },
        this);

    m_mpv = std::shared_ptr<mpv_handle>(h, [](mpv_handle* handle) { reaper().destroy(handle); });
}

MpvEngine::~MpvEngine() {
    if (m_mpv) mpv_set_wakeup_callback(m_mpv.get(), nullptr, nullptr);
}

void MpvEngine::renderAttached() {
    m_waitForView = false;
    m_viewWait.reset();
    if (m_pending) {
        const PendingOpen next = *std::exchange(m_pending, std::nullopt);
        open(next.url, next.headers, next.options);
    }
}

// One option of loadfile's list, its value quoted by length so that any character is safe.
static QByteArray fileOption(const char* name, const QString& value) {
    const QByteArray v = value.toUtf8();
    return QByteArray(name) + "=%" + QByteArray::number(v.size()) + '%' + v;
}

// The stream's own options go with its loadfile, so they end with it and the next stream starts
// from the engine's defaults again.
// Whatever reached this far, no text becomes a header line of its own.
static bool headerAllowed(const QString& name, const QString& value) {
    if (http::isHeaderName(name) && http::isHeaderValue(value)) return true;
    qCWarning(lcPlayer) << "a request header that is not a token name with a one-line value was left out";
    return false;
}

static QByteArray fileOptions(const StreamOptions& options, const QMap<QString, QString>& headers) {
    QList<QByteArray> parts;
    if (!options.userAgent.isEmpty() && headerAllowed(QStringLiteral("User-Agent"), options.userAgent))
        parts.append(fileOption(prop::kUserAgent, options.userAgent));
    if (!options.referrer.isEmpty() && headerAllowed(QStringLiteral("Referer"), options.referrer))
        parts.append(fileOption("referrer", options.referrer));
    if (!options.headers.isEmpty()) {
        // A header list is split at commas; a value with one is left out rather than cut in two.
        QStringList lines;
        for (auto it = headers.cbegin(); it != headers.cend(); ++it)
            if (headerAllowed(it.key(), it.value()))
                lines.append(it.key() + QStringLiteral(": ") + it.value());
        for (const auto& [name, value] : options.headers)
            if (!value.contains(QLatin1Char(',')) && !name.contains(QLatin1Char(',')) &&
                headerAllowed(name, value))
                lines.append(name + QStringLiteral(": ") + value);
        parts.append(fileOption(prop::kHeaderFields, lines.join(QLatin1Char(','))));
    }
    return parts.join(',');
}

void MpvEngine::open(const QString& url, const QMap<QString, QString>& headers,
                     const StreamOptions& options) {
    if (!m_mpv) return;
    // mpv sets its video output up when the file loads; without the view's render context then,
    // the stream would play without picture. Wait for the view, but not for ever.
    if (m_waitForView) {
        m_pending = PendingOpen{url, headers, options};
        if (!m_viewWait) {
            m_viewWait = std::make_unique<QTimer>();
            m_viewWait->setSingleShot(true);
            connect(m_viewWait.get(), &QTimer::timeout, this, &MpvEngine::renderAttached);
            m_viewWait->start(2000);
        }
        setUrlState(url);
        setErrorState({});
        m_loading = true;
        updateBuffering();
        return;
    }
    mpv_handle* h = m_mpv.get();

    QList<QByteArray> lines;
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        lines.append((it.key() + QStringLiteral(": ") + it.value()).toUtf8());
    std::vector<mpv_node> items(size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        items[size_t(i)].format = MPV_FORMAT_STRING;
        items[size_t(i)].u.string = lines[i].data();
    }
    mpv_node_list list{int(items.size()), items.data(), nullptr};
    mpv_node array{};
    array.format = MPV_FORMAT_NODE_ARRAY;
    array.u.list = &list;
    // The async setters copy their data, and mpv runs requests in the order they were made.
    mpv_set_property_async(h, requestTag(prop::kHeaderFields), prop::kHeaderFields, MPV_FORMAT_NODE, &array);
    // Servers that check the real User-Agent header see the application's name too.
    setString(prop::kUserAgent, userAgent().isEmpty() ? AppConstants::USER_AGENT_DEFAULT : userAgent());

    const QByteArray u = url.toUtf8();
    const QByteArray perFile = fileOptions(options, headers);
    const char* cmd[] = {"loadfile", u.constData(), "replace",
                         perFile.isEmpty() ? nullptr : perFile.constData(), nullptr};
    mpv_command_async(h, requestTag(cmd[0]), cmd);
    if (!m_opened) {
        m_opened = true;
        setString(prop::kSid, kAutoTrack);
    }

    setUrlState(url);
    setErrorState({});
    setCompletedState(false);
    setPositionState(0);
    setDurationState(0);
    m_loading = true;
    updateBuffering();
}

void MpvEngine::play() {
    if (m_mpv) setString(prop::kPause, QStringLiteral("no"));
}

void MpvEngine::pause() {
    if (m_mpv) setString(prop::kPause, QStringLiteral("yes"));
}

QStringList MpvEngine::protocols() const {
    // The same library for the whole process: asked once. What the library knows and the
    // whitelist lets FFmpeg open; rtsp is FFmpeg's demuxer over the listed tcp, udp and rtp.
    static const QStringList list = [h = m_mpv] {
        QStringList out;
        mpv_node node{};
        if (!h || mpv_get_property(h.get(), "protocol-list", MPV_FORMAT_NODE, &node) < 0) return out;
        const QStringList allowed = QString::fromLatin1(kProtocolWhitelist).split(u',');
        if (node.format == MPV_FORMAT_NODE_ARRAY)
            for (int i = 0; i < node.u.list->num; ++i) {
                const QString name = nodeString(node.u.list->values[i]);
                if (allowed.contains(name) || name == QLatin1String("rtsp")) out.append(name);
            }
        mpv_free_node_contents(&node);
        return out;
    }();
    return list;
}

void MpvEngine::stop() {
    m_pending.reset();
    if (!m_mpv) return;
    const char* cmd[] = {"stop", nullptr};
    mpv_command_async(m_mpv.get(), requestTag(cmd[0]), cmd);
}

void MpvEngine::seek(double seconds, bool relative) {
    if (!m_mpv) return;
    const QByteArray s = QByteArray::number(seconds, 'f', 6);
    const char* cmd[] = {"seek", s.constData(), relative ? "relative" : "absolute", nullptr};
    mpv_command_async(m_mpv.get(), requestTag(cmd[0]), cmd);
    m_seekAsked = true;
}

void MpvEngine::setVolume(double percent) {
    if (!m_mpv) return;
    double v = qBound(0.0, percent, 200.0);
    mpv_set_property_async(m_mpv.get(), requestTag(prop::kVolume), prop::kVolume, MPV_FORMAT_DOUBLE, &v);
}

void MpvEngine::setSpeed(double rate) {
    if (!m_mpv) return;
    mpv_set_property_async(m_mpv.get(), requestTag(prop::kSpeed), prop::kSpeed, MPV_FORMAT_DOUBLE, &rate);
}

void MpvEngine::setAspect(const QString& ratio) {
    setString(prop::kAspect, ratio.isEmpty() ? QStringLiteral("-1") : ratio);
}

void MpvEngine::setLoop(bool on) {
    setString(prop::kLoopPlaylist, on ? QStringLiteral("yes") : QStringLiteral("no"));
    setString(prop::kLoopFile, QStringLiteral("no"));
}

void MpvEngine::selectAudio(const QString& id) {
    setString(prop::kAid, id);
}

void MpvEngine::selectSubtitle(const QString& id) {
    setString(prop::kSid, id);
}

void MpvEngine::setSubtitleSize(double size) {
    if (!m_mpv) return;
    mpv_set_property_async(m_mpv.get(), requestTag(prop::kSubFontSize), prop::kSubFontSize, MPV_FORMAT_DOUBLE,
                           &size);
}

void MpvEngine::setSubtitleLift(double share) {
    // sub-pos is the subtitles' bottom edge in percent of the view's height, 100 at the bottom.
    const int pos = int(std::lround(100.0 * (1.0 - std::clamp(share, 0.0, 0.9))));
    setString(prop::kSubPos, QString::number(pos));
}

void MpvEngine::setSubtitleStyle(const SubtitleStyle& style) {
    if (!m_mpv) return;
    const auto color = [](const QColor& c) {
        return QStringLiteral("#%1%2%3%4")
            .arg(c.alpha(), 2, 16, QLatin1Char('0'))
            .arg(c.red(), 2, 16, QLatin1Char('0'))
            .arg(c.green(), 2, 16, QLatin1Char('0'))
            .arg(c.blue(), 2, 16, QLatin1Char('0'));
    };
    setString("sub-visibility", style.visible ? QStringLiteral("yes") : QStringLiteral("no"));
    setSubtitleSize(style.size);
    setString("sub-color", color(style.color));
    setString("sub-back-color", color(style.background));
    setString("sub-margin-x", QString::number(style.marginX));
    setString("sub-margin-y", QString::number(style.marginBottom));
    setString("sub-font", QStringLiteral("Roboto"));
    setString("sub-bold", QStringLiteral("yes"));
}

void MpvEngine::setString(const char* name, const QString& value) {
    if (!m_mpv) return;
    const QByteArray v = value.toUtf8();
    const char* data = v.constData();
    mpv_set_property_async(m_mpv.get(), requestTag(name), name, MPV_FORMAT_STRING, &data);
}

void MpvEngine::drain() {
    m_drainQueued->store(false);
    if (!m_mpv) return;
    while (true) {
        mpv_event* e = mpv_wait_event(m_mpv.get(), 0);
        if (!e || e->event_id == MPV_EVENT_NONE) break;
        handleEvent(*e);
    }
}

void MpvEngine::watchHardwareProbe(const char* text) {
    const auto is = [text](const char* start) { return qstrncmp(text, start, qstrlen(start)) == 0; };
    if (is("Looking at hwdec ")) {
        // The one before it got further than its device: hardware decoding is possible here.
        if (m_candidates > m_deviceFailures) return endHardwareWatch();
        ++m_candidates;
    } else if (is("Could not create device.") || is("Not using this for auto-copy.")) {
        if (m_candidates > m_deviceFailures) ++m_deviceFailures;
    } else if (is("Trying hardware decoding via ") || is("Using hardware decoding")) {
        endHardwareWatch();
    } else if (is("Using software decoding.")) {
        // A codec no hardware decoder takes is looked at by none: no verdict yet.
        if (m_candidates == 0) return;
        if (m_candidates == m_deviceFailures) {
            if (m_verdict) m_verdict->ruleOutHardware(m_output == Output::Render);
            qCInfo(lcMpv) << "no hardware decoder opens on this machine: decoding in software";
            setString(prop::kHwdec, QStringLiteral("no"));
        }
        endHardwareWatch();
    }
}

void MpvEngine::endHardwareWatch() {
    m_watchingProbe = false;
    m_candidates = m_deviceFailures = 0;
    if (m_mpv) mpv_request_log_messages(m_mpv.get(), "error");
}

void MpvEngine::updatePlaying() {
    setPlayingState(m_fileActive && !paused() && error().isEmpty());
}

void MpvEngine::handleEvent(const mpv_event& e) {
    switch (e.event_id) {
        case MPV_EVENT_START_FILE:
            m_fileActive = true;
            setErrorState({});
            setCompletedState(false);
            m_loading = true;
            updateBuffering();
            updatePlaying();
            break;
        case MPV_EVENT_PLAYBACK_RESTART:
            // Asked now, the position comes back after the restart whatever order the
            // notifications of the seek came in.
            if (std::exchange(m_seekAsked, false))
                mpv_get_property_async(m_mpv.get(), kSeekLanded, prop::kTimePos, MPV_FORMAT_DOUBLE);
            m_loading = false;
            updateBuffering();
            break;
        case MPV_EVENT_END_FILE: {
            const auto* end = static_cast<const mpv_event_end_file*>(e.data);
            m_fileActive = false;
            m_loading = false;
            m_cacheWait = false;
            updateBuffering();
            if (end->reason == MPV_END_FILE_REASON_ERROR) {
                qCWarning(lcPlayer).noquote() << "stream refused or failed:" << mpv_error_string(end->error);
                setErrorState(QString::fromUtf8(mpv_error_string(end->error)));
            }
            updatePlaying();
            if (end->reason == MPV_END_FILE_REASON_EOF) setCompletedState(true);
            break;
        }
        case MPV_EVENT_LOG_MESSAGE: {
            const auto* m = static_cast<const mpv_event_log_message*>(e.data);
            if (m_watchingProbe && qstrcmp(m->prefix, "vd") == 0) watchHardwareProbe(m->text);
            if (m->log_level > MPV_LOG_LEVEL_ERROR) break;
            const QString text = QString::fromUtf8(m->text).trimmed();
            // A hardware decoder that this machine lacks is probed and passed over on every
            // stream; the engine then decodes in software, which is no fault.
            const bool probe =
                qstrcmp(m->prefix, "vaapi") == 0 || qstrcmp(m->prefix, "vdpau") == 0 ||
                (qstrcmp(m->prefix, "ffmpeg") == 0 && text.startsWith(QLatin1String("AVHWDeviceContext:")));
            if (probe)
                qCDebug(lcMpv).noquote() << m->prefix << text;
            else
                qCWarning(lcMpv).noquote() << m->prefix << text;
            break;
        }
        case MPV_EVENT_GET_PROPERTY_REPLY: {
            const auto* p = static_cast<const mpv_event_property*>(e.data);
            if (e.reply_userdata == kSeekLanded && e.error >= 0 && p->format == MPV_FORMAT_DOUBLE) {
                setPositionState(*static_cast<double*>(p->data));
                emit seeked(position());
            }
            break;
        }
        case MPV_EVENT_SET_PROPERTY_REPLY:
        case MPV_EVENT_COMMAND_REPLY:
            if (e.error < 0)
                qCWarning(lcMpv).noquote() << "engine request failed:" << requestName(e.reply_userdata) << "-"
                                           << mpv_error_string(e.error);
            break;
        case MPV_EVENT_PROPERTY_CHANGE: {
            const auto* p = static_cast<const mpv_event_property*>(e.data);
            // An unavailable value (no file) keeps the last one, so a finished file shows its end.
            const bool none = p->format == MPV_FORMAT_NONE;
            switch (e.reply_userdata) {
                case kObsPause:
                    if (!none) {
                        setPausedState(*static_cast<int*>(p->data));
                        updatePlaying();
                    }
                    break;
                case kObsPausedForCache:
                    m_cacheWait = !none && *static_cast<int*>(p->data) != 0;
                    updateBuffering();
                    break;
                case kObsTimePos:
                    if (!none) setPositionState(*static_cast<double*>(p->data));
                    break;
                case kObsDuration:
                    if (!none) setDurationState(*static_cast<double*>(p->data));
                    break;
                case kObsVolume:
                    if (!none) setVolumeState(*static_cast<double*>(p->data));
                    break;
                case kObsSpeed:
                    if (!none) setSpeedState(*static_cast<double*>(p->data));
                    break;
                case kObsAid:
                    setAudioIdState(none ? QString() : QString::fromUtf8(*static_cast<char**>(p->data)));
                    break;
                case kObsSid:
                    setSubtitleIdState(none ? QString() : QString::fromUtf8(*static_cast<char**>(p->data)));
                    break;
                case kObsWidth:
                case kObsHeight: {
                    QSize s = videoSize();
                    const int v = none ? 0 : int(*static_cast<int64_t*>(p->data));
                    if (e.reply_userdata == kObsWidth)
                        s.setWidth(v);
                    else
                        s.setHeight(v);
                    setVideoSizeState(s);
                    break;
                }
                case kObsPath:
                    if (!none) setUrlState(QString::fromUtf8(*static_cast<char**>(p->data)));
                    break;
                case kObsHwdecCurrent:
                    setDecoderState(none ? QString() : QString::fromUtf8(*static_cast<char**>(p->data)));
                    break;
                case kObsTrackList: {
                    QList<MediaTrack> audio, subtitles;
                    if (!none) {
                        const mpv_node& list = *static_cast<mpv_node*>(p->data);
                        if (list.format == MPV_FORMAT_NODE_ARRAY) {
                            for (int i = 0; i < list.u.list->num; ++i) {
                                const mpv_node& t = list.u.list->values[i];
                                const QString type = mapString(t, "type");
                                MediaTrack track{mapString(t, "id"), mapString(t, "lang"),
                                                 mapString(t, "title"), mapString(t, "codec")};
                                if (type == QLatin1String("audio"))
                                    audio.append(track);
                                else if (type == QLatin1String("sub"))
                                    subtitles.append(track);
                            }
                        }
                    }
                    setTracksState(audio, subtitles);
                    break;
                }
                default:
                    break;
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace orvane
