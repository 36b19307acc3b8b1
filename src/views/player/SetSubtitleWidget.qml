import QtQuick
import Orvane.Widgets

// The body of the track dialog: one row per track, then OK and CANCEL.
Item {
    id: root
    objectName: "trackChooser"
    property int dialogId: -1
    property var options: ({})
    readonly property var rows: options.rows || []

    OptionDialogModel {
        id: choice
        labels: root.rows.map(r => r.label)
        onAccepted: function(checked) { AppRoot.shell.dialogs.choose(root.dialogId, checked.length > 0 ? checked[0] : -1) }
        onRejected: AppRoot.shell.dialogs.dismiss(root.dialogId)
    }
    onOptionsChanged: {
        const s = options.selected !== undefined ? options.selected : -1
        choice.checked = s >= 0 ? [s] : []
        if (s >= 0) choice.hover(s)
        if (s > 7) Qt.callLater(function() { scroll.to = Math.min(list.contentHeight - list.height, (s - 3) * 50); scroll.restart() })
    }
    // Enter picks the highlighted row and confirms; Escape leaves the selection as it is.
    function handleKeyboard(key) {
        choice.handleKeyboard(key)
        if (key === AppKey.Enter) choice.accept()
    }

    ListView {
        id: list
        objectName: "trackList"
        anchors.top: parent.top
        anchors.bottom: buttons.top
        anchors.bottomMargin: 10
        width: parent.width
        clip: true
        model: choice
        delegate: CheckItem {
            required property int index
            required property var model
            width: list.width
            height: 50
            label: model.label
            checked: model.checked
            focused: model.focused
            onTapped: choice.toggle(index)
        }
        NumberAnimation on contentY { id: scroll; running: false; duration: 300 }
    }
    Row {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20
        NormalBtn {
            objectName: "trackOk"
            label: qsTrId("ok").toUpperCase()
            onTapped: choice.accept()
        }
        NormalBtn {
            objectName: "trackCancel"
            label: qsTrId("cancel").toUpperCase()
            onTapped: choice.reject()
        }
    }
}
