#include "MpvVideoItem.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QQuickOpenGLUtils>

#include <mpv/client.h>
#include <mpv/render_gl.h>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

void* procAddress(void*, const char* name) {
    QOpenGLContext* ctx = QOpenGLContext::currentContext();
    return ctx ? reinterpret_cast<void*>(ctx->getProcAddress(name)) : nullptr;
}

// Lives on the render thread: creates the render context there on first use and frees it there,
// before its reference to the core goes.
class MpvRenderer : public QQuickFramebufferObject::Renderer {
public:
    ~MpvRenderer() override {
        if (m_ctx) mpv_render_context_free(m_ctx);
        m_ctx = nullptr;
        m_mpv.reset();
    }

    void synchronize(QQuickFramebufferObject* item) override {
        auto* video = static_cast<MpvVideoItem*>(item);
        std::shared_ptr<mpv_handle> h = video->handle();
        if (h != m_mpv) {
            if (m_ctx) mpv_render_context_free(m_ctx);
            m_ctx = nullptr;
            m_mpv = std::move(h);
        }
        m_relay = video->relay();
        // Between two streams the size and tracks are unknown; the buffer stays as it was for the
        // next one.
        const QSize videoSize = video->videoSize();
        const bool subtitles = video->hasSubtitles();
        if (!video->settling() && !videoSize.isEmpty() &&
            (videoSize != m_videoSize || subtitles != m_subtitles)) {
            m_videoSize = videoSize;
            m_subtitles = subtitles;
            if (m_bufferSize.isValid() &&
                MpvVideoItem::frameSizeFor(m_itemSize, m_videoSize, m_subtitles) != m_bufferSize)
                invalidateFramebufferObject();
        }
    }

    QOpenGLFramebufferObject* createFramebufferObject(const QSize& size) override {
        m_itemSize = size;
        m_bufferSize = MpvVideoItem::frameSizeFor(size, m_videoSize, m_subtitles);
        if (m_relay) emit m_relay->frameSized(m_bufferSize);
        return new QOpenGLFramebufferObject(m_bufferSize);
    }

    void render() override {
        if (!m_mpv) return;
        if (!m_ctx && !createContext()) return;
        QOpenGLFramebufferObject* fbo = framebufferObject();
        mpv_opengl_fbo target{int(fbo->handle()), fbo->width(), fbo->height(), 0};
        int flip = 0;
        mpv_render_param params[] = {{MPV_RENDER_PARAM_OPENGL_FBO, &target},
                                     {MPV_RENDER_PARAM_FLIP_Y, &flip},
                                     {MPV_RENDER_PARAM_INVALID, nullptr}};
        mpv_render_context_render(m_ctx, params);
        QQuickOpenGLUtils::resetOpenGLState();
    }

private:
    bool createContext() {
        mpv_opengl_init_params gl{procAddress, nullptr};
        char api[] = MPV_RENDER_API_TYPE_OPENGL;
        mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, api},
                                     {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl},
                                     {MPV_RENDER_PARAM_INVALID, nullptr}};
        if (mpv_render_context_create(&m_ctx, m_mpv.get(), params) < 0) {
            m_ctx = nullptr;
            m_mpv.reset();  // no retry every frame
            return false;
        }
        // mpv's render thread calls this: only queue a repaint.
        mpv_render_context_set_update_callback(
            m_ctx, [](void* relay) { emit static_cast<MpvUpdateRelay*>(relay)->frameReady(); },
            m_relay.get());
        emit m_relay->contextCreated();
        return true;
    }

    std::shared_ptr<mpv_handle> m_mpv;
    std::shared_ptr<MpvUpdateRelay> m_relay;
    mpv_render_context* m_ctx = nullptr;
    QSize m_itemSize;
    QSize m_videoSize;
    QSize m_bufferSize;
    bool m_subtitles = false;
};

}  // namespace

MpvVideoItem::MpvVideoItem(QQuickItem* parent)
    : QQuickFramebufferObject(parent),
      m_relay(new MpvUpdateRelay, [](MpvUpdateRelay* r) { r->deleteLater(); }) {
    connect(m_relay.get(), &MpvUpdateRelay::frameReady, this, &QQuickItem::update, Qt::QueuedConnection);
    connect(
        m_relay.get(), &MpvUpdateRelay::contextCreated, this,
        [this] {
            if (m_engine) m_engine->renderAttached();
        },
        Qt::QueuedConnection);
    connect(
        m_relay.get(), &MpvUpdateRelay::frameSized, this,
        [this](QSize size) {
            if (size == m_frameSize) return;
            m_frameSize = size;
            emit frameSizeChanged();
        },
        Qt::QueuedConnection);
}

MpvVideoItem::~MpvVideoItem() = default;

QSize MpvVideoItem::frameSizeFor(QSize item, QSize video, bool subtitles) {
    if (subtitles || video.isEmpty() || item.isEmpty()) return item;
    const double scale =
        std::max(double(video.width()) / item.width(), double(video.height()) / item.height());
    if (scale >= 1) return item;
    return QSize(int(std::ceil(item.width() * scale)), int(std::ceil(item.height() * scale)));
}

void MpvVideoItem::setEngine(MpvEngine* engine) {
    if (engine == m_engine) return;
    for (const auto& c : m_engineConnections) disconnect(c);
    m_engineConnections.clear();
    m_engine = engine;
    if (engine) {
        // A new size or subtitles resize the buffer at the next frame. Between an open and its
        // first frame the buffer keeps its size, so a frame then would only draw the old picture
        // again, and while the scene draws mpv waits to show the new one.
        const auto resize = [this] {
            if (!settling()) update();
        };
        m_engineConnections << connect(engine, &MediaEngine::videoSizeChanged, this, resize)
                            << connect(engine, &MediaEngine::tracksChanged, this, resize)
                            << connect(engine, &MediaEngine::bufferingChanged, this, resize);
    }
    emit engineChanged();
    update();
}

QQuickFramebufferObject::Renderer* MpvVideoItem::createRenderer() const {
    return new MpvRenderer;
}

}  // namespace orvane
