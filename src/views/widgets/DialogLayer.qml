import QtQuick
import QtQuick.Window
import Orvane.Widgets
import Orvane.Shell

// Every open dialog, bottom to top, each over its barrier. The topmost takes the keys. However
// the last one closes (a button, Escape, a click outside, from code), the keys come back: to
// where the closing action put them, else to the item that had them before the first dialog
// opened, else to the screen on show.
Item {
    id: root
    anchors.fill: parent
    readonly property DialogStack dialogs: AppRoot.shell.dialogs
    // The screen's natural holder of the keys when the one from before is gone.
    property var fallbackFocus: function() { return null }
    property Item focusBefore: null

    Connections {
        target: root.dialogs
        // Before the dialog exists, so this is never the dialog's own key listener.
        function onRowsAboutToBeInserted() {
            const w = root.Window.window
            if (root.dialogs.count === 0 && !root.focusBefore && w)
                root.focusBefore = w.activeFocusItem
        }
        // After the closing action has run (Yes runs it after closing).
        function onCountChanged() {
            if (root.dialogs.count === 0)
                Qt.callLater(root.giveFocusBack)
            else
                Qt.callLater(root.focusTop)
        }
    }

    function usable(item) {
        return item !== null && item !== undefined && item.visible && item.enabled
            && item.Window.window === root.Window.window
    }
    function inside(item) {
        for (let it = item; it; it = it.parent)
            if (it === root)
                return true
        return false
    }
    // A dialog over another one closed: the one now on top takes the keys back.
    function focusTop() {
        const top = hosts.count > 0 ? hosts.itemAt(hosts.count - 1) : null
        const w = root.Window.window
        if (!top || !w)
            return
        const now = w.activeFocusItem
        for (let it = now; it; it = it.parent)
            if (it === top)
                return
        top.takeKeys()
    }
    // The item that holds the keys apart from the dialogs: the given one, unless it is a
    // dialog's own or the bare window, then the one from before the first dialog opened.
    function restingFocus(now) {
        const w = root.Window.window
        if (usable(now) && (!w || now !== w.contentItem) && !inside(now))
            return now
        return usable(root.focusBefore) ? root.focusBefore : null
    }
    function giveFocusBack() {
        if (root.dialogs.count > 0)
            return
        const w = root.Window.window
        const before = root.focusBefore
        root.focusBefore = null
        if (!w)
            return
        const now = w.activeFocusItem
        if (usable(now) && now !== w.contentItem && !inside(now))
            return
        if (usable(before) && before !== w.contentItem) {
            before.forceActiveFocus()
            return
        }
        const screen = root.fallbackFocus()
        if (screen)
            screen.forceActiveFocus()
    }

    Repeater {
        id: hosts
        model: root.dialogs
        delegate: Item {
            id: host
            required property int dialogId
            required property int kind
            required property string title
            required property string message
            required property real dialogHeight
            required property real dialogWidth
            required property color bgColor
            required property var content
            required property var options
            required property int highlighted
            anchors.fill: parent

            Component.onCompleted: keys.forceActiveFocus()
            function takeKeys() { keys.forceActiveFocus() }

            Rectangle {
                anchors.fill: parent
                // An alert may ask for its own barrier opacity (options.barrier, 0 to 1).
                color: host.kind === DialogStack.Alert && host.options.barrier !== undefined ? Qt.rgba(0, 0, 0, host.options.barrier)
                     : host.kind === DialogStack.Alert || host.kind === DialogStack.Pin ? Theme.barrier92
                     : host.kind === DialogStack.NoConnect ? "transparent" : Theme.barrier87
                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.AllButtons
                    onClicked: root.dialogs.dismiss(host.dialogId)
                    onWheel: function(wheel) { wheel.accepted = true }
                }
            }

            KeyListener {
                id: keys
                anchors.fill: parent
                handler: loader.item && loader.item.handleKeyboard ? loader.item
                       : loader.item && loader.item.body && loader.item.body.handleKeyboard ? loader.item.body : host
                Loader {
                    id: loader
                    anchors.centerIn: host.kind === DialogStack.NoConnect ? undefined : parent
                    anchors.fill: host.kind === DialogStack.NoConnect ? parent : undefined
                    sourceComponent: host.kind === DialogStack.YesNo ? yesNo
                                   : host.kind === DialogStack.Pin ? pin
                                   : host.kind === DialogStack.Progress ? progress
                                   : host.kind === DialogStack.NoConnect ? noConnect : alert
                    // Clicks inside the frame do not reach the barrier.
                    MouseArea { anchors.fill: parent; z: -1; acceptedButtons: Qt.AllButtons }
                }
            }
            // Keys of whatever does not handle them itself: the stack knows what each kind does.
            function handleKeyboard(key) {
                root.dialogs.handleKey(host.dialogId, key)
            }

            Component {
                id: yesNo
                YesNoDialog {
                    dialogId: host.dialogId
                    title: host.title
                    message: host.message
                    highlighted: host.highlighted
                    height: host.dialogHeight
                }
            }
            Component {
                id: pin
                AlertFrame {
                    width: host.dialogWidth
                    height: host.dialogHeight
                    title: qsTrId("parent_control").toUpperCase()
                    PinCodeWidget {
                        anchors.fill: parent
                        dialogId: host.dialogId
                    }
                }
            }
            Component {
                id: progress
                LoadingWidget {}
            }
            Component {
                id: noConnect
                NoConnectView { dialogId: host.dialogId; highlighted: host.highlighted }
            }
            Component {
                id: alert
                AlertFrame {
                    readonly property var body: bodyLoader.item
                    width: host.dialogWidth
                    height: host.dialogHeight
                    title: host.title
                    color: host.bgColor
                    contentPadding: host.options.contentPadding !== undefined ? host.options.contentPadding
                                    : ({ left: 15, top: 30, right: 15, bottom: 10 })
                    titleColor: host.options.titleColor !== undefined ? host.options.titleColor : "white"
                    titleFont: host.options.titleFont !== undefined ? host.options.titleFont : AppFonts.style(20, 500, 0.8)
                    Loader {
                        id: bodyLoader
                        anchors.fill: parent
                        sourceComponent: host.content instanceof Component ? host.content : null
                        source: host.content instanceof Component ? "" : host.content
                        onLoaded: {
                            if (item && item.hasOwnProperty("options")) item.options = host.options
                            if (item && item.hasOwnProperty("dialogId")) item.dialogId = host.dialogId
                        }
                    }
                }
            }
        }
    }
}
