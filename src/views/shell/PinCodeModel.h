#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

namespace orvane {

class DialogStack;

// The PIN prompt: the PIN is read once when the prompt opens; a wrong entry empties the box and
// shows the error until the prompt closes. Attempts are not limited.
class PinCodeModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool wrong READ wrong NOTIFY wrongChanged)
    // The prompt's own entry in the dialog stack: a correct PIN answers it.
    Q_PROPERTY(orvane::DialogStack* dialogs MEMBER m_dialogs)
    Q_PROPERTY(int dialogId MEMBER m_dialogId)
public:
    explicit PinCodeModel(QObject* parent = nullptr);

    bool wrong() const { return m_wrong; }
    // True when the entry is the PIN.
    Q_INVOKABLE bool checkPin(const QString& entry);
    // The entry the user confirmed: a correct PIN closes the prompt and runs its action; false
    // for a wrong one (the box is emptied for another try).
    Q_INVOKABLE bool submit(const QString& entry);

signals:
    void wrongChanged();

private:
    QString m_pin;
    bool m_wrong = false;
    QPointer<DialogStack> m_dialogs;
    int m_dialogId = 0;
};

}  // namespace orvane
