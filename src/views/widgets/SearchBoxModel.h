#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

namespace orvane {

class ContentBloc;
class EpisodsBloc;

// The search box's rules: what it shows at first and where each edit goes.
class SearchBoxModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A ContentsType value; episodes search the open series, everything else the catalogue.
    Q_PROPERTY(int kind MEMBER m_kind NOTIFY changed)
    // With a callback the screen gets every edit (edited signal) and the initial text applies.
    Q_PROPERTY(bool hasCallback MEMBER m_hasCallback NOTIFY changed)
    Q_PROPERTY(QString initialText MEMBER m_initialText NOTIFY changed)

public:
    explicit SearchBoxModel(QObject* parent = nullptr);
    void setBlocs(ContentBloc* content, EpisodsBloc* episods);

    // The text the box opens with: the filter in force, or the screen's own.
    Q_INVOKABLE QString startText() const;
    // Every edit, and the clear cross with an empty text.
    Q_INVOKABLE void search(const QString& text);

signals:
    void changed();
    void edited(const QString& text);

private:
    QPointer<ContentBloc> m_content;
    QPointer<EpisodsBloc> m_episods;
    int m_kind = 0;
    bool m_hasCallback = false;
    QString m_initialText;
};

}  // namespace orvane
