#pragma once

#include "PlayerControlModel.h"
#include "models/ActiveSource.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

namespace orvane {

// A live channel, or an archived programme of one, on an engine the host hands over (preview and
// full screen share the live screen's) or on its own (catch-up). It only picks the address and
// opens it; the host decides what plays and what back and channel up or down do.
class ChannelPlayerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the live and catch-up screens")
    Q_PROPERTY(orvane::PlayerControlModel* control READ control CONSTANT)
    Q_PROPERTY(QObject* engine READ engineObject CONSTANT)
    Q_PROPERTY(bool showVideo READ showVideo NOTIFY changed)
    Q_PROPERTY(bool preview READ preview NOTIFY changed)
    Q_PROPERTY(double subtitleSize READ subtitleSize NOTIFY changed)
    Q_PROPERTY(bool locked READ locked NOTIFY changed)

public:
    struct Args {
        MediaEngine* engine = nullptr;              // none: the player makes its own with the default buffers
        ContentsType kind = ContentsType::channel;  // channel or program
        bool playAllowed = true;
        ChannelPtr channel;
        ActiveSource source;  // the catalogue's source: the address and the user agent come from it
        bool endOnBack = false;
        bool preview = false;
        bool showVideo = true;
        bool hasRefresh = true;
        bool locked = false;  // waits for the parental PIN: nothing is opened, what played stops
    };

    // makeEngine builds the player's own engine when none is given.
    ChannelPlayerModel(Args args, std::function<MediaEngine*(QObject* parent)> makeEngine,
                       QObject* parent = nullptr);
    ~ChannelPlayerModel() override;

    PlayerControlModel* control() { return &m_control; }
    MediaEngine* engine() const { return m_engine; }
    QObject* engineObject() const { return m_engine; }
    bool showVideo() const { return m_args.showVideo; }
    bool preview() const { return m_args.preview; }
    bool locked() const { return m_args.locked; }
    double subtitleSize() const { return m_style.size; }
    SubtitleStyle subtitleStyle() const { return m_style; }
    ChannelPtr channel() const { return m_args.channel; }
    void setBlocs(ContentBloc* content);

    // The source of the next opens (the host's catalogue may have been reloaded from another).
    void setSource(ActiveSource source) { m_args.source = std::move(source); }
    const ActiveSource& source() const { return m_args.source; }
    // A rebuild: the host's arguments now (channel, play allowed, show video, locked).
    void rebuild(ChannelPtr channel, bool playAllowed, bool showVideo, bool locked = false);
    Q_INVOKABLE void build();
    // The address this player plays now; nothing when a programme has no usable times.
    std::optional<QString> address() const;
    // Catch-up: previous or next programme of the guide.
    void onProgramSkip(bool next);

signals:
    void changed();
    void backRequested();
    void skipRequested(bool next);
    void refreshRequested();
    void pictureModeSwitched(bool on);

private:
    void init();
    void onBack();
    void endEngine();

    Args m_args;
    QPointer<MediaEngine> m_engine;
    bool m_ownsEngine = false;
    QPointer<ContentBloc> m_content;
    PlayerControlModel m_control;
    SubtitleStyle m_style;
    bool m_mayReportBack = true;  // a second back from the same page does not reach the host
    int m_pendingProgram = -1;
    QMetaObject::Connection m_programWait;
};

}  // namespace orvane
