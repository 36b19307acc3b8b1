#pragma once

#include "CastMoviesViewModel.h"
#include "ContentDetailViewModel.h"
#include "SeriesDetailViewModel.h"
#include "SeriesSeasonViewModel.h"

#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantMap>

#include <memory>

namespace orvane {

// The pages as QML makes them: start() with the page's arguments builds the view-model over the
// shared states, and the pages it asks for are pushed over the window; each closes by
// closeRequested.

class ContentDetailScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::ContentDetailViewModel* view READ view NOTIFY viewChanged)
public:
    using QObject::QObject;
    ContentDetailViewModel* view() const { return m_view.get(); }
    // kind: "movie" (the default) or "series".
    Q_INVOKABLE void start(const QString& contentId, const QString& kind = QString());
signals:
    void viewChanged();
    void closeRequested();

private:
    std::unique_ptr<ContentDetailViewModel> m_view;
};

class CastMoviesScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::CastMoviesViewModel* view READ view NOTIFY viewChanged)
public:
    using QObject::QObject;
    CastMoviesViewModel* view() const { return m_view.get(); }
    // args: personId, name, icon.
    Q_INVOKABLE void start(const QVariantMap& args);
signals:
    void viewChanged();
    void closeRequested();

private:
    std::unique_ptr<CastMoviesViewModel> m_view;
};

class SeriesDetailScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::SeriesDetailViewModel* view READ view NOTIFY viewChanged)
public:
    using QObject::QObject;
    SeriesDetailViewModel* view() const { return m_view.get(); }
    Q_INVOKABLE void start(const QString& seriesId);
signals:
    void viewChanged();
    void closeRequested();

private:
    std::unique_ptr<SeriesDetailViewModel> m_view;
};

class SeriesSeasonScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::SeriesSeasonViewModel* view READ view NOTIFY viewChanged)
public:
    using QObject::QObject;
    SeriesSeasonViewModel* view() const { return m_view.get(); }
    Q_INVOKABLE void start(const QString& seriesId);
signals:
    void viewChanged();
    void closeRequested();

private:
    std::unique_ptr<SeriesSeasonViewModel> m_view;
};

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
