/*
 * Picks and opens the stream address for a live channel or an archived programme on a media
 * engine, either one handed in through Args or one built here and then owned. An embedded
 * PlayerControlModel carries the controls: its back, skip, reload, picture-mode and subtitle-size
 * requests arrive through connections made in the constructor and are handled here or passed on to
 * the host. The host calls rebuild with a new channel and flags, and build then stops everything
 * while locked or starts the stall watch, opens the address through init and plays or pauses.
 * Programme skips ask the content bloc to select another programme and rebuild once its state
 * reports that selection.
 */
#include "ChannelPlayerModel.h"

#include "blocs/content/ContentBloc.h"
#include "repositories/player/PlayerRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/LogCategories.h"
#include "views/shell/Shell.h"
#include "views/widgets/AppRoot.h"

#include <QDateTime>
#include <QUrl>

namespace orvane {

ChannelPlayerModel::ChannelPlayerModel(Args args, std::function<MediaEngine*(QObject*)> makeEngine,
                                       QObject* parent)
    : QObject(parent), m_args(std::move(args)) {
    // A handed-in engine is shared and never deleted here; only one built by makeEngine, parented
    // to this object, is marked owned, and the destructor ends only an owned one.
    m_engine = m_args.engine;
    if (!m_engine && makeEngine) {
        m_engine = makeEngine(this);
        m_ownsEngine = true;
    }
    if (AppRoot* root = AppRoot::instance()) m_content = root->contentBloc();
    // The style starts from the repository's defaults for these two sizes; later choices change
    // only m_style.size.
    m_style = PlayerRepository::subtitleStyle(16, 24);

    connect(&m_control, &PlayerControlModel::backRequested, this, &ChannelPlayerModel::onBack);
    // Programme skips are handled here; channel skips are left to the host.
    connect(&m_control, &PlayerControlModel::skipRequested, this, [this](bool next) {
        if (m_args.kind == ContentsType::program)
            onProgramSkip(next);
        else
            emit skipRequested(next);
    });
    connect(&m_control, &PlayerControlModel::reloadRequested, this, [this] {
        if (m_args.hasRefresh) emit refreshRequested();
    });
    connect(&m_control, &PlayerControlModel::pictureModeSwitched, this,
            &ChannelPlayerModel::pictureModeSwitched);
    connect(&m_control, &PlayerControlModel::subtitleSizeChosen, this, [this](double size) {
        m_style.size = size;
        if (m_engine) m_engine->setSubtitleSize(size);
        emit changed();
    });

    PlayerControlModel::Args c;
    c.engine = m_engine;
    c.kind = m_args.kind;
    c.channel = m_args.channel;
    c.preview = m_args.preview;
    // The control model gets the content bloc before start; its second bloc is left empty.
    m_control.setBlocs(m_content, nullptr);
    m_control.start(c);
}

ChannelPlayerModel::~ChannelPlayerModel() {
    if (m_ownsEngine) endEngine();
}

void ChannelPlayerModel::setBlocs(ContentBloc* content) {
    m_content = content;
    m_control.setBlocs(content, nullptr);
}

void ChannelPlayerModel::rebuild(ChannelPtr channel, bool playAllowed, bool showVideo, bool locked) {
    // Another channel, or the same one unlocked by its PIN, is a new stream: its own restarts.
    if (channel != m_args.channel || (m_args.locked && !locked)) m_control.resetCounters();
    m_args.channel = std::move(channel);
    m_args.playAllowed = playAllowed;
    m_args.showVideo = showVideo;
    m_args.locked = locked;
    // The arguments are stored first because build reads them all from m_args.
    m_control.setContent(m_args.channel, nullptr, nullptr);
    build();
    emit changed();
}

void ChannelPlayerModel::build() {
    if (m_args.locked) {
        // No picture or sound before the PIN, and no stall watch re-opening it either.
        m_control.stopWatch();
        if (m_engine) m_engine->stop();
        return;
    }
    // Started only when not already running, so repeated builds do not restart the watch.
    if (!m_control.watchRunning()) m_control.startWatch();
    init();
    if (!m_engine) return;
    // With showVideo false the engine is paused even when play is allowed.
    if (m_args.playAllowed && m_args.showVideo)
        m_engine->play();
    else
        m_engine->pause();
    if (m_args.showVideo) m_engine->setSubtitleStyle(m_style);
}

// Live channels use liveAddress. A programme uses the bloc's selectedProgramIndex only when it
// lies within the list; otherwise programAddress gets a null programme. The current time goes in
// as seconds since the epoch.
std::optional<QString> ChannelPlayerModel::address() const {
    if (!m_args.channel) return std::nullopt;
    if (m_args.kind != ContentsType::program)
        return PlayerRepository::liveAddress(m_args.source, *m_args.channel);
    const ProgramModel* program = nullptr;
    if (m_content && m_content->state().programs) {
        const auto& list = *m_content->state().programs;
        const int i = m_content->state().selectedProgramIndex;
        if (i >= 0 && i < list.size()) program = list[i].get();
    }
    return PlayerRepository::programAddress(m_args.source, *m_args.channel, program,
                                            QDateTime::currentSecsSinceEpoch());
}

void ChannelPlayerModel::init() {
    if (!m_engine) return;
    // Checked and handed over as the same trimmed text: a leading space would make the engine
    // take the rest for a local path.
    const auto listed = address();
    const std::optional<QString> url = listed ? std::optional<QString>(listed->trimmed()) : std::nullopt;
    if (!url || url->isEmpty()) return;  // stays black under the overlay
    // The stream already playing continues: preview and full screen hand it to each other.
    if (m_engine->playing() && !m_engine->url().isEmpty() && m_engine->url() == *url) return;
    // The engine's own protocol list decides what counts as a stream; a refused address is
    // reported to the engine with a reason instead of being opened.
    if (!PlayerRepository::isStreamAddress(*url, m_engine->protocols())) {
        qCWarning(lcPlayer) << "refused an address that is no network stream the engine plays, scheme"
                            << QUrl(*url).scheme();
        m_engine->refuse(*url, QStringLiteral("not a network stream address"));
        return;
    }
    // The user agent is set before open so the request carries it; subtitles are then left to the
    // engine's automatic track choice.
    m_engine->setUserAgent(m_args.source.userAgent);
    m_engine->open(*url, PlayerRepository::streamHeaders(),
                   PlayerRepository::streamOptions(m_args.source, *m_args.channel));
    m_engine->selectSubtitle(MediaEngine::kAutoTrack);
}

// With endOnBack the engine is stopped, and deleted when owned, before the host hears of it.
// backRequested goes out once per player; later backs only repeat endEngine, which returns at once
// while m_engine is null.
void ChannelPlayerModel::onBack() {
    if (m_args.endOnBack) endEngine();
    if (m_mayReportBack) {
        m_mayReportBack = false;
        emit backRequested();
    }
}

void ChannelPlayerModel::endEngine() {
    if (!m_engine) return;
    // The stall watch stops first so it cannot reopen the stream being stopped. deleteLater defers
    // the deletion, while m_engine is cleared at once so engine() returns null afterwards.
    m_control.stopWatch();
    m_engine->stop();
    if (m_ownsEngine) m_engine->deleteLater();
    m_engine = nullptr;
}

void ChannelPlayerModel::onProgramSkip(bool next) {
    if (!m_content) return;
    const auto& state = m_content->state();
    // A missing programme list counts as empty. Next from the last entry (index 4 of 5) and
    // previous from index 0 end here without a change.
    const QList<ProgramPtr> list = state.programs.value_or(QList<ProgramPtr>{});
    const int index = state.selectedProgramIndex;
    int target;
    if (next) {
        if (index >= list.size() - 1) return;
        target = index + 1;
    } else {
        if (index < 1) return;
        target = index - 1;
    }
    // Catches a selection outside the list: index 10 on a 3-entry list with previous gives target
    // 9, stopped here.
    if (target < 0 || target >= list.size()) return;
    // A programme without an archive cannot play: a toast shows when a Shell service is
    // registered, and the selection stays as it was.
    if (!list[target]->hasArchive) {
        if (auto shell = service<Shell>())
            shell->showToast(QStringLiteral("Unavailable to play the program"));
        return;
    }
    m_pendingProgram = target;
    // An earlier wait is dropped so only the latest skip rebuilds. The connection rebuilds only
    // once the bloc's selection equals the target, then disconnects itself; other state changes
    // meanwhile are ignored.
    disconnect(m_programWait);
    m_programWait = connect(m_content, &ContentBloc::stateChanged, this, [this] {
        if (m_pendingProgram >= 0 && m_content &&
            m_content->state().selectedProgramIndex == m_pendingProgram) {
            m_pendingProgram = -1;
            disconnect(m_programWait);
            m_control.setContent(m_args.channel, nullptr, nullptr);
            build();
            emit changed();
        }
    });
    // Called after connecting so a state change emitted during selectProgram is still seen.
    m_content->selectProgram(target);
}

}  // namespace orvane
