import QtQuick
import Orvane.Widgets
import Orvane.Settings

// The body of the PIN change dialog: current, new and confirmation boxes, then OK and CANCEL.
Item {
    id: root
    objectName: "settingLock"
    property int dialogId: -1
    property var options: ({})
    readonly property var model: lock
    readonly property var boxes: [current, fresh, confirm]

    SettingLockModel {
        id: lock
        onRowChanged: root.focusRow()
        onOkPressed: root.submit()
        onCancelPressed: AppRoot.shell.dialogs.dismiss(root.dialogId)
        onFinished: {
            for (const box of root.boxes) box.text = ""
            AppRoot.shell.dialogs.close(root.dialogId)
        }
    }
    function submit() { lock.changeLockCode(current.text, fresh.text, confirm.text) }
    function focusRow() {
        if (lock.row < 3) root.boxes[lock.row].input.forceActiveFocus()
        else keys.forceActiveFocus()
    }
    function handleKeyboard(key) {
        if (key === AppKey.Escape) {
            if (!lock.busy) AppRoot.shell.dialogs.dismiss(root.dialogId)
            return
        }
        lock.handleKeyboard(key)
    }
    Component.onCompleted: Qt.callLater(root.focusRow)

    // Holds the keys while a button is highlighted, so typing reaches no box.
    Item { id: keys; objectName: "lockKeys" }

    component Labelled: Column {
        id: labelled
        property alias label: caption.text
        property alias text: box.text
        property alias input: box.input
        property alias valid: box.valid
        signal gotFocus()
        width: parent.width
        spacing: 6
        Text {
            id: caption
            color: "white"
            font: AppFonts.mediumTitle
        }
        LockInputWidget {
            id: box
            width: parent.width
            // Digits only: letters and spaces never reach the PIN.
            input.validator: RegularExpressionValidator { regularExpression: /[0-9]{0,4}/ }
        }
        Connections {
            target: box.input
            function onActiveFocusChanged() { if (box.input.activeFocus) labelled.gotFocus() }
        }
    }

    Column {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 14
        Labelled {
            id: current
            onGotFocus: lock.setRow(0)
            objectName: "currentPin"
            label: qsTrId("password")
            valid: lock.currentValid
        }
        Labelled {
            id: fresh
            onGotFocus: lock.setRow(1)
            objectName: "newPin"
            label: qsTrId("net_pass")
            valid: lock.newValid
        }
        Labelled {
            id: confirm
            onGotFocus: lock.setRow(2)
            objectName: "confirmPin"
            label: qsTrId("confirm_password")
            valid: lock.confirmValid
        }
    }
    DialogButtons {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        highlighted: lock.row === 3 ? 0 : lock.row === 4 ? 1 : -1
        onOk: root.submit()
        onCancel: AppRoot.shell.dialogs.dismiss(root.dialogId)
    }
}
