/*
 * Declares the four screen models that QML instantiates. Each exposes its typed view-model as the
 * view property and has a start method that takes the page's arguments. Foreign gadgets register
 * the view-model classes with QML.
 */
#pragma once

#include "CastMoviesViewModel.h"
#include "ContentDetailViewModel.h"
#include "DetailScreenModel.h"
#include "SeriesDetailViewModel.h"
#include "SeriesSeasonViewModel.h"

#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

namespace orvane {

// The pages as QML makes them (see DetailScreenModel).

class ContentDetailScreenModel : public DetailScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::ContentDetailViewModel* view READ view NOTIFY viewChanged)
public:
    using DetailScreenModel::DetailScreenModel;
    // Null until start has run, since m_view is empty before adopt.
    ContentDetailViewModel* view() const { return viewAs<ContentDetailViewModel>(); }
    // kind: "movie" (the default) or "series".
    Q_INVOKABLE void start(const QString& contentId, const QString& kind = QString());
};

// Started with the person map that a movie page's cast click produces.
class CastMoviesScreenModel : public DetailScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::CastMoviesViewModel* view READ view NOTIFY viewChanged)
public:
    using DetailScreenModel::DetailScreenModel;
    CastMoviesViewModel* view() const { return viewAs<CastMoviesViewModel>(); }
    // args: personId, name, icon.
    Q_INVOKABLE void start(const QVariantMap& args);
};

class SeriesDetailScreenModel : public DetailScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::SeriesDetailViewModel* view READ view NOTIFY viewChanged)
public:
    using DetailScreenModel::DetailScreenModel;
    SeriesDetailViewModel* view() const { return viewAs<SeriesDetailViewModel>(); }
    // Takes the id that DetailPages::open passes as seriesId.
    Q_INVOKABLE void start(const QString& seriesId);
};

class SeriesSeasonScreenModel : public DetailScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::SeriesSeasonViewModel* view READ view NOTIFY viewChanged)
public:
    using DetailScreenModel::DetailScreenModel;
    SeriesSeasonViewModel* view() const { return viewAs<SeriesSeasonViewModel>(); }
    Q_INVOKABLE void start(const QString& seriesId);
};

// QML_FOREIGN with QML_ANONYMOUS makes the view-model type known to QML for the typed view
// property without making it creatable from QML.
struct ContentDetailViewModelForeign {
    Q_GADGET
    QML_FOREIGN(orvane::ContentDetailViewModel)
    QML_ANONYMOUS
};
struct CastMoviesViewModelForeign {
    Q_GADGET
    QML_FOREIGN(orvane::CastMoviesViewModel)
    QML_ANONYMOUS
};
struct SeriesDetailViewModelForeign {
    Q_GADGET
    QML_FOREIGN(orvane::SeriesDetailViewModel)
    QML_ANONYMOUS
};
struct SeriesSeasonViewModelForeign {
    Q_GADGET
    QML_FOREIGN(orvane::SeriesSeasonViewModel)
    QML_ANONYMOUS
};

}  // namespace orvane
