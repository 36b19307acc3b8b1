/*
 * Implements the start methods QML calls on each detail screen model. Each one builds its
 * view-model from the app root's blocs and a catalogue record, adopts it, connects its navigation
 * signals to page pushes, and then emits viewChanged. Each pushed page carries a closed callback
 * that gives the view-model its input back.
 */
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
    // Such a placeholder has only the id, and its page shows Unknown as the title.
    record->setTitle(QStringLiteral("Unknown"));
    return record;
}

ContentBloc* contentBloc() {
    // Returns null while no app root exists; the view-models check their blocs for null.
    return AppRoot::instance() ? AppRoot::instance()->contentBloc() : nullptr;
}
EpisodsBloc* episodsBloc() {
    return AppRoot::instance() ? AppRoot::instance()->episodsBloc() : nullptr;
}

QVariantMap playerArgs(const QString& kind, const QString& id) {
    return {{QStringLiteral("kind"), kind}, {QStringLiteral("id"), id}};
}

QVariantMap seasonsArgs(const QString& seriesId) {
    return {{QStringLiteral("seriesId"), seriesId}};
}

}  // namespace

void ContentDetailScreenModel::start(const QString& contentId, const QString& kindName) {
    // Anything but "series", the empty default included, opens as a movie.
    const ContentsType kind =
        kindName == QLatin1String("series") ? ContentsType::series : ContentsType::movie;
    auto* view = adopt(std::make_unique<ContentDetailViewModel>(contentBloc(), episodsBloc(), kind,
                                                                recordOf(kind, contentId)));
    // One callback serves every page pushed from here: closing any of them re-enables the keys.
    const auto back = [view] { view->pageClosed(); };
    connect(view, &ContentDetailViewModel::playRequested, this, [view, back](const QString& id) {
        // The movie page's play request always passes the kind movie to the player.
        openOver(view, DetailPages::kPlayer, playerArgs(QStringLiteral("movie"), id), back);
    });
    connect(view, &ContentDetailViewModel::seasonsRequested, this, [view, back](const QString& id) {
        openOver(view, DetailPages::kSeasons, seasonsArgs(id), back);
    });
    connect(view, &ContentDetailViewModel::castRequested, this,
            [view, back](const QVariantMap& person) { openOver(view, DetailPages::kCast, person, back); });
    // viewChanged fires after all connections and before the load, so QML binds to a view whose
    // requests are already wired.
    emit viewChanged();
    view->loadDetails();
}

void CastMoviesScreenModel::start(const QVariantMap& args) {
    auto person = std::make_shared<CastModel>();
    // The keys match the map that ContentDetailViewModel::onClickCast emits.
    person->id = args.value(QStringLiteral("personId")).toString();
    person->name = args.value(QStringLiteral("name")).toString();
    person->icon = args.value(QStringLiteral("icon")).toString();
    auto* view = adopt(std::make_unique<CastMoviesViewModel>(person));
    connect(view, &CastMoviesViewModel::findRequested, this, [view](const QString& title) {
        openOver(view, DetailPages::kFind,
                 {{QStringLiteral("findMode"), true}, {QStringLiteral("initialQuery"), title}},
                 [view] { view->pageClosed(); });
    });
    emit viewChanged();
    view->loadMovies();
}

void SeriesDetailScreenModel::start(const QString& seriesId) {
    auto* view = adopt(std::make_unique<SeriesDetailViewModel>(
        contentBloc(), episodsBloc(), ContentsType::series, recordOf(ContentsType::series, seriesId)));
    const auto back = [view] { view->pageClosed(); };
    connect(view, &SeriesDetailViewModel::seasonsRequested, this, [view, back](const QString& id) {
        openOver(view, DetailPages::kSeasons, seasonsArgs(id), back);
    });
    connect(view, &SeriesDetailViewModel::playRequested, this,
            [view, back](const QString& kind, const QString& id) {
                openOver(view, DetailPages::kPlayer, playerArgs(kind, id), back);
            });
    emit viewChanged();
    view->load();
}

void SeriesSeasonScreenModel::start(const QString& seriesId) {
    auto* view = adopt(
        std::make_unique<SeriesSeasonViewModel>(episodsBloc(), recordOf(ContentsType::series, seriesId)));
    connect(view, &SeriesSeasonViewModel::playRequested, this, [view](const QString& id) {
        // Episodes open the player with the kind episod; closing it calls playerClosed rather than
        // pageClosed.
        openOver(view, DetailPages::kPlayer, playerArgs(QStringLiteral("episod"), id),
                 [view] { view->playerClosed(); });
    });
    // Unlike the other screens, start calls no load method on this view-model.
    emit viewChanged();
}

}  // namespace orvane
