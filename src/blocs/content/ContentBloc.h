#pragma once

#include "ContentEvent.h"
#include "ContentState.h"

#include <QCoro/QCoroTask>
#include <QObject>

namespace orvane {

// The whole catalogue of the selected playlist for every screen. Events are handled as they
// arrive; a handler that waits lets the others run, and copies lists from the state current
// when it resumes.
class ContentBloc : public QObject {
    Q_OBJECT
    Q_PROPERTY(int status READ statusValue NOTIFY stateChanged)
public:
    explicit ContentBloc(QObject* parent = nullptr);

    const ContentState& state() const { return m_state; }
    int statusValue() const { return int(m_state.status); }
    void add(ContentEvent event);
    int running() const { return m_running; }
    // Publishes a whole state at once; tests seed a catalogue without a panel this way.
    void seed(ContentState state) { emitState(std::move(state)); }

    void loadContents(const ActiveSource& source) { add(LoadContents{source}); }
    void searchTitle(const QString& text) { add(SearchContentTitle{text}); }
    void clearSearch(bool resetSelection) { add(ClearContentSearch{resetSelection}); }
    void liked(ContentsType kind, const QString& id, bool value) { add(LikedContent{kind, id, value}); }
    void watched(ContentsType kind, const QString& id) { add(WatchedContent{kind, id}); }
    void addToContinueMovies(const QString& id, double progress) { add(AddToContinueMovies{id, progress}); }
    void removeFromContinueMovies(const QString& id) { add(RemoveFromContinueMovies{id}); }
    void clearLocalContent(ContentsType kind) { add(ClearLocalContent{kind}); }
    void selectChannel(bool isCategory, int index) { add(SelectChannel{isCategory, index}); }
    void updatePrograms(const QList<ProgramPtr>& programs) { add(UpdatePrograms{programs}); }
    void selectProgram(int index) { add(SelectProgram{index}); }
    void clear() { add(ClearContents{}); }

signals:
    void stateChanged();

private:
    QCoro::Task<> handle(ContentEvent event);
    QCoro::Task<> onLoad(LoadContents e);
    QCoro::Task<> onSearch(QString text, std::optional<bool> clearFlag);
    QCoro::Task<> onLike(LikedContent e);
    QCoro::Task<> onWatch(WatchedContent e);
    QCoro::Task<> onContinue(QString id, std::optional<double> progress);
    void onClearLocal(ClearLocalContent e);
    enum class Mark { Liked, Watched };
    // Sets the mark on the record in copies of the three lists and publishes them with `done`.
    void mirrorMark(ContentsType kind, const QString& id, Mark mark, bool value, ContentProcessStatus done);
    void emitState(ContentState next);

    ContentState m_state;
    int m_running = 0;
};

}  // namespace orvane
