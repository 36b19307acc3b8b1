#pragma once

#include "EpisodsEvent.h"
#include "EpisodsState.h"
#include "models/ViewingLists.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <optional>

namespace orvane {

class ContentBloc;

// The seasons and episodes of the open series. Events are handled as they arrive.
class EpisodsBloc : public QObject {
    Q_OBJECT
    Q_PROPERTY(int status READ statusValue NOTIFY stateChanged)
public:
    explicit EpisodsBloc(ContentBloc* content = nullptr, QObject* parent = nullptr);

    void setContentBloc(ContentBloc* content);
    const EpisodsState& state() const { return m_state; }
    int statusValue() const { return int(m_state.status); }
    void add(EpisodsEvent event);

    void loadEpisods(const ContentPtr& series, const QByteArray& answer, const ActiveSource& source = {}) {
        add(LoadEpisods{series, answer, source});
    }
    void selectEpisod(bool isSeason, int index) { add(SelectEpisod{isSeason, index}); }
    void watched(const QString& key) { add(WatchedEpisod{key}); }
    void addToContinueEpisods(const QString& key, double progress) {
        add(AddToContinueEpisods{key, progress});
    }
    void searchTitle(const QString& text) { add(SearchEpisodsTitle{text}); }
    void clear() { add(ClearEpisods{}); }

    struct Built {
        QList<SeasonPtr> seasons;
        QList<EpisodPtr> episods;
    };
    // Seasons and episodes from a series-info answer; nothing when the answer cannot be read.
    // seasonWord: "Season" in the interface language.
    static std::optional<Built> build(const ContentModel& series, const QByteArray& answer,
                                      const ViewingLists& episodeLists, const QString& seasonWord);

signals:
    void stateChanged();

private:
    QCoro::Task<> handle(EpisodsEvent event);
    void emitState(EpisodsState next);

    QPointer<ContentBloc> m_content;
    EpisodsState m_state;
};

}  // namespace orvane
