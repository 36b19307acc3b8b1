#pragma once

#include "DetailFacts.h"
#include "models/CastModel.h"
#include "models/ContentModel.h"
#include "shared/utils/ContentsType.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>

namespace orvane {

class ContentBloc;
class EpisodsBloc;

// The movie page without its looks: the facts from the panel, the cast from TMDB, the play,
// trailer and favourite buttons, and the keys that walk the cast row. It also takes a series, whose
// play button opens the season list.
class ContentDetailViewModel : public DetailFacts {
    Q_OBJECT
    Q_PROPERTY(bool isMovie READ isMovie CONSTANT)
    Q_PROPERTY(QVariantList cast READ castRows NOTIFY castChanged)
    Q_PROPERTY(int castIndex READ castIndex NOTIFY focusChanged)
    Q_PROPERTY(bool castRowActive READ castRowActive NOTIFY focusChanged)
    Q_PROPERTY(bool keysEnabled READ keysEnabled NOTIFY keysEnabledChanged)

public:
    ContentDetailViewModel(ContentBloc* content, EpisodsBloc* episods, ContentsType kind, ContentPtr record,
                           QObject* parent = nullptr);
    ~ContentDetailViewModel() override;

    // Asks the panel for the facts and TMDB for the cast; the page calls it once, when it opens.
    QCoro::Task<> loadDetails();

    Q_INVOKABLE void handleKeyboard(int key);
    Q_INVOKABLE void selectCast(int index, bool willScroll);
    Q_INVOKABLE void onClickCast(int index);
    Q_INVOKABLE void goToNext() override;
    Q_INVOKABLE void goBack();
    // The page pushed by this one closed: the keys are ours again.
    Q_INVOKABLE void pageClosed();

    bool isMovie() const { return m_kind == ContentsType::movie; }
    const QList<CastPtr>& castList() const { return m_cast; }
    QVariantList castRows() const;
    int castIndex() const { return m_castIndex; }
    bool castRowActive() const { return m_castRow; }
    bool keysEnabled() const { return m_keysEnabled; }

signals:
    void castChanged();
    void focusChanged();
    void keysEnabledChanged();
    // Scroll the cast row to this card (key moves only).
    void scrollCastTo(int index);
    // 50 ms after a move: give the card input focus; -1: back to the page.
    void focusCast(int index);
    // Open the player page on the movie, or the season list of the series.
    void playRequested(const QString& movieId);
    void seasonsRequested(const QString& seriesId);
    void castRequested(const QVariantMap& person);
    void closeRequested();

private:
    void setKeysEnabled(bool on);

    QPointer<EpisodsBloc> m_episods;
    QList<CastPtr> m_cast;
    int m_castIndex = -1;
    bool m_castRow = false;
    bool m_keysEnabled = true;
    quint64 m_focusStep = 0;
};

}  // namespace orvane
