#pragma once

#include "player/MediaEngine.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace orvane {

// What plays now, for the desktop's media controls: the player pages feed it and the controls
// reach the page through it. The page that entered last is the one shown; when it leaves, the one
// under it (the live preview under its full screen) comes back.
class NowPlaying : public QObject {
    Q_OBJECT

public:
    struct Item {
        QString id;      // the kind and the record's id; another id is another track
        QString title;   // the film, the episode, the programme on air or the channel
        QString group;   // the channel or the series; empty for a film
        QString artUrl;  // the logo, poster or episode picture; may be empty
        bool live = false;
        bool hasLength = false;  // films and episodes
        bool canPrevious = false;
        bool canNext = false;
        bool operator==(const Item&) const = default;
    };
    // The page's own operations, so its overlay stays in step with what the controls did.
    struct Controls {
        std::function<void()> playOrPause;
        std::function<void(bool next)> skip;
        std::function<void(double seconds)> seek;
        std::function<void(double rate)> rate;
    };

    using QObject::QObject;

    // A page starts playing (or plays again); it stays until leave() or its destruction.
    void enter(QObject* page, MediaEngine* engine, const Item& item, Controls controls);
    // The page now plays another item; ignored from a page that did not enter.
    void update(QObject* page, const Item& item);
    void leave(QObject* page);

    bool active() const { return current() != nullptr; }
    Item item() const;
    MediaEngine* engine() const;
    bool paused() const;
    bool playing() const;
    double position() const;  // seconds
    double duration() const;  // seconds; 0 when unknown or live
    bool canSeek() const;

    // The controls. Each does nothing when no page plays or the item does not allow it.
    void play();
    void pause();
    void playOrPause();
    void skip(bool next);
    // Absolute, in seconds; clamped to the item's length.
    void seek(double seconds);
    // A speed the page offers (1 is normal).
    void setRate(double rate);

signals:
    void itemChanged();
    // Playing, paused or stopped may have changed.
    void statusChanged();
    void volumeChanged();
    void rateChanged();
    // A seek finished at this position (seconds).
    void seeked(double seconds);

private:
    struct Entry {
        QPointer<QObject> page;
        QPointer<MediaEngine> engine;
        Item item;
        Controls controls;
    };
    const Entry* current() const;
    Entry* current();
    void follow();

    QList<Entry> m_entries;
    QList<QMetaObject::Connection> m_connections;
    QPointer<MediaEngine> m_followed;
    const QObject* m_shown = nullptr;  // only compared: it may be gone
};

}  // namespace orvane
