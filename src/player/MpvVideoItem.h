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

public:
    explicit MpvVideoItem(QQuickItem* parent = nullptr);
    ~MpvVideoItem() override;

    MpvEngine* engine() const { return m_engine; }
    void setEngine(MpvEngine* engine);

    Renderer* createRenderer() const override;

    // Read by the renderer during synchronisation, while the interface thread waits.
    std::shared_ptr<mpv_handle> handle() const { return m_engine ? m_engine->handle() : nullptr; }
    std::shared_ptr<MpvUpdateRelay> relay() const { return m_relay; }

signals:
    void engineChanged();

private:
    QPointer<MpvEngine> m_engine;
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
};

}  // namespace orvane
