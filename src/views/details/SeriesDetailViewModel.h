#pragma once

#include "DetailInfo.h"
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
class SeriesDetailViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString contentId READ contentId CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString poster READ poster CONSTANT)
    Q_PROPERTY(QString cover READ cover NOTIFY changed)
    Q_PROPERTY(QString plot READ plot NOTIFY changed)
    Q_PROPERTY(QString year READ year NOTIFY changed)
    Q_PROPERTY(QString duration READ duration NOTIFY changed)
    Q_PROPERTY(QString languageCount READ languageCount NOTIFY changed)
    Q_PROPERTY(QString codec READ codec NOTIFY changed)
    Q_PROPERTY(QString rating READ rating NOTIFY changed)
    Q_PROPERTY(QString genre READ genre NOTIFY changed)
    Q_PROPERTY(QString trailerId READ trailerId NOTIFY changed)
    Q_PROPERTY(bool liked READ liked NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool navigationAllowed READ navigationAllowed NOTIFY changed)
    Q_PROPERTY(QStringList seasons READ seasonTitles NOTIFY seasonsChanged)
    Q_PROPERTY(QVariantList episodes READ episodeRows NOTIFY episodesChanged)
    Q_PROPERTY(int selectedSeasonIndex READ selectedSeasonIndex NOTIFY selectionChanged)
    Q_PROPERTY(int selectedEpisodIndex READ selectedEpisodIndex NOTIFY selectionChanged)

public:
    SeriesDetailViewModel(ContentBloc* content, EpisodsBloc* episods, ContentsType kind, ContentPtr record,
                          QObject* parent = nullptr);
    ~SeriesDetailViewModel() override;

    // Panel playlists: the details and the episodes, then the last watched episode is selected.
    // M3U series come with their episodes already.
    QCoro::Task<> load();

    Q_INVOKABLE void handleKeyboard(int key);
    Q_INVOKABLE void goToNext();
    Q_INVOKABLE void onLike();
    Q_INVOKABLE void openYoutubeTrailer();
    Q_INVOKABLE void selectSeason(int index);
    Q_INVOKABLE void onClickEpisod(int index);
    Q_INVOKABLE void goBack();
    // The season list or the player closed.
    Q_INVOKABLE void pageClosed();

    QString contentId() const { return m_record->id; }
    QString title() const { return m_record->title; }
    QString poster() const { return m_record->icon; }
    QString cover() const { return m_info.cover; }
    QString plot() const { return m_info.plot; }
    QString year() const { return m_info.year; }
    QString duration() const { return m_info.duration; }
    QString languageCount() const { return m_info.languageCount; }
    QString codec() const { return m_info.codec; }
    QString rating() const { return m_info.rating; }
    QString genre() const { return m_info.genre; }
    QString trailerId() const { return m_info.trailer; }
    bool liked() const { return m_liked; }
    bool loading() const { return m_loading; }
    bool navigationAllowed() const { return m_navigation; }
    QStringList seasonTitles() const;
    QVariantList episodeRows() const { return m_rows; }
    int selectedSeasonIndex() const;
    int selectedEpisodIndex() const;
    // The episodes of the selected season, the ones the cards show.
    QList<EpisodPtr> shownEpisodes() const { return m_shown; }

    // "continue-watch-episods" entry of this series: the episode id, or empty.
    static QString lastEpisodeId(const QStringList& entries, const QString& seriesId);

signals:
    void changed();
    void seasonsChanged();
    void episodesChanged();
    void selectionChanged();
    void scrollEpisodesToStart();
    void seasonsRequested(const QString& seriesId);
    void playRequested(const QString& kind, const QString& id);
    void closeRequested();

private:
    void onEpisodsState();
    void restoreLastEpisode();

    QPointer<ContentBloc> m_content;
    QPointer<EpisodsBloc> m_episods;
    ContentsType m_kind;
    ContentPtr m_record;
    DetailInfo m_info;
    bool m_liked = false;
    bool m_loading = true;
    bool m_navigation = true;
    QList<EpisodPtr> m_shown;
    QVariantList m_rows;
    QString m_shownSeason;      // season number the cards were made for
    qsizetype m_shownFrom = 0;  // how many episodes the state had when they were made
    const void* m_shownList = nullptr;
};

}  // namespace orvane
