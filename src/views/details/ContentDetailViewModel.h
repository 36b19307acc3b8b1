#pragma once

#include "DetailInfo.h"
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
class ContentDetailViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isMovie READ isMovie CONSTANT)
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
    Q_INVOKABLE void onLike();
    Q_INVOKABLE void openYoutubeTrailer();
    Q_INVOKABLE void goToNext();
    Q_INVOKABLE void goBack();
    // The page pushed by this one closed: the keys are ours again.
    Q_INVOKABLE void pageClosed();

    bool isMovie() const { return m_kind == ContentsType::movie; }
    ContentsType kind() const { return m_kind; }
    ContentPtr record() const { return m_record; }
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
    const QList<CastPtr>& castList() const { return m_cast; }
    QVariantList castRows() const;
    int castIndex() const { return m_castIndex; }
    bool castRowActive() const { return m_castRow; }
    bool keysEnabled() const { return m_keysEnabled; }

    // The trailer's watch page.
    static QString trailerAddress(const QString& videoId);

signals:
    void changed();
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

    QPointer<ContentBloc> m_content;
    QPointer<EpisodsBloc> m_episods;
    ContentsType m_kind;
    ContentPtr m_record;
    DetailInfo m_info;
    bool m_liked = false;
    bool m_loading = true;
    QList<CastPtr> m_cast;
    int m_castIndex = -1;
    bool m_castRow = false;
    bool m_keysEnabled = true;
    quint64 m_focusStep = 0;
};

}  // namespace orvane
