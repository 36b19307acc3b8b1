#pragma once

#include "views/channels/ReplyViewModel.h"
#include "views/player/ChannelPlayerModel.h"

#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>

#include <memory>

namespace orvane {

// The catch-up page as QML makes it: start() with a channel id gives the single-channel form,
// without one the browse form. Player pages it asks for are pushed over the window.
class ReplyScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::ReplyViewModel* view READ view NOTIFY viewChanged)

public:
    explicit ReplyScreenModel(QObject* parent = nullptr);
    ~ReplyScreenModel() override;

    ReplyViewModel* view() const { return m_view.get(); }
    Q_INVOKABLE void start(const QString& channelId);

    // The catalogue's channel with this id, if any.
    static ChannelPtr findChannel(const QString& id);

signals:
    void viewChanged();
    void closeRequested();

private:
    std::unique_ptr<ReplyViewModel> m_view;
};

struct ReplyViewModelForeign {
    Q_GADGET
    QML_FOREIGN(orvane::ReplyViewModel)
    QML_ANONYMOUS
};

}  // namespace orvane
