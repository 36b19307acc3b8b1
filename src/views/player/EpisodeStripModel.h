#pragma once

#include "models/EpisodModel.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>

namespace orvane {

class PlayerScreenModel;

// The episode strip over the player: the season's episodes, the highlight and its keys.
class EpisodeStripModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList episodes READ episodes NOTIFY episodesChanged)
    Q_PROPERTY(int highlighted READ highlighted NOTIFY highlightedChanged)
    Q_PROPERTY(QObject* screen READ screen WRITE setScreen NOTIFY episodesChanged)

public:
    explicit EpisodeStripModel(QObject* parent = nullptr);

    QVariantList episodes() const;
    int highlighted() const { return m_highlighted; }
    QObject* screen() const;
    void setScreen(QObject* screen);
    void setEpisodes(QList<EpisodPtr> episodes, int selected);

    // After the first layout: highlight the playing episode.
    Q_INVOKABLE void laidOut();
    // The strip's list took the keys: bring the highlighted episode into view.
    Q_INVOKABLE void focusGained();
    Q_INVOKABLE bool handleKeyboard(int key);
    Q_INVOKABLE void highlight(int index);
    Q_INVOKABLE void tapped(int index);
    Q_INVOKABLE void leave() { emit picked(-1); }

signals:
    void episodesChanged();
    void highlightedChanged();
    // The strip should bring this index to its start (300 ms).
    void scrollTo(int index);
    // An episode was picked, or -1 when the strip was left.
    void picked(int index);

private:
    PlayerScreenModel* m_screen = nullptr;
    QList<EpisodPtr> m_episodes;
    int m_selected = -1;
    int m_highlighted = -1;
};

}  // namespace orvane
