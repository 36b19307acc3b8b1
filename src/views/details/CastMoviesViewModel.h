#pragma once

#include "models/CastModel.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>

namespace orvane {

// One person's movies from TMDB: the row of cards, the chosen one's facts, find and trailer.
class CastMoviesViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString photo READ photo CONSTANT)
    Q_PROPERTY(QVariantList movies READ movieRows NOTIFY moviesChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(QVariantMap selected READ selectedMap NOTIFY selectionChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY moviesChanged)
    Q_PROPERTY(bool keysEnabled READ keysEnabled NOTIFY keysEnabledChanged)

public:
    explicit CastMoviesViewModel(CastPtr person, QObject* parent = nullptr);

    QCoro::Task<> loadMovies();

    Q_INVOKABLE void handleKeyboard(int key);
    Q_INVOKABLE void selectMovie(int index);
    // A click on a card (its index) or Enter (-1: the selected one).
    Q_INVOKABLE void findMovie(int index = -1);
    Q_INVOKABLE void openYoutubeTrailer();
    // The find page closed: the keys are this page's again.
    void pageClosed();

    QString name() const { return m_person->name; }
    QString photo() const { return m_person->icon; }
    const QList<CastMoviePtr>& movies() const { return m_movies; }
    QVariantList movieRows() const;
    int selectedIndex() const { return m_selected; }
    QVariantMap selectedMap() const;
    bool loading() const { return m_loading; }
    bool keysEnabled() const { return m_keysEnabled; }

signals:
    void moviesChanged();
    void selectionChanged();
    void scrollMoviesTo(int index);
    void focusMovie(int index);
    // The catalogue should be searched for this title (the find page goes on top).
    void findRequested(const QString& title);
    void keysEnabledChanged();
    void closeRequested();

private:
    void choose(int index);

    CastPtr m_person;
    QList<CastMoviePtr> m_movies;
    int m_selected = -1;
    bool m_loading = true;
    bool m_keysEnabled = true;
    quint64 m_focusStep = 0;
};

}  // namespace orvane
