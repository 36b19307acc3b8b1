#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <functional>

namespace orvane {

// One player per data folder. The player that holds the folder's stores listens on a local
// socket named after the folder; a later start asks it to raise its window and ends, instead of
// failing on the store's lock. No session bus is needed.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(QObject* parent = nullptr);

    void setDataFolder(const QString& folder);
    // Asks the player running on the folder to raise its window; true once it has answered.
    bool askToRaise(int timeoutMs = 2000);
    bool handedOver() const { return m_handedOver; }
    // Takes the folder's socket; only while holding the folder's stores.
    bool listen();
    // What a request does; until set, requests are answered without it (the window is coming).
    void setRaise(std::function<void()> raise) { m_raise = std::move(raise); }

    // The questions and the answer on the socket.
    static constexpr char kRaise[] = "raise\n";
    static constexpr char kRaised[] = "raised\n";

private:
    QString m_path;
    bool m_handedOver = false;
    QLocalServer m_server;
    std::function<void()> m_raise;
};

}  // namespace orvane
