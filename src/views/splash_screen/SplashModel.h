#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace orvane {

// The splash screen: shows the machine's identity once both halves are known and starts the
// device identity and backend session steps without waiting for them.
class SplashModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString macAddress READ macAddress NOTIFY identityChanged)
    Q_PROPERTY(QString deviceKey READ deviceKey NOTIFY identityChanged)
    Q_PROPERTY(bool showIdentity READ showIdentity NOTIFY identityChanged)
public:
    explicit SplashModel(QObject* parent = nullptr);

    QString macAddress() const;
    QString deviceKey() const;
    bool showIdentity() const { return !macAddress().isEmpty() && !deviceKey().isEmpty(); }

    // Runs once, when the screen is created.
    Q_INVOKABLE void start();

signals:
    void identityChanged();

private:
    bool m_started = false;
};

}  // namespace orvane
