#pragma once

#include <QObject>

class QQuickWindow;

namespace orvane {

// What holds for every key press in the window before any screen sees it: a held key acts once
// (its auto-repeats never reach a screen, so no list runs on), and a remote's Select key is Enter.
// Inside a text box the caret keys and the typing ones still repeat.
class KeyRules : public QObject {
    Q_OBJECT
public:
    explicit KeyRules(QObject* parent = nullptr) : QObject(parent) {}
    static void install(QQuickWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace orvane
