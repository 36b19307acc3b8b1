#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>

namespace orvane {

// A screen's or dialog's root focus node. It passes each key press (not repeats, not releases)
// to the handler's handleKeyboard(key) and never consumes the event, so the enclosing screens
// see the same press.
class KeyListener : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* handler READ handler WRITE setHandler NOTIFY handlerChanged)
    Q_PROPERTY(bool autoFocus MEMBER m_autoFocus NOTIFY autoFocusChanged)
public:
    explicit KeyListener(QQuickItem* parent = nullptr);

    QObject* handler() const { return m_handler; }
    void setHandler(QObject* handler);

signals:
    void handlerChanged();
    void autoFocusChanged();
    // For screens without a view-model: the AppKey value.
    void keyPressed(int key);

protected:
    void componentComplete() override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QPointer<QObject> m_handler;
    bool m_autoFocus = true;
};

}  // namespace orvane
