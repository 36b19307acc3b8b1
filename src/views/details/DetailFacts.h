#pragma once

#include "models/ActiveSource.h"
#include "models/ContentModel.h"
#include "models/DetailInfo.h"
#include "shared/utils/ContentsType.h"

#include <QObject>
#include <QPointer>

namespace orvane {

class ContentBloc;

// What the movie and the series pages both show and do: the title, poster and facts from the
// panel, the favourite mark and the trailer.
class DetailFacts : public QObject {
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
    Q_PROPERTY(int focusedButton READ focusedButton NOTIFY buttonChanged)

public:
    // The buttons under the facts, left to right; the trailer's shows only with a trailer id.
    enum Button { PlayButton, TrailerButton, FavoriteButton };
    Q_ENUM(Button)

    DetailFacts(ContentBloc* content, ContentsType kind, ContentPtr record, QObject* parent = nullptr);

    Q_INVOKABLE void onLike();
    Q_INVOKABLE void openYoutubeTrailer();
    // The play button: the player or the season list, each page's own.
    Q_INVOKABLE virtual void goToNext() = 0;
    // The pointer over a button gives it the highlight.
    Q_INVOKABLE void focusButton(int button);
    // The highlighted button; Enter presses it.
    int focusedButton() const { return m_button; }

    ContentsType kind() const { return m_kind; }
    ContentPtr record() const { return m_record; }
    QString contentId() const { return m_record->id(); }
    QString title() const { return m_record->title(); }
    QString poster() const { return m_record->icon(); }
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

    // The trailer's watch page.
    static QString trailerAddress(const QString& videoId);

signals:
    void changed();
    void buttonChanged();

protected:
    // The source of the catalogue the record is from.
    ActiveSource source() const;
    // Left (-1) or Right (+1) among the buttons shown; false at either end.
    bool moveButton(int step);
    void pressButton();

    QPointer<ContentBloc> m_content;
    ContentsType m_kind;
    ContentPtr m_record;
    DetailInfo m_info;
    bool m_liked = false;
    bool m_loading = true;
    int m_button = PlayButton;
};

}  // namespace orvane
