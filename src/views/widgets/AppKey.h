#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

class QKeyEvent;

namespace orvane {

namespace AppKeys {
Q_NAMESPACE
QML_NAMED_ELEMENT(AppKey)
// The keys the interface acts on, valued by their USB HID usage.
enum AppKey {
    None = 0,
    Escape = 0x70029,
    Enter = 0x70028,
    Space = 0x7002C,
    Tab = 0x7002B,
    Right = 0x7004F,
    Left = 0x70050,
    Down = 0x70051,
    Up = 0x70052,
    Guide = 0x7000A,  // the remote's guide key, or G
    Menu = 0x70076,   // the remote's menu or info key
};
Q_ENUM_NS(AppKey)

// None for keys the interface does not use. Apart from G (a stand-in for the remote's guide key
// on a keyboard), these keys carry no character, so the key code names the same physical key on
// every layout.
AppKey fromEvent(const QKeyEvent& event);
AppKey fromQtKey(int qtKey);
}  // namespace AppKeys
using AppKeys::AppKey;

}  // namespace orvane
