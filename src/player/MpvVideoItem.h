#pragma once

#include "MpvEngine.h"

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickFramebufferObject>

#include <memory>

namespace orvane {

class MpvUpdateRelay;

// Draws the frames of an MpvEngine (created with Output::Render) through mpv's render API.
class MpvVideoItem : public QQuickFramebufferObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::MpvEngine* engine READ engine WRITE setEngine NOTIFY engineChanged)
    // The size mpv draws frames at before the view scales them onto the item.
    Q_PROPERTY(QSize frameSize READ frameSize NOTIFY frameSizeChanged)

public:
    explicit MpvVideoItem(QQuickItem* parent = nullptr);
    ~MpvVideoItem() override;

    MpvEngine* engine() const { return m_engine; }
    void setEngine(MpvEngine* engine);

    Renderer* createRenderer() const override;

    QSize frameSize() const { return m_frameSize; }
    // mpv draws into a buffer of the item's shape but no larger than the video needs, so a small
    // stream on a big screen costs a small pass; the view's bilinear scaling then matches mpv's
    // own. Subtitles are drawn by mpv too and keep the item's full resolution.
    static QSize frameSizeFor(QSize item, QSize video, bool subtitles);
    // Read by the renderer during synchronisation, while the interface thread waits.
    QSize videoSize() const { return m_engine ? m_engine->videoSize() : QSize(); }
    bool hasSubtitles() const { return m_engine && !m_engine->subtitleTracks().isEmpty(); }
    // From an open to its first frame.
    bool settling() const { return m_engine && m_engine->buffering(); }

    // Read by the renderer during synchronisation, while the interface thread waits.
    std::shared_ptr<mpv_handle> handle() const { return m_engine ? m_engine->handle() : nullptr; }
    std::shared_ptr<MpvUpdateRelay> relay() const { return m_relay; }

signals:
    void engineChanged();
    void frameSizeChanged();

private:
    QPointer<MpvEngine> m_engine;
    QSize m_frameSize;
    QList<QMetaObject::Connection> m_engineConnections;
    std::shared_ptr<MpvUpdateRelay> m_relay;
};

// Lets QML hold an engine handed over from C++.
struct MpvEngineForeign {
    Q_GADGET
    QML_FOREIGN(orvane::MpvEngine)
    QML_ANONYMOUS
};

// Carries mpv's "new frame" callback to the item as a queued signal; it outlives the item as long
// as the renderer needs it.
class MpvUpdateRelay : public QObject {
    Q_OBJECT
signals:
    void frameReady();
    void contextCreated();
    void frameSized(QSize size);
};

}  // namespace orvane
