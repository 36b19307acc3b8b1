#pragma once

// Timing of the UI thread for the benchmarks that drive the real window: a clock, the longest
// stretch away from the event loop, the render thread's share, and key presses.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QList>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <mutex>

namespace orvane::bench {

inline double nowMs() {
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return double(clock.nsecsElapsed()) / 1e6;
}

// The longest stretch the UI thread spent away from its event loop: a 1 ms timer's largest gap.
class StallWatch : public QObject {
public:
    StallWatch() {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const double t = nowMs();
            m_longest = std::max(m_longest, t - m_last);
            m_last = t;
        });
    }
    void start() {
        m_longest = 0;
        m_last = nowMs();
        m_timer.start();
    }
    double stop() {
        m_timer.stop();
        return m_longest;
    }

private:
    QTimer m_timer;
    double m_last = 0;
    double m_longest = 0;
};

struct Stats {
    QList<double> values;
    double median() const {
        QList<double> v = values;
        std::sort(v.begin(), v.end());
        return v.isEmpty() ? 0 : v[v.size() / 2];
    }
    double max() const { return values.isEmpty() ? 0 : *std::max_element(values.begin(), values.end()); }
    QByteArray json() const {
        return "{\"median\":" + QByteArray::number(median(), 'f', 1) +
               ",\"max\":" + QByteArray::number(max(), 'f', 1) + "}";
    }
};

// From the scene graph's own timing log: the longest time the UI thread sat blocked until the render
// thread was free to take its frame. With software GL the render thread's buffer swap takes most of
// a frame, so that wait is the drawing's cost, not work of ours.
class FrameLog {
public:
    static void install() {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.scenegraph.time.renderloop.debug=true"));
        s_previous = qInstallMessageHandler(&FrameLog::handle);
    }
    static void arm() {
        std::lock_guard lock(s_mutex);
        s_blocked = 0;
    }
    static double blockedMs() {
        std::lock_guard lock(s_mutex);
        return s_blocked;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (context.category && qstrcmp(context.category, "qt.scenegraph.time.renderloop") == 0) {
            static const QRegularExpression frame(
                QStringLiteral("Frame prepared, .*blockedForSync=(\\d+) ms"));
            const auto m = frame.match(message);
            if (m.hasMatch()) {
                std::lock_guard lock(s_mutex);
                s_blocked = std::max(s_blocked, m.captured(1).toDouble());
            }
            return;
        }
        if (s_previous) s_previous(type, context, message);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline std::mutex s_mutex;
    static inline double s_blocked = 0;
};

inline void sendKey(QQuickWindow* window, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(window, &release);
}

}  // namespace orvane::bench
