#pragma once

#include "DecoderVerdict.h"
#include "MediaEngine.h"

#include <QTimer>

#include <atomic>
#include <memory>
#include <optional>
#include <utility>

struct mpv_handle;
struct mpv_event;

namespace orvane {

// MediaEngine on libmpv's client API. Everything runs on the thread that owns the object: mpv's
// wakeup callback only queues a drain of the event queue here, and requests are asynchronous.
class MpvEngine : public MediaEngine {
    Q_OBJECT

public:
    enum class Profile {
        Live,     // the live TV screen's instance: larger demuxer buffers
        Default,  // every other instance
    };
    enum class Output {
        Render,    // frames go to the application's view through the render API
        Headless,  // no video and no audio output (tests, the CLI)
    };
    enum class Decoding {
        Hardware,  // a hardware decoder where one works, software otherwise
        Software,
    };

    // Engines that share a verdict probe the hardware decoders once between them; without one,
    // each engine probes for itself.
    explicit MpvEngine(Profile profile, Output output = Output::Render,
                       Decoding decoding = Decoding::Hardware, QObject* parent = nullptr,
                       std::shared_ptr<DecoderVerdict> verdict = {});
    ~MpvEngine() override;

    // Demuxer buffer of a profile, in bytes, both ahead and behind.
    static qint64 bufferBytes(Profile profile);

    void open(const QString& url, const QMap<QString, QString>& headers,
              const StreamOptions& options = {}) override;
    void play() override;
    void pause() override;
    void stop() override;
    void seek(double seconds, bool relative = false) override;
    void setVolume(double percent) override;
    void setSpeed(double rate) override;
    void setAspect(const QString& ratio) override;
    void setLoop(bool on) override;
    void selectAudio(const QString& id) override;
    void selectSubtitle(const QString& id) override;
    void setSubtitleSize(double size) override;
    void setSubtitleStyle(const SubtitleStyle& style) override;
    QStringList protocols() const override;
    void setSubtitleLift(double share) override;

    // The core, shared so a video view can keep it alive until its render context is freed.
    std::shared_ptr<mpv_handle> handle() const { return m_mpv; }
    bool isValid() const { return bool(m_mpv); }
    // The video view created its render context: opens waiting for it go ahead.
    void renderAttached();
    // The engines sharing this one's verdict found no hardware decoder device for its output:
    // it decodes in software without probing the devices again for each stream.
    bool hardwareRuledOut() const;

private:
    Q_INVOKABLE void drain();
    void handleEvent(const mpv_event& event);
    // name: a string literal; it tags the request (see requestTag).
    void setString(const char* name, const QString& value);
    void updatePlaying();
    void updateBuffering() { setBufferingState(m_loading || m_cacheWait); }
    // Follows the decoder's report of its hardware candidates until it tells whether any device
    // exists (see hardwareRuledOut).
    void watchHardwareProbe(const char* text);
    void endHardwareWatch();

    std::shared_ptr<mpv_handle> m_mpv;
    std::shared_ptr<std::atomic_bool> m_drainQueued = std::make_shared<std::atomic_bool>(false);
    bool m_opened = false;
    bool m_fileActive = false;   // between the start and the end of a file
    bool m_loading = false;      // from open until the first frame or the end
    bool m_seekAsked = false;    // a seek was sent; the next restart is where it landed
    bool m_cacheWait = false;    // mpv paused itself to fill its cache
    bool m_waitForView = false;  // frames go to a view that has no render context yet
    struct PendingOpen {
        QString url;
        QMap<QString, QString> headers;
        StreamOptions options;
    };
    std::optional<PendingOpen> m_pending;
    Output m_output;
    std::shared_ptr<DecoderVerdict> m_verdict;
    bool m_watchingProbe = false;  // reading the decoder's verbose report
    int m_candidates = 0;          // hardware decoders looked at in this decoder set-up
    int m_deviceFailures = 0;      // of those, passed over before any device opened
    std::unique_ptr<QTimer> m_viewWait;
};

}  // namespace orvane
