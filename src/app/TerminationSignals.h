#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace orvane {

// Turns SIGTERM, SIGINT and SIGHUP into a call on the event loop's thread, so that a session's
// end or a service manager's stop ends the player the ordinary way (stores flushed, exit code 0)
// instead of killing it mid-write. Only the signal's arrival is noted in the handler itself.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(std::function<void(int signal)> onSignal, QObject* parent = nullptr);
    ~TerminationSignals() override;

private:
    void readSignal();

    std::function<void(int)> m_onSignal;
    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace orvane
