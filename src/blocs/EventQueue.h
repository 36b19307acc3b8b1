#pragma once

#include <QCoro/QCoroTask>

#include <deque>
#include <functional>
#include <memory>

namespace orvane {

// Runs a state machine's event handlers strictly one after another, in arrival order. A handler
// that waits (a timer, a selection) holds the queue until it finishes.
class EventQueue {
public:
    using Handler = std::function<QCoro::Task<>()>;

    EventQueue() : m_alive(std::make_shared<bool>(true)) {}
    ~EventQueue() { *m_alive = false; }
    EventQueue(const EventQueue&) = delete;
    EventQueue& operator=(const EventQueue&) = delete;

    void add(Handler handler) {
        m_pending.push_back(std::move(handler));
        if (!m_running) drain();
    }

    bool idle() const { return !m_running && m_pending.empty(); }

private:
    QCoro::Task<> drainTask() {
        auto alive = m_alive;
        m_running = true;
        while (*alive && !m_pending.empty()) {
            Handler next = std::move(m_pending.front());
            m_pending.pop_front();
            co_await next();
        }
        if (*alive) m_running = false;
    }
    void drain() { drainTask(); }

    std::deque<Handler> m_pending;
    bool m_running = false;
    std::shared_ptr<bool> m_alive;
};

}  // namespace orvane
