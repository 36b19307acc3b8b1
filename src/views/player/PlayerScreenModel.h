#pragma once

#include "PlayerControlModel.h"
#include "player/MpvEngine.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

#include <functional>

namespace orvane {

// The page that plays one movie or one episode on its own engine: the resume question, saving
// progress on back and before skips, previous and next within the category or season, and the
// episode strip.
class PlayerScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::PlayerControlModel* control READ control CONSTANT)
    Q_PROPERTY(QObject* engine READ engineObject NOTIFY engineChanged)
    Q_PROPERTY(bool sideListShown READ sideListShown NOTIFY changed)
    Q_PROPERTY(bool titleBarShown READ titleBarShown NOTIFY changed)
    Q_PROPERTY(double subtitleSize READ subtitleSize NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)

public:
    using EngineFactory = std::function<MediaEngine*(QObject* parent)>;
    // How pages make their engine: the default-buffer engine drawing into the view. Tests swap it.
    static EngineFactory& engineFactory();
    // Every engine the pages make decodes as the stored choice says at the time it is made.
    static MpvEngine::Decoding engineDecoding();

    explicit PlayerScreenModel(QObject* parent = nullptr);
    ~PlayerScreenModel() override;

    void setBlocs(ContentBloc* content, EpisodsBloc* episods);
    void setWindowControl(std::shared_ptr<WindowControl> window) {
        m_control.setWindowControl(std::move(window));
    }

    // Opens the page's stream. Exactly one of the records is set, matching the kind.
    void start(ContentsType kind, ContentPtr movie, EpisodPtr episode);
    // For QML: looks the item up in the catalogue (movie) or the open series (episode).
    Q_INVOKABLE bool startMovie(const QString& id);
    Q_INVOKABLE bool startEpisode(const QString& id);

    PlayerControlModel* control() { return &m_control; }
    MediaEngine* engine() const { return m_engine; }
    QObject* engineObject() const { return m_engine; }
    bool sideListShown() const { return m_sideListShown; }
    bool titleBarShown() const { return m_titleBarShown; }
    double subtitleSize() const { return m_style.size; }
    QString title() const { return m_control.title(); }
    ContentPtr movie() const { return m_movie; }
    EpisodPtr episode() const { return m_episode; }
    QString address() const { return m_address; }
    bool resumeAsked() const { return m_resumeAsked; }

    // Saves the position to continue watching (or drops a movie near its end).
    void addToContinue();
    // Previous or next; target: an index of the season's episodes picked from the strip. Past the
    // end of a season the next season's first episode plays (the previous season's last going
    // back); past the last episode of the series the player says so and offers back.
    Q_INVOKABLE void onSkip(bool next, int target = -1);
    // The strip reports a pick (or -1 when left without one).
    Q_INVOKABLE void onEpisodePicked(int index);
    // The resume time as a clock text: 05:09, 01:05:09.
    static QString resumeClock(qint64 seconds);
    // The playing season's episodes in the open series, the list skipping walks.
    QList<EpisodPtr> seasonEpisodes() const { return seasonEpisodes(m_season); }
    QList<EpisodPtr> seasonEpisodes(int seasonIndex) const;
    // The index of the playing episode's season in the open series.
    int seasonIndex() const { return m_season; }

signals:
    void changed();
    void engineChanged();
    void closeRequested();

private:
    void open();
    void onPosition(double seconds);
    QList<ContentPtr> categoryMovies() const;
    // Whether a skip that way would play something (the film in the category, the episode in the
    // series).
    bool hasNeighbour(bool next) const;
    double currentProgress() const;

    QPointer<ContentBloc> m_content;
    QPointer<EpisodsBloc> m_episods;
    QPointer<MediaEngine> m_engine;
    PlayerControlModel m_control;
    ContentsType m_kind = ContentsType::movie;
    ContentPtr m_movie;
    EpisodPtr m_episode;
    QString m_address;
    bool m_resumeArmed = false;
    bool m_resumeAsked = false;
    bool m_sideListShown = false;
    bool m_titleBarShown = true;
    int m_season = -1;
    SubtitleStyle m_style;
};

}  // namespace orvane
