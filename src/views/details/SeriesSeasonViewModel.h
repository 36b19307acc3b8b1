#pragma once

#include "blocs/episods/EpisodsState.h"
#include "models/ContentModel.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace orvane {

class EpisodsBloc;

// The season list: seasons on the left, the chosen season's episodes on the right, walked with
// the keys; the selection is the episode state's, so the player's next episode moves it too.
class SeriesSeasonViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString poster READ poster CONSTANT)
    Q_PROPERTY(QStringList seasons READ seasonTitles NOTIFY seasonsChanged)
    Q_PROPERTY(QVariantList episodes READ episodeRows NOTIFY episodesChanged)
    Q_PROPERTY(int selectedSeasonIndex READ selectedSeasonIndex NOTIFY selectionChanged)
    Q_PROPERTY(int selectedEpisodIndex READ selectedEpisodIndex NOTIFY selectionChanged)
    Q_PROPERTY(bool seasonsActive READ seasonsActive NOTIFY selectionChanged)

public:
    SeriesSeasonViewModel(EpisodsBloc* episods, ContentPtr series, QObject* parent = nullptr);

    Q_INVOKABLE void handleKeyboard(int key);
    Q_INVOKABLE void selectSeason(int index);
    Q_INVOKABLE void selectEpisode(int index);
    Q_INVOKABLE void openEpisode(int index);
    Q_INVOKABLE void goBack();
    // The player closed.
    Q_INVOKABLE void playerClosed() { m_playing = false; }

    QString title() const { return m_series->title(); }
    QString poster() const { return m_series->icon(); }
    QStringList seasonTitles() const { return m_seasonTitles; }
    QVariantList episodeRows() const { return m_rows; }
    QList<EpisodPtr> shownEpisodes() const { return m_shown; }
    int selectedSeasonIndex() const;
    int selectedEpisodIndex() const;
    bool seasonsActive() const { return m_seasonsActive; }

    // The episodes of the selected season, in the state's order.
    static QList<EpisodPtr> seasonEpisodes(const EpisodsState& state);
    // One card: id, title, icon, label, minutes ("45 Min"), overview, progress, watched.
    static QVariantMap episodeRow(const EpisodModel& episode, const QString& label);
    // The episode has an address to play (M3U episodes carry their own).
    static bool playable(const ActiveSource& source, const EpisodModel& episode);
    static void reportUnplayable(const EpisodModel& episode);

signals:
    void seasonsChanged();
    void episodesChanged();
    void selectionChanged();
    // The episode list goes back to its start (300 ms).
    void scrollEpisodesToStart();
    // 50 ms after a move: the entry takes input focus.
    void focusSeason(int index);
    void focusEpisode(int index);
    void playRequested(const QString& episodeId);
    void closeRequested();

private:
    void onState();

    QPointer<EpisodsBloc> m_episods;
    ContentPtr m_series;
    QStringList m_seasonTitles;
    QList<EpisodPtr> m_shown;
    QVariantList m_rows;
    bool m_seasonsActive = true;
    bool m_playing = false;
    quint64 m_focusStep = 0;
};

}  // namespace orvane
