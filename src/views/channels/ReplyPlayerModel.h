#pragma once

#include "views/player/ChannelPlayerModel.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include <functional>
#include <memory>

namespace orvane {

// The catch-up player page: an archived programme of a channel on the page's own engine, which
// ends when the page goes back.
class ReplyPlayerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::ChannelPlayerModel* player READ player NOTIFY playerChanged)

public:
    explicit ReplyPlayerModel(QObject* parent = nullptr);
    ~ReplyPlayerModel() override;

    ChannelPlayerModel* player() const { return m_player.get(); }
    Q_INVOKABLE void start(const QString& channelId);

    // Opens the catch-up player page on the catalogue's selected programme of the channel; with a
    // context, onClosed runs once the page (and any above it) has closed.
    static void push(const QString& channelId, QObject* context = nullptr,
                     std::function<void()> onClosed = {});

signals:
    void playerChanged();
    void closeRequested();

private:
    std::unique_ptr<ChannelPlayerModel> m_player;
};

}  // namespace orvane
