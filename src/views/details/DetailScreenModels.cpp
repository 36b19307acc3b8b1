#include "DetailScreenModels.h"

#include "DetailPages.h"
#include "views/widgets/AppRoot.h"

namespace orvane {

namespace {

// A record that left the catalogue meanwhile (a reload) still opens a page, with its id alone.
ContentPtr recordOf(ContentsType kind, const QString& id) {
    if (ContentPtr found = DetailPages::find(kind, id)) return found;
    auto record = std::make_shared<ContentModel>();
    record->setId(id);
    record->setTitle(QStringLiteral("Unknown"));
    return record;
}

ContentBloc* contentBloc() {
    return AppRoot::instance() ? AppRoot::instance()->contentBloc() : nullptr;
}
EpisodsBloc* episodsBloc() {
    return AppRoot::instance() ? AppRoot::instance()->episodsBloc() : nullptr;
}

template <typename Fn>
void pushOver(const QString& url, const QVariantMap& args, QObject* context, Fn onClosed) {
    if (AppRoot* root = AppRoot::instance()) root->pushPage(url, args, context, onClosed);
}

}  // namespace

void ContentDetailScreenModel::start(const QString& contentId, const QString& kindName) {
    const ContentsType kind =
        kindName == QLatin1String("series") ? ContentsType::series : ContentsType::movie;
    m_view = std::make_unique<ContentDetailViewModel>(contentBloc(), episodsBloc(), kind,
                                                      recordOf(kind, contentId));
    ContentDetailViewModel* view = m_view.get();
    connect(view, &ContentDetailViewModel::closeRequested, this, &ContentDetailScreenModel::closeRequested);
    connect(view, &ContentDetailViewModel::playRequested, this, [view](const QString& id) {
        pushOver(DetailPages::kPlayer,
                 {{QStringLiteral("kind"), QStringLiteral("movie")}, {QStringLiteral("id"), id}}, view,
                 [view] { view->pageClosed(); });
    });
    connect(view, &ContentDetailViewModel::seasonsRequested, this, [view](const QString& id) {
        pushOver(DetailPages::kSeasons, {{QStringLiteral("seriesId"), id}}, view,
                 [view] { view->pageClosed(); });
    });
    connect(view, &ContentDetailViewModel::castRequested, this, [view](const QVariantMap& person) {
        pushOver(DetailPages::kCast, person, view, [view] { view->pageClosed(); });
    });
    emit viewChanged();
    view->loadDetails();
}

void CastMoviesScreenModel::start(const QVariantMap& args) {
    auto person = std::make_shared<CastModel>();
    person->id = args.value(QStringLiteral("personId")).toString();
    person->name = args.value(QStringLiteral("name")).toString();
    person->icon = args.value(QStringLiteral("icon")).toString();
    m_view = std::make_unique<CastMoviesViewModel>(person);
    CastMoviesViewModel* view = m_view.get();
    connect(view, &CastMoviesViewModel::closeRequested, this, &CastMoviesScreenModel::closeRequested);
    connect(view, &CastMoviesViewModel::findRequested, this, [view](const QString& title) {
        pushOver(DetailPages::kFind,
                 {{QStringLiteral("findMode"), true}, {QStringLiteral("initialQuery"), title}}, view,
                 [view] { view->pageClosed(); });
    });
    emit viewChanged();
    m_view->loadMovies();
}

void SeriesDetailScreenModel::start(const QString& seriesId) {
    m_view = std::make_unique<SeriesDetailViewModel>(contentBloc(), episodsBloc(), ContentsType::series,
                                                     recordOf(ContentsType::series, seriesId));
    SeriesDetailViewModel* view = m_view.get();
    connect(view, &SeriesDetailViewModel::closeRequested, this, &SeriesDetailScreenModel::closeRequested);
    connect(view, &SeriesDetailViewModel::seasonsRequested, this, [view](const QString& id) {
        pushOver(DetailPages::kSeasons, {{QStringLiteral("seriesId"), id}}, view,
                 [view] { view->pageClosed(); });
    });
    connect(view, &SeriesDetailViewModel::playRequested, this,
            [view](const QString& kind, const QString& id) {
                pushOver(DetailPages::kPlayer, {{QStringLiteral("kind"), kind}, {QStringLiteral("id"), id}},
                         view, [view] { view->pageClosed(); });
            });
    emit viewChanged();
    view->load();
}

void SeriesSeasonScreenModel::start(const QString& seriesId) {
    m_view = std::make_unique<SeriesSeasonViewModel>(episodsBloc(), recordOf(ContentsType::series, seriesId));
    SeriesSeasonViewModel* view = m_view.get();
    connect(view, &SeriesSeasonViewModel::closeRequested, this, &SeriesSeasonScreenModel::closeRequested);
    connect(view, &SeriesSeasonViewModel::playRequested, this, [view](const QString& id) {
        pushOver(DetailPages::kPlayer,
                 {{QStringLiteral("kind"), QStringLiteral("episod")}, {QStringLiteral("id"), id}}, view,
                 [view] { view->playerClosed(); });
    });
    emit viewChanged();
}

}  // namespace orvane
