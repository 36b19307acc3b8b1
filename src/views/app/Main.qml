import QtQuick
import QtQuick.Window
import Orvane.Widgets
import Orvane.Splash
import Orvane.Home

// The root window: the screen on show, then the dialogs and toasts over it. A close request
// goes to the screen's own handler; the splash and home screens ask before exiting.
Window {
    id: root
    title: AppRoot.title
    flags: Qt.Window | Qt.FramelessWindowHint
    visible: false
    color: Theme.windowBg

    // Every language, Arabic and Hebrew too, is laid out left to right; right-to-left texts
    // still run right to left inside their own text items.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    onClosing: function(close) {
        close.accepted = false
        if (screen.item && screen.item.handleCloseRequest)
            screen.item.handleCloseRequest()
        else
            AppRoot.confirmExit()
    }

    Loader {
        id: screen
        objectName: "screenLoader"
        anchors.fill: parent
        sourceComponent: AppRoot.screen === "splash" ? splash : AppRoot.screen === "home" ? home : null
    }
    Component {
        id: splash
        SplashScreen {}
    }
    Component {
        id: home
        HomeScreen {}
    }

    // While a page is up, the pointer reaches nothing below it: a hover there would hand the keys
    // to the screen underneath.
    MouseArea {
        anchors.fill: parent
        z: 4
        visible: pages.children.length > 0
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: function(wheel) { wheel.accepted = true }
    }

    // Pages pushed over the screen; the top one has the keys.
    Item {
        id: pages
        objectName: "pageStack"
        anchors.fill: parent
        z: 5
        property var returnFocus: []
        property bool failed: false
        Connections {
            target: AppRoot
            function onPagePushed(url, args) {
                // Focus goes back where it was when the page closes; for a page opened by a
                // dialog's answer (the PIN's), where it was before that dialog.
                pages.returnFocus.push(dialogLayer.restingFocus(root.activeFocusItem))
                const component = Qt.createComponent(url)
                if (component.status !== Component.Ready) {
                    console.warn(component.errorString())
                    pages.failed = true
                    AppRoot.popPage()
                    return
                }
                const page = component.createObject(pages, { args: args })
                page.anchors.fill = pages
                page.forceActiveFocus()
            }
            function onPagePopped() {
                const back = pages.returnFocus.pop() || null
                // A page that never came up has nothing to take down.
                const top = pages.failed ? null : pages.children[pages.children.length - 1]
                pages.failed = false
                if (top) top.destroy()
                const below = pages.children.length > 1 ? pages.children[pages.children.length - 2] : screen.item
                if (back && back.visible && back !== root.contentItem) back.forceActiveFocus()
                else if (below) below.forceActiveFocus()
            }
        }
    }

    DialogLayer {
        id: dialogLayer
        z: 10
        fallbackFocus: function() {
            return pages.children.length > 0 ? pages.children[pages.children.length - 1] : screen.item
        }
    }
    ToastLayer { z: 20 }
}
