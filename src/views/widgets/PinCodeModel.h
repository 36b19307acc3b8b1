#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace orvane {

// The PIN prompt: the PIN is read once when the prompt opens; a wrong entry empties the box and
// shows the error until the prompt closes. Attempts are not limited.
class PinCodeModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool wrong READ wrong NOTIFY wrongChanged)
public:
    explicit PinCodeModel(QObject* parent = nullptr);

    bool wrong() const { return m_wrong; }
    // True when the entry is the PIN; the caller closes the prompt and runs the action.
    Q_INVOKABLE bool checkPin(const QString& entry);

signals:
    void wrongChanged();

private:
    QString m_pin;
    bool m_wrong = false;
};

}  // namespace orvane
