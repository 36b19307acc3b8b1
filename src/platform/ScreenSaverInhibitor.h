#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class QDBusMessage;

namespace orvane {

// Keeps the desktop from blanking the screen while any holder asks for it: an inhibit through
// the session bus's org.freedesktop.ScreenSaver, or the desktop portal's Inhibit where that
// service is absent. Every bus call is asynchronous; a desktop that offers neither (or no bus at
// all) is logged once and otherwise ignored.
class ScreenSaverInhibitor : public QObject {
    Q_OBJECT

public:
    // On the session bus named by DBUS_SESSION_BUS_ADDRESS; without that address, no bus is
    // guessed or started.
    explicit ScreenSaverInhibitor(QObject* parent = nullptr);
    // On a connection the caller opened under this name (QDBusConnection::connectToBus).
    explicit ScreenSaverInhibitor(const QString& connectionName, QObject* parent = nullptr);
    ~ScreenSaverInhibitor() override;

    // A holder that is destroyed lets go by itself.
    void hold(const QObject* holder, bool awake);
    // Lets every holder go at once (the application ends).
    void releaseAll();

    bool wanted() const { return !m_holders.isEmpty(); }
    // The desktop confirmed an inhibit that has not been released yet.
    bool held() const { return m_held; }

signals:
    void heldChanged(bool held);

private:
    enum Way { ScreenSaver, ScreenSaverShortPath, Portal, WayCount };

    void update();
    void request(int way);
    void answered(int way, const QDBusMessage& reply);
    void release();
    void giveUp(const QString& reason);

    QString m_connection;  // empty: no bus
    QSet<const QObject*> m_holders;
    int m_way = ScreenSaver;  // the way that holds the inhibit
    bool m_pending = false;   // an Inhibit call is on its way
    bool m_held = false;
    bool m_gaveUp = false;  // until nobody wants the screen awake any more
    bool m_logged = false;
    uint m_cookie = 0;
    QString m_request;  // the portal's request object
};

}  // namespace orvane
