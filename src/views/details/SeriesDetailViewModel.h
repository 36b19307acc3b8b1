#pragma once

#include "DetailFacts.h"
#include "models/ContentModel.h"
#include "shared/utils/ContentsType.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

namespace orvane {

class ContentBloc;
class EpisodsBloc;

// The series page without its looks: the facts, the buttons, the season tabs and the episode
// cards of the chosen season, all following the open series in the episode state.
class SeriesDetailViewModel : public DetailFacts {
    Q_OBJECT
    Q_PROPERTY(bool navigationAllowed READ navigationAllowed NOTIFY changed)
    Q_PROPERTY(QStringList seasons READ seasonTitles NOTIFY seasonsChanged)
    Q_PROPERTY(QVariantList episodes READ episodeRows NOTIFY episodesChanged)
    Q_PROPERTY(int selectedSeasonIndex READ selectedSeasonIndex NOTIFY selectionChanged)
    Q_PROPERTY(int selectedEpisodIndex READ selectedEpisodIndex NOTIFY selectionChanged)
    Q_PROPERTY(int focusArea READ focusArea NOTIFY focusChanged)
    Q_PROPERTY(int focusedEpisode READ focusedEpisode NOTIFY focusChanged)
    Q_PROPERTY(int columns MEMBER m_columns NOTIFY columnsChanged)

public:
    // Where the keys are: the buttons, the season tabs or the episode cards.
    enum Area { ButtonArea, SeasonArea, EpisodeArea };
    Q_ENUM(Area)

    SeriesDetailViewModel(ContentBloc* content, EpisodsBloc* episods, ContentsType kind, ContentPtr record,
                          QObject* parent = nullptr);
    ~SeriesDetailViewModel() override;

    // Panel playlists: the details and the episodes, then the last watched episode is selected.
    // M3U series come with their episodes already.
    QCoro::Task<> load();

    Q_INVOKABLE void handleKeyboard(int key);
    Q_INVOKABLE void goToNext() override;
    Q_INVOKABLE void selectSeason(int index);
    Q_INVOKABLE void onClickEpisod(int index);
    Q_INVOKABLE void goBack();
    // The season list or the player closed.
    Q_INVOKABLE void pageClosed();

    bool navigationAllowed() const { return m_navigation; }
    int focusArea() const { return m_area; }
    int focusedEpisode() const { return m_episode; }
    QStringList seasonTitles() const;
    QVariantList episodeRows() const { return m_rows; }
    int selectedSeasonIndex() const;
    int selectedEpisodIndex() const;
    // The episodes of the selected season, the ones the cards show.
    QList<EpisodPtr> shownEpisodes() const { return m_shown; }

    // "continue-watch-episods" entry of this series: the episode id, or empty.
    static QString lastEpisodeId(const QStringList& entries, const QString& seriesId);

signals:
    void seasonsChanged();
    void episodesChanged();
    void selectionChanged();
    void scrollEpisodesToStart();
    void focusChanged();
    void columnsChanged();
    void seasonsRequested(const QString& seriesId);
    void playRequested(const QString& kind, const QString& id);
    void closeRequested();

private:
    void onEpisodsState();
    void restoreLastEpisode();
    void setFocusArea(Area area, int episode = -1);
    bool moveInEpisodes(int key);

    QPointer<EpisodsBloc> m_episods;
    bool m_navigation = true;
    Area m_area = ButtonArea;
    int m_episode = -1;  // the highlighted card in the episode area
    int m_columns = 4;   // cards per grid row, as the page lays them out
    QList<EpisodPtr> m_shown;
    QVariantList m_rows;
    QString m_shownSeason;      // season number the cards were made for
    qsizetype m_shownFrom = 0;  // how many episodes the state had when they were made
    const void* m_shownList = nullptr;
};

}  // namespace orvane
