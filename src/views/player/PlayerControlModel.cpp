/*
 * Drives the player overlay: it holds the content being played (live channel, guide programme,
 * movie or episode) together with its MediaEngine. It turns engine signals and a one-second watch
 * timer into status, loading, indicator, channel-info and on-screen-display properties for the
 * view. Keys are routed by priority through picture mode, the settings panel, the visible bars and
 * finally the hidden-bar keys. start() must run once after construction: it takes the Args,
 * connects the engine, starts the watch and registers with NowPlaying, while setContent() later
 * swaps the item but keeps the engine. The status, the paused flag and the wait, restart and error
 * counters are shared between tick() and the key handlers, and window changes go through
 * PictureWindow.
 */
#include "PlayerControlModel.h"

#include "blocs/content/ContentBloc.h"
#include "blocs/episods/EpisodsBloc.h"
#include "models/ProgramText.h"
#include "platform/ScreenSaverInhibitor.h"
#include "repositories/player/PlayerRepository.h"
#include "repositories/util/UtilRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "views/shell/Shell.h"
#include "views/widgets/AppKey.h"
#include "views/widgets/AppRoot.h"

#include <QDateTime>
#include <QWindow>

#include <cmath>

namespace orvane {

namespace {

// Parses a decimal unix-seconds string. Empty or non-numeric text gives nullopt, so callers treat
// a programme without valid start and stop as not on air.
std::optional<qint64> seconds(const QString& text) {
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

// A panel guide title arrives as Base64 (anything else is shown as it came); an XMLTV one plain.
QString programTitle(const ProgramModel& p) {
    return ProgramText::guideText(p.title, p.plainText);
}

// A missing repository, or a time it cannot format, yields an empty string, so the view shows no
// clock instead of a wrong one.
QString clockText(const UtilRepository* util, const QString& unixSeconds) {
    const auto text = util ? util->getProgramTime(unixSeconds) : std::nullopt;
    return text ? *text : QString();
}

}  // namespace

// Only wires the timers here; the watch itself starts in start(), so a model that was never
// started never ticks.
PlayerControlModel::PlayerControlModel(QObject* parent) : QObject(parent) {
    // Once per second, so the tick counters below count roughly in seconds.
    m_watch.setInterval(1000);
    connect(&m_watch, &QTimer::timeout, this, &PlayerControlModel::tick);
    // The subtitle lift depends on whether the bars are shown, so every visibility change
    // recomputes it before the view hears of the change.
    connect(&m_overlay, &OverlayVisibility::visibleChanged, this, [this] {
        // Bars that come back by key start again from play or pause.
        if (!m_overlay.visible()) setFocus(Button::None);
        updateSubtitleLift();
        emit overlayChanged();
    });
    // Each showOsd() restarts this single-shot timer, so the indication disappears kOsdMs after
    // the last key, not the first.
    m_osdTimer.setSingleShot(true);
    m_osdTimer.setInterval(kOsdMs);
    connect(&m_osdTimer, &QTimer::timeout, this, [this] {
        m_osd.clear();
        emit osdChanged();
    });
    // The spinner is deferred, so a short buffering pause that ends before kLoadingDelayMs never
    // flashes it.
    m_loadingDelay.setSingleShot(true);
    m_loadingDelay.setInterval(kLoadingDelayMs);
    connect(&m_loadingDelay, &QTimer::timeout, this, [this] {
        // The check is repeated because the status or the engine may have changed since the delay
        // was started.
        if (waitingForPicture()) setLoadingShown(true);
    });
}

// Leaving NowPlaying first stops its controls from being offered for this object, and the engine
// connections are cut because the engine may outlive the overlay.
PlayerControlModel::~PlayerControlModel() {
    if (m_nowPlaying) m_nowPlaying->leave(this);
    for (const auto& c : m_engineConnections) disconnect(c);
    // The live screen's engine outlives its full-screen overlay.
    if (m_subtitleLift != 0 && m_args.engine) m_args.engine->setSubtitleLift(0);
}

// m_content feeds programs() for the programme kind; the marks need both blocs to record progress.
void PlayerControlModel::setBlocs(ContentBloc* content, EpisodsBloc* episods) {
    m_content = content;
    m_marks.setBlocs(content, episods);
}

// Anything that is not a QWindow is ignored and the earlier window, if any, stays in use.
void PlayerControlModel::setWindow(QObject* window) {
    if (auto* w = qobject_cast<QWindow*>(window))
        m_pictureWindow.setWindow(std::make_shared<QtWindowControl>(w));
}

// When m_now is set it replaces the system clock for every programme and indicator calculation.
qint64 PlayerControlModel::now() const {
    return m_now ? m_now() : QDateTime::currentSecsSinceEpoch();
}

// Order matters: the Args come first, so every later step reads the new engine and content, and
// publish(true) comes last, after all properties are ready.
void PlayerControlModel::start(Args args) {
    m_args = std::move(args);
    // Without blocs given by setBlocs(), the application root's blocs are used.
    if (!m_marks.hasBlocs()) {
        if (AppRoot* root = AppRoot::instance()) setBlocs(root->contentBloc(), root->episodsBloc());
    }
    // Only episodes and movies are reported to the marks; channels and programmes are not.
    if (m_args.kind == ContentsType::episod)
        m_marks.started(nullptr, m_args.episode);
    else if (m_args.kind == ContentsType::movie)
        m_marks.started(m_args.movie, nullptr);
    // The stored subtitle size is floored at 20.
    m_panelSubtitleSize = std::max(20.0, PlayerRepository::getSubtitleSize());
    const int corner = PlayerRepository::getPicturePostion();
    // A stored corner outside 0..3 falls back to 0, bottom right; for example a stored 7 gives 0.
    m_pictureCorner = corner >= 0 && corner <= 3 ? corner : 0;
    // The engine is connected before the watch starts; tick() does nothing without an engine.
    connectEngine();
    m_watch.start();
    emit contentChanged();
    emit settingsChanged();
    emit pictureChanged();
    emit volumeChanged();
    emit positionChanged();
    emit durationChanged();
    updateChannelInfo();
    updateIndicator();
    publish(true);
}

// Kind, engine and preview flag stay as they were; only the item changes, and NowPlaying gets an
// update instead of a new entry.
void PlayerControlModel::setContent(ChannelPtr channel, ContentPtr movie, EpisodPtr episode) {
    m_args.channel = std::move(channel);
    m_args.movie = std::move(movie);
    m_args.episode = std::move(episode);
    m_marks.reset();
    emit contentChanged();
    updateChannelInfo();
    updateIndicator();
    publish(false);
}

// With enter true the player registers with NowPlaying together with its controls; otherwise only
// the item is refreshed. Each control holds a QPointer, so a call after this object is gone does
// nothing.
void PlayerControlModel::publish(bool enter) {
    if (!m_nowPlaying) return;
    if (!enter) {
        m_nowPlaying->update(this, nowPlayingItem());
        return;
    }
    QPointer<PlayerControlModel> self(this);
    NowPlaying::Controls controls;
    controls.playOrPause = [self] {
        if (self) self->playOrPause();
    };
    controls.skip = [self](bool next) {
        if (self) self->skip(next);
    };
    // Live channels offer no seeking or rate change; programmes, movies and episodes do.
    if (m_args.kind != ContentsType::channel) {
        controls.seek = [self](double seconds) {
            if (self) self->seekTo(seconds);
        };
        controls.rate = [self](double rate) {
            if (self) self->chooseRate(rate);
        };
    }
    m_nowPlaying->enter(this, m_args.engine, nowPlayingItem(), std::move(controls));
}

// Ids follow the kind: "movie/<id>", "episode/<series>/<id>", "channel/<id>" for live, and for a
// programme "program/<channel>/<start>", e.g. channel 5 with a programme starting at 3600 gives
// "program/5/3600", or just "program/5" when nothing is on air.
NowPlaying::Item PlayerControlModel::nowPlayingItem() const {
    NowPlaying::Item item;
    switch (m_args.kind) {
        case ContentsType::movie:
            if (!m_args.movie) break;
            item.id = QStringLiteral("movie/") + m_args.movie->id();
            item.title = m_args.movie->title();
            item.artUrl = m_args.movie->icon();
            item.hasLength = true;
            break;
        case ContentsType::episod:
            if (!m_args.episode) break;
            item.id = QStringLiteral("episode/%1/%2").arg(m_args.episode->seriesId(), m_args.episode->id());
            item.title = m_args.episode->title();
            item.artUrl = m_args.episode->icon();
            item.hasLength = true;
            break;
        default: {
            if (!m_args.channel) break;
            // For the programme kind this is the selected guide entry; for a channel it is the
            // entry whose times contain now.
            const ProgramPtr onAir = programs().first;
            const bool live = m_args.kind == ContentsType::channel;
            item.id = (live ? QStringLiteral("channel/") : QStringLiteral("program/")) +
                      m_args.channel->id() + (live || !onAir ? QString() : QLatin1Char('/') + onAir->start);
            // The title is the programme on air, falling back to the channel's own title.
            item.title = onAir ? programTitle(*onAir) : m_args.channel->title();
            item.group = m_args.channel->title();
            item.artUrl = m_args.channel->icon();
            item.live = live;
            // Channel up and down reach the full-screen player's host; the preview has none.
            item.canNext = item.canPrevious = live && !m_args.preview;
            break;
        }
    }
    // The optional details hook gets the last word on the item.
    if (m_nowPlayingDetails) m_nowPlayingDetails(item);
    return item;
}

// Earlier connections are dropped first, so calling this again never doubles the handlers.
void PlayerControlModel::connectEngine() {
    for (const auto& c : m_engineConnections) disconnect(c);
    m_engineConnections.clear();
    if (!m_args.engine) return;
    MediaEngine* e = m_args.engine;
    m_engineConnections << connect(e, &MediaEngine::completed, this, &PlayerControlModel::onCompleted)
                        << connect(e, &MediaEngine::bufferingChanged, this, &PlayerControlModel::onBuffering)
                        << connect(e, &MediaEngine::positionChanged, this,
                                   [this] {
                                       emit positionChanged();
                                       if (!live()) updateIndicator();
                                   })
                        << connect(e, &MediaEngine::durationChanged, this,
                                   [this] {
                                       emit durationChanged();
                                       emit statusChanged();  // no signal depends on the duration
                                       updateLoading();
                                       if (!live()) updateIndicator();
                                   })
                        << connect(e, &MediaEngine::volumeChanged, this, &PlayerControlModel::volumeChanged)
                        << connect(e, &MediaEngine::playingChanged, this, &PlayerControlModel::updateAwake)
                        << connect(e, &MediaEngine::playingChanged, this, &PlayerControlModel::updateLoading)
                        << connect(e, &MediaEngine::pausedChanged, this, &PlayerControlModel::updateAwake)
                        << connect(e, &MediaEngine::errorChanged, this, &PlayerControlModel::updateAwake)
                        << connect(e, &QObject::destroyed, this, &PlayerControlModel::updateAwake);
    // Evaluated at once, so the screen-saver hold matches the engine before its first signal
    // arrives.
    updateAwake();
}

void PlayerControlModel::updateAwake() {
    const MediaEngine* e = m_args.engine;
    const bool awake =
        e && e->playing() && !e->paused() && e->error().isEmpty() && m_status != PlayerStatus::Error;
    // Only transitions reach the inhibitor, so hold() is not called again for an unchanged state.
    if (awake == m_awake) return;
    m_awake = awake;
    // The inhibitor lets go of an overlay that is destroyed (its page closed) by itself.
    if (auto inhibitor = service<ScreenSaverInhibitor>()) inhibitor->hold(this, awake);
}

QVariantMap PlayerControlModel::theme() const {
    return PlayerRepository::setPlayerTheme();
}

// Only an error before the stream reported at least one second of length shows the no-signal
// picture; an error in a movie with a known length does not.
bool PlayerControlModel::showNoSignal() const {
    return m_status == PlayerStatus::Error && duration() < 1.0;
}

QString PlayerControlModel::repeatIcon() const {
    return m_repeat ? QStringLiteral("exit-loop.png") : QStringLiteral("loop.png");
}

// Maps the size onto 0..1 across the panel's range: the minimum gives 0, the minimum plus all
// steps gives 1, and anything outside is clamped.
double PlayerControlModel::subtitleSizeFraction() const {
    const double span = kSubtitleSizeStep * kSubtitleSizeSteps;
    return std::clamp((m_panelSubtitleSize - kSubtitleSizeMin) / span, 0.0, 1.0);
}

// Only movies and episodes have a title here; channel and programme text reaches the view through
// channelInfo.
QString PlayerControlModel::title() const {
    if (m_args.kind == ContentsType::movie && m_args.movie) return m_args.movie->title();
    if (m_args.kind == ContentsType::episod && m_args.episode) return m_args.episode->title();
    return {};
}

double PlayerControlModel::volume() const {
    return m_args.engine ? m_args.engine->volume() : 0;
}
double PlayerControlModel::position() const {
    return m_args.engine ? m_args.engine->position() : 0;
}
double PlayerControlModel::duration() const {
    return m_args.engine ? m_args.engine->duration() : 0;
}

// Fractions are truncated; 3725 gives "01 : 02 : 05", 75 gives "01 : 15", and negative, NaN or
// infinite input gives "00 : 00".
QString PlayerControlModel::durationText(double secs) {
    const qint64 total = secs > 0 && std::isfinite(secs) ? qint64(secs) : 0;
    const auto two = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    const qint64 h = total / 3600, m = total % 3600 / 60, s = total % 60;
    const QString sep = QStringLiteral(" : ");
    return h > 0 ? two(h) + sep + two(m) + sep + two(s) : two(m) + sep + two(s);
}

// Returns the programme on air and the one after it. For the programme kind the selection in the
// content bloc decides: index 2 of a three-entry list gives that entry and no next.
std::pair<ProgramPtr, ProgramPtr> PlayerControlModel::programs() const {
    if (m_args.kind == ContentsType::program) {
        if (!m_content || !m_content->state().programs) return {};
        const auto& list = *m_content->state().programs;
        const int i = m_content->state().selectedProgramIndex;
        if (i < 0 || i >= list.size()) return {};
        return {list[i], i + 1 < list.size() ? list[i + 1] : nullptr};
    }
    const auto guide = m_args.channel ? m_args.channel->programs() : std::nullopt;
    if (!guide) return {};
    const QList<ProgramPtr>& list = *guide;
    const qint64 t = now();
    // Start and stop are strict bounds, so at exactly a boundary second neither neighbouring entry
    // counts as on air.
    for (int i = 0; i < list.size(); ++i) {
        const auto start = seconds(list[i]->start), stop = seconds(list[i]->stop);
        if (start && stop && *start < t && t < *stop)
            return {list[i], i + 1 < list.size() ? list[i + 1] : nullptr};
    }
    // With nothing on air, the second guide entry is offered as next whatever its times are.
    return {nullptr, list.size() > 1 ? list[1] : nullptr};
}

// The map is compared with the previous one, so the one-second ticks emit only when something
// shown actually changed.
void PlayerControlModel::updateChannelInfo() {
    QVariantMap next = makeChannelInfo();
    if (next != m_channelInfo) {
        m_channelInfo = std::move(next);
        emit channelInfoChanged();
        publish(false);  // the programme on air is the live item's title
    }
}

void PlayerControlModel::updateIndicator() {
    QVariantMap next = makeIndicator();
    if (next != m_indicator) {
        m_indicator = std::move(next);
        emit indicatorChanged();
    }
}

// Keys are logo and title, plus Start, Title and Live with the prefix now or next; a missing
// programme simply leaves out its keys.
QVariantMap PlayerControlModel::makeChannelInfo() const {
    if (!showChannelInfo() || !m_args.channel) return {};
    QVariantMap info{{QStringLiteral("logo"), m_args.channel->icon()},
                     {QStringLiteral("title"), m_args.channel->title()}};
    const auto [onAir, next] = programs();
    const qint64 t = now();
    const auto describe = [&](const ProgramPtr& p, const QString& prefix) {
        if (!p) return;
        const auto start = seconds(p->start), stop = seconds(p->stop);
        info[prefix + QStringLiteral("Start")] = clockText(m_util.get(), p->start);
        info[prefix + QStringLiteral("Title")] = programTitle(*p);
        info[prefix + QStringLiteral("Live")] = start && stop && *start < t && t < *stop;
    };
    describe(onAir, QStringLiteral("now"));
    describe(next, QStringLiteral("next"));
    return info;
}

// Non-channel kinds show position and duration text. A live channel shows Progress when its
// current programme contains now: start 1000, stop 4600 and now 1900 give fraction 0.25.
QVariantMap PlayerControlModel::makeIndicator() const {
    const auto mode = [](IndicatorMode m) { return int(m); };
    if (m_args.kind != ContentsType::channel)
        return {{QStringLiteral("mode"), mode(IndicatorMode::Time)},
                {QStringLiteral("position"), durationText(position())},
                {QStringLiteral("duration"), durationText(duration())}};
    const ProgramPtr current = m_args.channel ? m_args.channel->currentProgram() : nullptr;
    if (!current) return {{QStringLiteral("mode"), mode(IndicatorMode::Live)}};
    const auto start = seconds(current->start), stop = seconds(current->stop);
    const qint64 t = now();
    // Requiring stop after start also keeps the fraction's divisor above zero.
    if (start && stop && *start <= t && t <= *stop && *stop > *start)
        return {{QStringLiteral("mode"), mode(IndicatorMode::Progress)},
                {QStringLiteral("fraction"), double(t - *start) / double(*stop - *start)},
                {QStringLiteral("start"), clockText(m_util.get(), current->start)},
                {QStringLiteral("stop"), clockText(m_util.get(), current->stop)}};
    // A current programme with unparsable or out-of-range times falls back to a plain line.
    return {{QStringLiteral("mode"), mode(IndicatorMode::Line)}};
}

// Picture mode wins, then the open panel, then the bars, then the hidden keys. The return value
// says whether the key was consumed, so false leaves it to the caller.
bool PlayerControlModel::handleKeyboard(int key) {
    if (m_pictureMode) {
        // The small window's way back: Escape, or Enter on it.
        if (key == AppKey::Escape || key == AppKey::Enter) {
            setPictureMode(false);
            return true;
        }
        // Inside the small window, other keys work as they do with the bars hidden.
        return hiddenKey(key);
    }
    if (m_settingsOpen) return panelKey(key);
    if (barsShown()) return barsKey(key);
    switch (key) {
        case AppKey::Enter:
        case AppKey::Menu:
            // A preview never shows bars, so Enter and Menu are left to the caller.
            if (m_args.preview) return false;
            m_overlay.showByKey();
            setFocus(Button::PlayPause);
            return true;
        case AppKey::Escape:
            goBack();
            return true;
        default:
            return hiddenKey(key);
    }
}

// The keys while the bars are hidden: seek and volume, each with its indication.
bool PlayerControlModel::hiddenKey(int key) {
    MediaEngine* e = m_args.engine;
    switch (key) {
        case AppKey::Space:
            playOrPause();
            return true;
        case AppKey::Right:
        case AppKey::Left: {
            const bool forward = key == AppKey::Right;
            const double pos = position(), dur = duration();
            // The seek is issued first, but the indication uses the position read before it and
            // assumes a ten-second step.
            forward ? seekForward() : seekBack();
            if (!e) return true;
            // With position 95 and length 100, Right gives 105, capped to 100, i.e. "01 : 40 / 01
            // : 40" at fraction 1. Without a known length the text is a signed ten and the
            // fraction -1.
            double to = forward ? pos + 10 : std::max(0.0, pos - 10);
            if (forward && dur > 0 && to > dur) to = dur;
            const QString text = dur > 0 ? durationText(to) + QStringLiteral(" / ") + durationText(dur)
                                         : (forward ? QStringLiteral("+10") : QStringLiteral("\u221210"));
            showOsd(QStringLiteral("position"), text, dur > 0 ? to / dur : -1);
            return true;
        }
        case AppKey::Up:
        case AppKey::Down: {
            const bool up = key == AppKey::Up;
            const double before = volume();
            up ? volumeUp() : volumeDown();
            if (!e) return true;
            // The engine confirms later; the indication shows where the step goes.
            double to = before;
            // With volume 195, Up gives 205, clamped to 200, shown as "200" at fraction 1; Down at
            // 0 stays at 0.
            if (up && before < 200) to = before + 10;
            if (!up && before > 0) to = before - 10;
            to = std::clamp(to, 0.0, 200.0);
            showOsd(QStringLiteral("volume"), QString::number(qRound(to)), to / 200);
            return true;
        }
        default:
            return false;
    }
}

// Each handled key except Escape and Menu shows the bars again by key. Enter with nothing focused
// focuses play or pause instead of acting.
bool PlayerControlModel::barsKey(int key) {
    switch (key) {
        case AppKey::Escape:
        case AppKey::Menu:
            m_overlay.hide();
            return true;
        case AppKey::Enter:
            m_overlay.showByKey();
            if (m_focus == Button::None)
                setFocus(Button::PlayPause);
            else
                activate(int(m_focus));
            return true;
        case AppKey::Space:
            m_overlay.showByKey();
            playOrPause();
            return true;
        case AppKey::Up:
        case AppKey::Down:
        case AppKey::Left:
        case AppKey::Right:
            m_overlay.showByKey();
            moveFocus(key);
            return true;
        default:
            return false;
    }
}

// For example, from Subtitle (row 3, column 1) Left reaches Audio and Up reaches VolumeDown. Down
// from VolumeDown lands on PlayPause rather than Audio, and Down from the transport row reaches
// Episodes only when that button is shown.
void PlayerControlModel::moveFocus(int key) {
    using B = Button;
    // Rows top to bottom as the bars lay them out; Up and Down land on a row's first button,
    // the bottom row on play or pause.
    QList<QList<B>> rows = {{B::Back},
                            {B::VolumeUp, B::PictureIn},
                            {B::VolumeDown},
                            {B::Audio, B::Subtitle, B::Previous, B::BackTen, B::PlayPause, B::ForwardTen,
                             B::Next, B::Repeat, B::Settings, B::FullScreen}};
    if (showEpisodesButton()) rows.append({B::Episodes});
    const int transport = 3;
    int row = -1, col = -1;
    for (int r = 0; r < rows.size() && row < 0; ++r)
        if ((col = int(rows[r].indexOf(m_focus))) >= 0) row = r;
    // A focus found in no row, such as None, starts again from play or pause.
    if (row < 0) {
        setFocus(B::PlayPause);
        return;
    }
    // Left and Right stop at the row's ends; they do not wrap to another row.
    if (key == AppKey::Left && col > 0) setFocus(rows[row][col - 1]);
    if (key == AppKey::Right && col < rows[row].size() - 1) setFocus(rows[row][col + 1]);
    const int to = key == AppKey::Up ? row - 1 : key == AppKey::Down ? row + 1 : row;
    // For Left and Right, to equals row, so only one of the moves can apply.
    if (to != row && to >= 0 && to < rows.size()) setFocus(to == transport ? B::PlayPause : rows[to].first());
}

// Takes an int so that the view can pass a button's number directly.
void PlayerControlModel::activate(int button) {
    switch (Button(button)) {
        case Button::Back:
            goBack();
            break;
        case Button::VolumeUp:
            volumeUp();
            break;
        case Button::VolumeDown:
            volumeDown();
            break;
        case Button::PictureIn:
            setPictureMode(true);
            break;
        case Button::Audio:
            openAudioTracks();
            break;
        case Button::Subtitle:
            openSubtitleTracks();
            break;
        case Button::Previous:
            skip(false);
            break;
        case Button::BackTen:
            seekBack();
            break;
        case Button::PlayPause:
            playOrPause();
            break;
        case Button::ForwardTen:
            seekForward();
            break;
        case Button::Next:
            skip(true);
            break;
        case Button::Repeat:
            toggleRepeat();
            break;
        case Button::Settings:
            openSettings(!m_settingsOpen);
            // Opening the panel focuses its first row, so its keys have a starting point.
            if (m_settingsOpen) setPanelFocus(0);
            break;
        case Button::FullScreen:
            toggleViewFullScreen();
            break;
        case Button::Episodes:
            // The strip takes the keys; the bars give way to it.
            m_overlay.hide();
            requestEpisodes();
            break;
        case Button::None:
            break;
    }
}

// The settings panel by key: Up and Down walk its rows, Left and Right move the subtitle size,
// Enter chooses, Escape closes it.
bool PlayerControlModel::panelKey(int key) {
    m_overlay.showByKey();
    switch (key) {
        case AppKey::Escape:
            openSettings(false);
            setFocus(Button::Settings);
            return true;
        case AppKey::Up:
            // Up and Down clamp at the first and last rows; they do not wrap.
            setPanelFocus(std::max(0, m_panelFocus - 1));
            return true;
        case AppKey::Down:
            setPanelFocus(std::min(kPanelRows - 1, m_panelFocus + 1));
            return true;
        case AppKey::Left:
        case AppKey::Right:
            // Left and Right change the size only on the size row; on other rows they are still
            // consumed.
            if (m_panelFocus == kPanelSizeRow) {
                const double step = key == AppKey::Right ? kSubtitleSizeStep : -kSubtitleSizeStep;
                const double max = kSubtitleSizeMin + kSubtitleSizeStep * kSubtitleSizeSteps;
                const double size = std::clamp(m_panelSubtitleSize + step, kSubtitleSizeMin, max);
                if (size != m_panelSubtitleSize) chooseSubtitleSize(size);
            }
            return true;
        case AppKey::Enter: {
            // Rows 0 to 2 choose rates 0.5, 1 and 2; rows 3 to 5 choose corners 0 to 2, so row 4
            // gives corner 1, top right; rows 7 and 8 choose aspect 0 or 1.
            static const double rates[] = {0.5, 1.0, 2.0};
            const int row = m_panelFocus;
            if (row >= 0 && row < 3)
                chooseRate(rates[row]);
            else if (row >= 3 && row < 6)
                choosePictureCorner(row - 3);
            else if (row == 7 || row == 8)
                chooseAspect(row - 7);
            // The choose methods close the panel, so focus returns to the Settings button on the
            // bars.
            if (!m_settingsOpen) setFocus(Button::Settings);
            return true;
        }
        case AppKey::Space:
            playOrPause();
            return true;
        default:
            return false;
    }
}

// Bar focus and panel focus share focusChanged, so the view re-reads both on either change.
void PlayerControlModel::setFocus(Button b) {
    if (b == m_focus) return;
    m_focus = b;
    emit focusChanged();
}

void PlayerControlModel::setPanelFocus(int row) {
    if (row == m_panelFocus) return;
    m_panelFocus = row;
    emit focusChanged();
}

// A fraction of -1 marks an indication without a known length; each call restarts the hide timer.
void PlayerControlModel::showOsd(const QString& kind, const QString& text, double fraction) {
    m_osd = {{QStringLiteral("kind"), kind},
             {QStringLiteral("text"), text},
             {QStringLiteral("fraction"), fraction}};
    emit osdChanged();
    m_osdTimer.start();
}

// The share is clamped to 0..0.9, so 1.2 becomes 0.9.
void PlayerControlModel::setBottomBarShare(double share) {
    m_bottomBarShare = std::clamp(share, 0.0, 0.9);
    updateSubtitleLift();
}

// Without an engine nothing is stored, so a later call with an engine still applies the lift.
void PlayerControlModel::updateSubtitleLift() {
    const double lift = barsShown() ? m_bottomBarShare : 0;
    if (lift == m_subtitleLift || !m_args.engine) return;
    m_subtitleLift = lift;
    m_args.engine->setSubtitleLift(lift);
}

// The alert's callback goes through a QPointer, so a dialog answered after the overlay is gone
// does nothing.
void PlayerControlModel::seriesFinished() {
    // After the end, the last frame stays with the play symbol and nothing is re-opened behind
    // the question; a Next pressed while the last episode plays leaves it playing.
    if (!m_args.engine || !m_args.engine->playing()) {
        m_paused = true;
        emit playbackChanged();
        setStatus(PlayerStatus::None);
    }
    auto shell = service<Shell>();
    if (!shell) return;
    QPointer<PlayerControlModel> self(this);
    shell->showYesNoAlertDialog(
        [self] {
            if (self) self->goBackAction();
        },
        qtTrId("series_finished"), qtTrId("stop_playback"), 250);
}

// m_paused flips on each press whether or not an engine exists, so it tracks presses, not the
// engine's own state.
void PlayerControlModel::playOrPause() {
    if (m_args.engine) m_args.engine->playOrPause();
    m_paused = !m_paused;
    emit playbackChanged();
}

// The next item starts unpaused and buffering with fresh counters; the host does the actual switch
// on skipRequested.
void PlayerControlModel::skip(bool next) {
    m_paused = false;
    emit playbackChanged();
    setStatus(PlayerStatus::Buffering);
    resetCounters();
    emit skipRequested(next);
}

// Escape first leaves the view's full screen; live playback leaves at once, while anything else
// asks for confirmation. Without a Shell, nothing happens.
void PlayerControlModel::goBack() {
    if (m_viewFullScreen) {
        toggleViewFullScreen();
        return;
    }
    if (live()) {
        goBackAction();
        return;
    }
    if (auto shell = service<Shell>()) {
        QPointer<PlayerControlModel> self(this);
        shell->showYesNoAlertDialog(
            [self] {
                if (self) self->goBackAction();
            },
            qtTrId("playback_description"), qtTrId("stop_playback"), 250);
    }
}

// A 4:3 window gets its usual size back and the speed returns to 1 before the host is told to
// leave.
void PlayerControlModel::goBackAction() {
    m_pictureWindow.restoreAfterAspect(m_aspect);
    if (m_args.engine) m_args.engine->setSpeed(1);
    resetCounters();
    emit backRequested();
}

// Volume runs from 0 to 200; the step is skipped at the limit, so no change is emitted there.
void PlayerControlModel::volumeUp() {
    if (m_args.engine && m_args.engine->volume() < 200) {
        PlayerRepository::volumUp(*m_args.engine);
        emit volumeChanged();
    }
}

void PlayerControlModel::volumeDown() {
    if (m_args.engine && m_args.engine->volume() > 0) {
        PlayerRepository::volumDown(*m_args.engine);
        emit volumeChanged();
    }
}

// A fraction of 0.5 gives volume 100; out-of-range fractions are clamped first.
void PlayerControlModel::setVolumeFraction(double fraction) {
    if (m_args.engine) m_args.engine->setVolume(std::clamp(fraction, 0.0, 1.0) * 200);
}

void PlayerControlModel::seekForward() {
    if (m_args.engine) PlayerRepository::seekForward(*m_args.engine);
}

void PlayerControlModel::seekBack() {
    if (m_args.engine) PlayerRepository::seekPreview(*m_args.engine);
}

// Negative targets are clamped to the start.
void PlayerControlModel::seekTo(double secs) {
    if (m_args.engine) m_args.engine->seek(std::max(0.0, secs));
}

// The engine's loop gets the new value before the flag flips, so both agree.
void PlayerControlModel::toggleRepeat() {
    if (m_args.engine) m_args.engine->setLoop(!m_repeat);
    m_repeat = !m_repeat;
    emit playbackChanged();
}

// Nothing opens without an engine or a Shell; with no tracks, a toast explains instead. Labels are
// shown upper-case.
void PlayerControlModel::openTracks(bool subtitles) {
    if (!m_args.engine) return;
    auto shell = service<Shell>();
    if (!shell) return;
    const auto choice = PlayerRepository::trackChoices(*m_args.engine, subtitles);
    if (!choice) {
        shell->showToast(qtTrId(subtitles ? "no_subtitle" : "no_audio"));
        return;
    }
    QVariantList rows;
    for (const MediaTrack& t : choice->rows)
        rows.append(QVariantMap{{QStringLiteral("id"), t.id},
                                {QStringLiteral("label"), PlayerRepository::trackLabel(t).toUpper()}});
    DialogStack::Dialog d;
    d.kind = DialogStack::Kind::Alert;
    d.title = qtTrId(subtitles ? "subtitle" : "audio_track");
    d.width = 400;
    d.height = choice->dialogHeight;
    d.bgColor = QColor::fromRgba(0xFF141414);
    d.content = QStringLiteral("qrc:/qt/qml/Orvane/Playback/SetSubtitleWidget.qml");
    d.options = {{QStringLiteral("rows"), rows}, {QStringLiteral("selected"), choice->selected}};
    // The engine may be gone by the time the user confirms (the page closed behind the dialog).
    d.onChoose = [engine = QPointer<MediaEngine>(m_args.engine), tracks = choice->rows, subtitles](int row) {
        if (!engine || row >= tracks.size()) return;
        if (subtitles)
            engine->selectSubtitle(tracks[row].id);
        else
            engine->selectAudio(tracks[row].id);
    };
    shell->dialogs()->open(std::move(d));
}

void PlayerControlModel::openAudioTracks() {
    openTracks(false);
}

void PlayerControlModel::openSubtitleTracks() {
    openTracks(true);
}

// Only players whose Args say episodes exist ask the host for them.
void PlayerControlModel::requestEpisodes() {
    if (m_args.hasEpisodes) emit episodesRequested();
}

// Closing clears the panel focus to -1, no row.
void PlayerControlModel::openSettings(bool open) {
    m_settingsOpen = open;
    if (!open) setPanelFocus(-1);
    emit settingsChanged();
}

// The engine speed changes only for a new rate, but the panel always closes.
void PlayerControlModel::chooseRate(double rate) {
    if (rate != m_rate) {
        if (m_args.engine) m_args.engine->setSpeed(rate);
        m_rate = rate;
        emit playbackChanged();
    }
    openSettings(false);
}

// A new corner is saved, so the next start() reads it back.
void PlayerControlModel::choosePictureCorner(int corner) {
    if (corner != m_pictureCorner) {
        PlayerRepository::savePicturePosition(corner);
        m_pictureCorner = corner;
        emit pictureChanged();
    }
    openSettings(false);
}

// The size is saved and announced through subtitleSizeChosen, and the host applies it.
void PlayerControlModel::chooseSubtitleSize(double size) {
    m_panelSubtitleSize = size;
    PlayerRepository::saveSubtitleSize(size);
    emit settingsChanged();
    emit subtitleSizeChosen(size);
}

// Snaps to whole steps; with, say, ten steps, 0.26 rounds to step 3.
void PlayerControlModel::chooseSubtitleSizeAt(double fraction) {
    const double step = std::round(std::clamp(fraction, 0.0, 1.0) * kSubtitleSizeSteps);
    const double size = kSubtitleSizeMin + step * kSubtitleSizeStep;
    if (size != m_panelSubtitleSize) chooseSubtitleSize(size);
}

// The window changes only for a new aspect; 1 is 4:3 per PictureWindow, and restoreAfterAspect
// uses m_aspect when leaving.
void PlayerControlModel::chooseAspect(int aspect) {
    if (aspect != m_aspect) {
        m_aspect = aspect;
        m_pictureWindow.applyAspect(aspect);
    }
    openSettings(false);
}

// The window moves before the flag is set; the subtitle lift is recomputed and the host is told
// through pictureModeSwitched.
void PlayerControlModel::setPictureMode(bool on) {
    if (on)
        m_pictureWindow.enterPicture(m_pictureCorner);
    else
        m_pictureWindow.leavePicture();
    m_pictureMode = on;
    updateSubtitleLift();
    emit pictureChanged();
    emit pictureModeSwitched(on);
}

void PlayerControlModel::toggleViewFullScreen() {
    m_viewFullScreen = !m_viewFullScreen;
    m_pictureWindow.setFullScreen(m_viewFullScreen);
    emit pictureChanged();
}

void PlayerControlModel::hover() {
    m_overlay.show();
}

void PlayerControlModel::pointerAt(double x, double y) {
    m_overlay.pointerAt(QPointF(x, y));
}

// A tap shows the bars only outside a preview, matching the key rule in handleKeyboard.
void PlayerControlModel::tap() {
    if (!m_args.preview) m_overlay.show();
}

void PlayerControlModel::leave() {
    m_overlay.leave();
}

// When anything that is not live ends, a movie leaves continue watching and the player shows
// paused. An episode without repeat then moves straight to the next one, unpaused.
void PlayerControlModel::onCompleted() {
    if (!live()) {
        removeFromContinueWatch();
        m_paused = true;
        emit playbackChanged();
    }
    if (m_args.kind == ContentsType::episod && !m_repeat) {
        m_paused = false;
        emit playbackChanged();
        resetCounters();
        emit skipRequested(true);
    }
}

void PlayerControlModel::onBuffering(bool buffering) {
    // A quiet retry after no signal keeps the picture until the stream really plays.
    if (buffering && m_status != PlayerStatus::Error) setStatus(PlayerStatus::Buffering);
    updateLoading();
}

// A stream that now plays with a length above 0.1 s returns to Playing. Otherwise every
// kQuietRetryTicks ticks a reload is requested while the status stays Error, so no spinner
// appears.
void PlayerControlModel::retryAfterNoSignal(MediaEngine& e) {
    if (e.playing() && !e.buffering() && e.duration() > 0.1) {
        m_errorTicks = 0;
        resetCounters();
        setStatus(PlayerStatus::Playing);
        return;
    }
    // The re-opens gave up; the stream is tried again now and then without a key, and without
    // the loading spinner over the no-signal picture.
    if (++m_errorTicks >= kQuietRetryTicks) {
        m_errorTicks = 0;
        emit reloadRequested();
    }
}

void PlayerControlModel::removeFromContinueWatch() {
    if (m_args.kind == ContentsType::movie) m_marks.removeFromContinue(m_args.movie);
}

// Every status change resets the quiet-retry count, so it starts from zero each time Error is
// entered.
void PlayerControlModel::setStatus(PlayerStatus s) {
    if (s != m_status) {
        m_errorTicks = 0;
        m_status = s;
        updateLoading();
        emit statusChanged();
        updateAwake();
    }
}

bool PlayerControlModel::waitingForPicture() const {
    const MediaEngine* e = m_args.engine;
    // The status follows the watch's ticks; a stream that plays as the next tick will find good
    // shows its picture at once.
    return m_status == PlayerStatus::Buffering &&
           !(e && e->playing() && !e->buffering() && e->duration() > 0.1);
}

// The spinner goes away at once when waiting ends; while waiting, the delay is started only once.
void PlayerControlModel::updateLoading() {
    if (!waitingForPicture()) {
        m_loadingDelay.stop();
        setLoadingShown(false);
    } else if (!m_loadingShown && !m_loadingDelay.isActive()) {
        m_loadingDelay.start();
    }
}

void PlayerControlModel::setLoadingShown(bool shown) {
    if (shown == m_loadingShown) return;
    m_loadingShown = shown;
    emit loadingShownChanged();
}

// The quiet-retry count m_errorTicks is not touched here.
void PlayerControlModel::resetCounters() {
    m_restarts = 0;
    m_waitTicks = 0;
}

// Counts up to 21 waiting ticks; at one per second, the 22nd consecutive waiting tick turns the
// status into Error.
void PlayerControlModel::waitingTick() {
    if (m_waitTicks < 21) {
        ++m_waitTicks;
        setStatus(PlayerStatus::Buffering);
    } else {
        setStatus(PlayerStatus::Error);
    }
}

// Status is judged only while not paused: Error goes to the quiet retry, buffering or a length of
// 0.1 s or less counts as waiting, and a real length means Playing.
void PlayerControlModel::tick() {
    MediaEngine* e = m_args.engine;
    if (!e) return;
    if (!m_paused && m_status == PlayerStatus::Error) {
        retryAfterNoSignal(*e);
    } else if (!m_paused) {
        // A stream waiting for data counts as waiting even while the engine is not paused;
        // otherwise a stall would read as good playback and never recover.
        if (e->buffering()) {
            waitingTick();
        } else if (e->playing()) {
            if (e->duration() <= 0.1) {
                waitingTick();
            } else {
                resetCounters();
                setStatus(PlayerStatus::Playing);
            }
        } else if (m_status != PlayerStatus::Error) {
            // A stopped engine is reloaded up to three times, as m_restarts goes from 0 to 3; the
            // fourth stopped tick gives Error.
            if (m_restarts > 2) {
                setStatus(PlayerStatus::Error);
            } else {
                m_waitTicks = 0;
                ++m_restarts;
                emit reloadRequested();
            }
        }
    }
    // An invalid or empty size gives no size text, and the decoder text is then empty too.
    const QSize size = e->videoSize();
    const QString sizeText =
        size.isValid() && !size.isEmpty()
            ? QString::number(size.width()) + QStringLiteral(" x ") + QString::number(size.height())
            : QString();
    // The engine says "no" (older builds "false") while it decodes in software.
    const QString decoder = e->decoder();
    // An empty, "no" or "false" decoder shows "SW"; anything else shows "HW " followed by its
    // name.
    const QString decoderText =
        sizeText.isEmpty() ? QString()
        : decoder.isEmpty() || decoder == QLatin1String("no") || decoder == QLatin1String("false")
            ? QStringLiteral("SW")
            : QStringLiteral("HW ") + decoder;
    if (sizeText != m_videoSizeText || decoderText != m_decoderText) {
        m_videoSizeText = sizeText;
        m_decoderText = decoderText;
        emit videoSizeChanged();
    }
    // The programme on air moves with the clock.
    updateChannelInfo();
    updateIndicator();
    // Whole seconds are used: a movie of 5400 s at 5380 s has 20 left, within 6 to 29, so it
    // leaves continue watching.
    if (m_args.kind == ContentsType::movie) {
        const qint64 dur = qint64(e->duration()), pos = qint64(e->position());
        const qint64 left = dur - pos;
        if (dur > 0 && pos > 0 && left >= 6 && left <= 29) removeFromContinueWatch();
    }
}

}  // namespace orvane
