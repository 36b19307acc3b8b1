/*
 * Builds the live TV page around a channels view model and a single live engine, which the preview
 * player and, while full screen is on, the full-screen player both play on. The view's changed
 * signal drives sync(), which rebuilds a player only when the channel, play, video or lock state
 * differs from the last snapshot. The full-screen player exists only between enterFullScreen and
 * leaveFullScreen, both driven by the view's fullScreenChanged. The page also pushes the
 * single-channel catch-up page and the full guide grid over the window, pausing the preview until
 * they close. While the grid page is up, this model owns the grid model, feeds it guides from the
 * content repository and turns its play signals into a full-screen live play or a PIN-checked
 * archive play.
 */
#include "LiveScreenModel.h"

#include "blocs/content/ContentBloc.h"
#include "player/MpvEngine.h"
#include "repositories/content/ContentRepository.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "views/channels/ParentalCheck.h"
#include "views/channels/ReplyPlayerModel.h"
#include "views/player/PlayerScreenModel.h"
#include "views/widgets/AppRoot.h"

#include <utility>

namespace orvane {

namespace {
const QString kGuideGridPage = QStringLiteral("qrc:/qt/qml/Orvane/Live/GuideGridScreen.qml");
}  // namespace

// With no AppRoot the view gets a null bloc; the closing sync() builds the preview at once if the
// view already has a channel.
LiveScreenModel::LiveScreenModel(QObject* parent) : QObject(parent) {
    AppRoot* root = AppRoot::instance();
    m_view = std::make_unique<ChannelsViewModel>(root ? root->contentBloc() : nullptr);
    m_engine =
        std::make_unique<MpvEngine>(MpvEngine::Profile::Live, MpvEngine::Output::Render,
                                    PlayerScreenModel::engineDecoding(), nullptr, service<DecoderVerdict>());
    connect(m_view.get(), &ChannelsViewModel::changed, this, &LiveScreenModel::sync);
    // A guide read later fills in the full guide's rows that had nothing.
    if (auto repo = service<ContentRepository>())
        connect(repo.get(), &ContentRepository::guideChanged, this, [this] {
            // m_grid is a QPointer cleared when the guide page closes, so once closed a later
            // guide change reaches nothing.
            if (m_grid) m_grid->reload();
        });
    connect(m_view.get(), &ChannelsViewModel::fullScreenChanged, this,
            [this](bool on) { on ? enterFullScreen() : leaveFullScreen(); });
    sync();
}

// The players are reset first, while the engine they were handed as a raw pointer is still alive,
// and only then is the engine stopped.
LiveScreenModel::~LiveScreenModel() {
    m_full.reset();
    m_preview.reset();
    if (m_engine) m_engine->stop();
}

MediaEngine* LiveScreenModel::engine() const {
    return m_engine.get();
}
QObject* LiveScreenModel::engineObject() const {
    return m_engine.get();
}

// No storage service, a missing key (default "1") or a stored "1" all show the icon; any other
// stored value hides it.
bool LiveScreenModel::showArchiveIcon() const {
    auto storage = service<StorageRepository>();
    return !storage ||
           storage->getCoreData(StorageKeys::visibleArchiveIcon, QStringLiteral("1")) == QLatin1String("1");
}

// A missing channel or the "none" placeholder leaves both players as they are. Play needs both an
// active preview and autoplay, while video needs only autoplay, so a paused preview keeps its
// video settings but may not play.
void LiveScreenModel::sync() {
    const ChannelPtr channel = m_view->preview();
    if (!channel || channel->id() == QLatin1String("none")) return;
    const bool play = m_view->previewActive() && m_view->liveAutoPlay();
    const bool video = m_view->liveAutoPlay();
    const bool locked = m_view->previewLocked();
    if (!m_preview) {
        ChannelPlayerModel::Args a;
        a.engine = m_engine.get();
        a.channel = channel;
        a.playAllowed = play;
        a.preview = true;
        a.showVideo = video;
        a.locked = locked;
        a.source = m_view->source();
        m_preview = std::make_unique<ChannelPlayerModel>(a, nullptr);
        // The overlay asks for a re-open of a stalled stream: rebuild.
        connect(m_preview.get(), &ChannelPlayerModel::refreshRequested, m_preview.get(),
                &ChannelPlayerModel::build);
        m_preview->build();
        emit playersChanged();
    } else if (channel != m_shownChannel || play != m_shownPlay || video != m_shownVideo ||
               locked != m_shownLocked) {
        m_preview->setSource(m_view->source());
        m_preview->rebuild(channel, play, video, locked);
    }
    // The full-screen player follows only channel and lock changes; it always plays with video,
    // whatever the preview flags say.
    if (m_full && (channel != m_shownChannel || locked != m_shownLocked)) {
        m_full->setSource(m_view->source());
        m_full->rebuild(channel, true, true, locked);
    }
    m_shownChannel = channel;
    m_shownPlay = play;
    m_shownVideo = video;
    m_shownLocked = locked;
}

// Only with autoplay on and outside full screen does a click on the small player hand the already
// selected row to the view again.
void LiveScreenModel::previewClicked() {
    if (!m_view->fullScreen() && m_view->liveAutoPlay())
        m_view->selectChannelRow(m_view->selectedChannelIndex());
}

void LiveScreenModel::openGuide() {
    AppRoot* root = AppRoot::instance();
    const ChannelPtr channel = m_view->preview();
    // An inactive preview means another page is already over the window, so a second press does
    // nothing.
    if (!root || !channel || channel->id() == QLatin1String("none") || !m_view->previewActive()) return;
    m_view->setPreviewActive(false);
    root->pushPage(QStringLiteral("qrc:/qt/qml/Orvane/Live/ReplyScreen.qml"),
                   {{QStringLiteral("channelId"), channel->id()}}, this,
                   [this] { m_view->setPreviewActive(true); });
}

// At most one grid exists at a time; a second call while m_grid is set, or with no channels shown,
// does nothing.
void LiveScreenModel::openGuideGrid() {
    AppRoot* root = AppRoot::instance();
    const QList<ChannelPtr> channels = m_view->shownChannels();
    if (!root || m_grid || channels.isEmpty()) return;
    // The guide needs the whole window, and Live TV after it too.
    if (m_full && m_full->control()->pictureMode()) m_full->control()->setPictureMode(false);
    if (m_view->fullScreen()) m_view->leaveFullScreen();
    m_view->setPreviewActive(false);
    // loadGuide is static, so the loader captures nothing and stays usable whatever the grid
    // outlives.
    GuideGridModel::Loader loader = [](QList<ChannelPtr> list, qint64 from, qint64 to) {
        return loadGuide(std::move(list), from, to);
    };
    // The grid starts on the selected channel row, and a now of 0 makes it follow the real clock.
    m_grid = new GuideGridModel(m_view->selectedCategoryLabel(), channels, m_view->selectedChannelIndex(),
                                std::move(loader), 0, this);
    m_playAfterGrid = -1;
    connect(m_grid, &GuideGridModel::playLive, this, [this](int row) {
        // The page closes first; its closing hands the row to the live page.
        m_playAfterGrid = row;
        if (AppRoot* r = AppRoot::instance()) r->popPage();
    });
    connect(m_grid, &GuideGridModel::playArchive, this,
            [this](const ChannelPtr& channel, const QList<ProgramPtr>& programs, int index) {
                playArchive(channel, programs, index);
            });
    root->pushPage(kGuideGridPage, {{QStringLiteral("grid"), QVariant::fromValue<QObject*>(m_grid.data())}},
                   this, [this] {
                       // deleteLater rather than delete, since the closing page may still hold the
                       // grid; clearing the pointer lets the guide open again.
                       if (m_grid) m_grid->deleteLater();
                       m_grid.clear();
                       m_view->setPreviewActive(true);
                       const int row = std::exchange(m_playAfterGrid, -1);
                       if (row >= 0) m_view->playFullScreen(row);
                   });
}

// No content repository gives an empty hash, which the grid takes as no programmes for any
// channel.
QCoro::Task<QHash<QString, QList<ProgramPtr>>> LiveScreenModel::loadGuide(QList<ChannelPtr> channels,
                                                                          qint64 from, qint64 to) {
    auto repo = service<ContentRepository>();
    if (!repo) co_return {};
    QCoro::Task<QHash<QString, QList<ProgramPtr>>> task = repo->getGuide(std::move(channels), from, to);
    QHash<QString, QList<ProgramPtr>> out = co_await task;
    co_return out;
}

void LiveScreenModel::playArchive(const ChannelPtr& channel, const QList<ProgramPtr>& programs, int index) {
    AppRoot* root = AppRoot::instance();
    ContentBloc* content = root ? root->contentBloc() : nullptr;
    if (!content || !channel) return;
    // afterPin runs the lambda at once or after a correct PIN, and not at all if this page went
    // meanwhile; AppRoot is looked up again because time may have passed.
    parental::afterPin(m_view->needsPin(channel), this, [channel, programs, index](LiveScreenModel*) {
        AppRoot* r = AppRoot::instance();
        if (!r || !r->contentBloc()) return;
        // The catch-up player plays the catalogue's selected programme.
        r->contentBloc()->updatePrograms(programs);
        r->contentBloc()->selectProgram(index);
        ReplyPlayerModel::push(channel->id());
    });
}

// Called again while full screen is already on, or without a preview channel, it does nothing.
// Back on the overlay goes through the view, whose fullScreenChanged(false) comes back here as
// leaveFullScreen.
void LiveScreenModel::enterFullScreen() {
    if (m_full || !m_view->preview()) return;
    ChannelPlayerModel::Args a;
    a.engine = m_engine.get();
    a.channel = m_view->preview();
    a.playAllowed = true;
    a.preview = false;
    a.showVideo = true;
    a.locked = m_view->previewLocked();
    a.source = m_view->source();
    m_full = std::make_unique<ChannelPlayerModel>(a, nullptr);
    connect(m_full.get(), &ChannelPlayerModel::backRequested, this, [this] { m_view->leaveFullScreen(); });
    connect(m_full.get(), &ChannelPlayerModel::skipRequested, this,
            [this](bool next) { m_view->skip(next); });
    connect(m_full.get(), &ChannelPlayerModel::refreshRequested, m_full.get(), &ChannelPlayerModel::build);
    m_full->build();  // the preview's stream is the same address: it goes on untouched
    emit playersChanged();
    emit fullScreenToggled();
}

void LiveScreenModel::leaveFullScreen() {
    if (!m_full) return;
    if (m_full->control()->pictureMode()) m_full->control()->setPictureMode(false);
    // The overlay that asked may still be on the stack.
    m_full.release()->deleteLater();
    emit playersChanged();
    emit fullScreenToggled();
    // The snapshot is unchanged, so the preview is rebuilt only if the view moved on while full
    // screen was up.
    sync();
}

}  // namespace orvane
