#pragma once

#include "OverlayVisibility.h"
#include "PictureWindow.h"
#include "ViewingMarks.h"
#include "models/ChannelModel.h"
#include "models/ContentModel.h"
#include "models/EpisodModel.h"
#include "platform/WindowControl.h"
#include "player/MediaEngine.h"
#include "player/NowPlaying.h"
#include "repositories/util/UtilRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/ContentsType.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace orvane {

class ContentBloc;
class EpisodsBloc;

namespace PlayerStatuses {
Q_NAMESPACE
QML_NAMED_ELEMENT(PlayerStatus)
enum PlayerStatus { None, Buffering, Playing, Error };
Q_ENUM_NS(PlayerStatus)
}  // namespace PlayerStatuses
using PlayerStatuses::PlayerStatus;

// The overlay over every video view: keys and buttons to engine operations and host requests,
// the settings panel, and the one-second watch that turns a stream that does not start or stops
// into loading, re-opens and finally no signal. The bars' visibility, the window in picture mode
// and the viewing history are helpers of their own. Each group of properties that changes
// together has its own signal, so a position tick wakes only what shows the position.
class PlayerControlModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the players")
    Q_PROPERTY(int status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool showNoSignal READ showNoSignal NOTIFY statusChanged)
    // The loading indicator: buffering, without a stream that plays, for longer than
    // kLoadingDelayMs.
    Q_PROPERTY(bool showLoading READ showLoading NOTIFY loadingShownChanged)
    Q_PROPERTY(bool preview READ preview NOTIFY contentChanged)
    Q_PROPERTY(bool live READ live NOTIFY contentChanged)
    Q_PROPERTY(int kind READ kindValue NOTIFY contentChanged)
    Q_PROPERTY(QString title READ title NOTIFY contentChanged)
    Q_PROPERTY(bool showSeekBar READ showSeekBar NOTIFY contentChanged)
    Q_PROPERTY(bool showChannelInfo READ showChannelInfo NOTIFY contentChanged)
    Q_PROPERTY(bool showEpisodesButton READ showEpisodesButton NOTIFY contentChanged)
    Q_PROPERTY(bool overlayVisible READ overlayVisible NOTIFY overlayChanged)
    Q_PROPERTY(bool pictureMode READ pictureMode NOTIFY pictureChanged)
    Q_PROPERTY(int pictureCorner READ pictureCorner NOTIFY pictureChanged)
    Q_PROPERTY(bool viewFullScreen READ viewFullScreen NOTIFY pictureChanged)
    Q_PROPERTY(bool paused READ paused NOTIFY playbackChanged)
    Q_PROPERTY(bool repeat READ repeat NOTIFY playbackChanged)
    Q_PROPERTY(QString repeatIcon READ repeatIcon NOTIFY playbackChanged)
    Q_PROPERTY(double rate READ rate NOTIFY playbackChanged)
    Q_PROPERTY(int aspect READ aspect NOTIFY settingsChanged)
    Q_PROPERTY(double panelSubtitleSize READ panelSubtitleSize NOTIFY settingsChanged)
    // Where the subtitle size sits on its slider, 0..1.
    Q_PROPERTY(double subtitleSizeFraction READ subtitleSizeFraction NOTIFY settingsChanged)
    Q_PROPERTY(bool settingsOpen READ settingsOpen NOTIFY settingsChanged)
    Q_PROPERTY(QString videoSizeText READ videoSizeText NOTIFY videoSizeChanged)
    Q_PROPERTY(QString decoderText READ decoderText NOTIFY videoSizeChanged)
    Q_PROPERTY(double volume READ volume NOTIFY volumeChanged)
    Q_PROPERTY(double position READ position NOTIFY positionChanged)
    Q_PROPERTY(double duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(QVariantMap channelInfo READ channelInfo NOTIFY channelInfoChanged)
    Q_PROPERTY(QVariantMap indicator READ indicator NOTIFY indicatorChanged)
    Q_PROPERTY(QVariantMap theme READ theme CONSTANT)
    Q_PROPERTY(int focusedButton READ focusedButton NOTIFY focusChanged)
    Q_PROPERTY(int panelFocus READ panelFocus NOTIFY focusChanged)
    // The short indication of what a key did while the bars are hidden: kind "volume" or
    // "position", text, fraction (0..1, -1 when unknown); empty when nothing shows.
    Q_PROPERTY(QVariantMap osd READ osd NOTIFY osdChanged)

public:
    // What the line under the seek bar shows.
    enum class IndicatorMode { Time, Live, Progress, Line };
    Q_ENUM(IndicatorMode)
    // The buttons of the bars a remote reaches.
    enum class Button {
        None = -1,
        Back,
        VolumeUp,
        PictureIn,
        VolumeDown,
        Audio,
        Subtitle,
        Previous,
        BackTen,
        PlayPause,
        ForwardTen,
        Next,
        Repeat,
        Settings,
        FullScreen,
        Episodes
    };
    Q_ENUM(Button)
    // The settings panel's rows by key: three speeds, three corners, the subtitle size, two aspects.
    static constexpr int kPanelRows = 9;
    static constexpr int kPanelSizeRow = 6;
    // How long the indication of a key shows.
    static constexpr int kOsdMs = 1500;
    // How long buffering lasts before the loading indicator shows: a channel that starts within
    // it changes to its picture without the spinner, and the spinner's redraws do not slow it.
    static constexpr int kLoadingDelayMs = 400;
    // The subtitle size slider: 20 to 100 in ten steps.
    static constexpr double kSubtitleSizeMin = 20;
    static constexpr double kSubtitleSizeStep = 8;
    static constexpr int kSubtitleSizeSteps = 10;

    struct Args {
        QPointer<MediaEngine> engine;
        ContentsType kind = ContentsType::channel;
        ChannelPtr channel;  // channel and program
        ContentPtr movie;
        EpisodPtr episode;
        bool preview = false;
        bool hasEpisodes = false;
    };

    explicit PlayerControlModel(QObject* parent = nullptr);
    ~PlayerControlModel() override;

    void setBlocs(ContentBloc* content, EpisodsBloc* episods);
    void setWindowControl(std::shared_ptr<WindowControl> window) {
        m_pictureWindow.setWindow(std::move(window));
    }
    Q_INVOKABLE void setWindow(QObject* window);
    // Local clock in Unix seconds; tests pin it.
    void setClock(std::function<qint64()> now) { m_now = std::move(now); }
    // Tests shorten the 7 s the bars stay up.
    void setHideDelay(int ms) { m_overlay.setHideDelay(ms); }

    // Marks the content watched, reads the settings and starts the watch.
    void start(Args args);
    // A rebuild with another channel (live up and down) or another item (episode skip).
    void setContent(ChannelPtr channel, ContentPtr movie, EpisodPtr episode);
    // What the host adds to the desktop's view of the item: the series, whether it can skip.
    void setNowPlayingDetails(std::function<void(NowPlaying::Item&)> details) {
        m_nowPlayingDetails = std::move(details);
    }
    const Args& args() const { return m_args; }
    // This stream's re-opens since its last good state (PLAYBACK_RESTARTS) and its watch ticks
    // spent waiting (PLAYBACK_WAIT_TICKS); a new channel or the way back starts them again.
    int restarts() const { return m_restarts; }
    int waitTicks() const { return m_waitTicks; }
    void resetCounters();

    int status() const { return int(m_status); }
    bool showNoSignal() const;
    bool showLoading() const { return m_loadingShown; }
    bool preview() const { return m_args.preview; }
    bool live() const { return m_args.kind == ContentsType::channel; }
    int kindValue() const { return int(m_args.kind); }
    bool overlayVisible() const { return m_overlay.visible(); }
    bool pictureMode() const { return m_pictureMode; }
    bool paused() const { return m_paused; }
    bool repeat() const { return m_repeat; }
    QString repeatIcon() const;
    double rate() const { return m_rate; }
    int aspect() const { return m_aspect; }
    double panelSubtitleSize() const { return m_panelSubtitleSize; }
    double subtitleSizeFraction() const;
    int pictureCorner() const { return m_pictureCorner; }
    QString title() const;
    QString videoSizeText() const { return m_videoSizeText; }
    // Beside the picture size: "HW" and the hardware decoder, or "SW"; empty with no picture.
    QString decoderText() const { return m_decoderText; }
    double volume() const;
    double position() const;
    double duration() const;
    bool showSeekBar() const { return m_args.kind != ContentsType::channel; }
    bool showChannelInfo() const {
        return m_args.kind == ContentsType::channel || m_args.kind == ContentsType::program;
    }
    bool showEpisodesButton() const { return m_args.kind != ContentsType::movie && m_args.hasEpisodes; }
    QVariantMap channelInfo() const { return m_channelInfo; }
    QVariantMap indicator() const { return m_indicator; }
    bool settingsOpen() const { return m_settingsOpen; }
    bool viewFullScreen() const { return m_viewFullScreen; }
    QVariantMap theme() const;
    int focusedButton() const { return int(m_focus); }
    int panelFocus() const { return m_panelFocus; }
    QVariantMap osd() const { return m_osd; }
    // Whether the top, middle and bottom bars are up.
    bool barsShown() const { return !m_args.preview && m_overlay.visible() && !m_pictureMode; }

    // Keys; true when the key was acted on.
    Q_INVOKABLE bool handleKeyboard(int key);
    Q_INVOKABLE void playOrPause();
    Q_INVOKABLE void skip(bool next);
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void volumeUp();
    Q_INVOKABLE void volumeDown();
    Q_INVOKABLE void setVolumeFraction(double fraction);  // the slider, 0..1 of 200
    Q_INVOKABLE void seekForward();
    Q_INVOKABLE void seekBack();
    Q_INVOKABLE void seekTo(double seconds);
    Q_INVOKABLE void toggleRepeat();
    Q_INVOKABLE void openAudioTracks();
    Q_INVOKABLE void openSubtitleTracks();
    Q_INVOKABLE void requestEpisodes();
    Q_INVOKABLE void openSettings(bool open);
    Q_INVOKABLE void chooseRate(double rate);
    Q_INVOKABLE void choosePictureCorner(int corner);
    Q_INVOKABLE void chooseSubtitleSize(double size);
    // The slider at a point (0..1 of its width): the step there, stored when it differs.
    Q_INVOKABLE void chooseSubtitleSizeAt(double fraction);
    Q_INVOKABLE void chooseAspect(int aspect);
    Q_INVOKABLE void setPictureMode(bool on);
    Q_INVOKABLE void toggleViewFullScreen();
    // Enter on a button of the bars.
    Q_INVOKABLE void activate(int button);
    // The share of the view's height the bottom bar takes; subtitles rise above it while it shows.
    Q_INVOKABLE void setBottomBarShare(double share);
    // The host has nothing after the last episode: say so and offer back.
    void seriesFinished();
    // Pointer: movement or a tap shows the bars for 7 s; leaving hides them.
    Q_INVOKABLE void hover();
    // The pointer reported at a place over the player. The scene repeats hover reports while a
    // video draws, so only a new place counts as movement.
    Q_INVOKABLE void pointerAt(double x, double y);
    Q_INVOKABLE void tap();
    Q_INVOKABLE void leave();
    // Texts the bars show.
    Q_INVOKABLE static QString durationText(double seconds);

    // One step of the one-second watch (the timer calls it; tests call it directly).
    void tick();
    void stopWatch() { m_watch.stop(); }
    void startWatch() { m_watch.start(); }
    bool watchRunning() const { return m_watch.isActive(); }

signals:
    void statusChanged();
    void loadingShownChanged();
    void contentChanged();
    void overlayChanged();
    void pictureChanged();
    void playbackChanged();
    void settingsChanged();
    void videoSizeChanged();
    void volumeChanged();
    void positionChanged();
    void durationChanged();
    void channelInfoChanged();
    void indicatorChanged();

    void backRequested();
    void skipRequested(bool next);
    void reloadRequested();
    void pictureModeSwitched(bool on);
    void subtitleSizeChosen(double size);
    void episodesRequested();
    void focusChanged();
    void osdChanged();

private:
    // A toast when the engine has nothing to choose, else the chooser; the confirmed row goes to
    // the engine.
    void openTracks(bool subtitles);
    bool hiddenKey(int key);
    bool barsKey(int key);
    bool panelKey(int key);
    void moveFocus(int key);
    void setFocus(Button b);
    void setPanelFocus(int row);
    void showOsd(const QString& kind, const QString& text, double fraction);
    void updateSubtitleLift();
    // While this overlay's stream plays (not paused, not in no signal), the screen stays awake.
    void updateAwake();
    void onCompleted();
    void onBuffering(bool buffering);
    void waitingTick();
    void goBackAction();
    void removeFromContinueWatch();
    void setStatus(PlayerStatus s);
    void setLoadingShown(bool shown);
    // Buffering, and the engine has no picture going: what the loading indicator waits on.
    bool waitingForPicture() const;
    void updateLoading();
    void retryAfterNoSignal(MediaEngine& e);
    void connectEngine();
    // The guide line and the indicator, told only when they changed.
    void updateChannelInfo();
    void updateIndicator();
    QVariantMap makeChannelInfo() const;
    QVariantMap makeIndicator() const;
    qint64 now() const;
    // Tells the desktop's media controls what plays; enter once a stream starts, else an update.
    void publish(bool enter);
    NowPlaying::Item nowPlayingItem() const;
    // The programme on air and the next one.
    std::pair<ProgramPtr, ProgramPtr> programs() const;

    Args m_args;
    QPointer<ContentBloc> m_content;
    ViewingMarks m_marks;
    PictureWindow m_pictureWindow;
    OverlayVisibility m_overlay;
    std::function<qint64()> m_now;
    QList<QMetaObject::Connection> m_engineConnections;
    QTimer m_watch;
    QVariantMap m_channelInfo;
    QVariantMap m_indicator;

    PlayerStatus m_status = PlayerStatus::None;
    // Watch ticks (seconds) between quiet retries once no signal shows, and those counted so far.
    static constexpr int kQuietRetryTicks = 15;
    int m_errorTicks = 0;
    int m_restarts = 0;
    int m_waitTicks = 0;
    bool m_pictureMode = false;
    bool m_paused = false;
    bool m_repeat = false;
    bool m_settingsOpen = false;
    bool m_viewFullScreen = false;
    double m_rate = 1.0;
    int m_aspect = 0;
    double m_panelSubtitleSize = 40;
    int m_pictureCorner = 0;
    QString m_videoSizeText;
    QString m_decoderText;
    bool m_awake = false;
    Button m_focus = Button::None;
    int m_panelFocus = -1;
    QVariantMap m_osd;
    QTimer m_osdTimer;
    QTimer m_loadingDelay;
    bool m_loadingShown = false;
    double m_bottomBarShare = 0;
    double m_subtitleLift = 0;
    std::shared_ptr<UtilRepository> m_util = service<UtilRepository>();  // clock texts of the channel bar
    std::shared_ptr<NowPlaying> m_nowPlaying = service<NowPlaying>();
    std::function<void(NowPlaying::Item&)> m_nowPlayingDetails;
};

}  // namespace orvane
