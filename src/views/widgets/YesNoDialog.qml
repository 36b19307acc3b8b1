import QtQuick
import Orvane.Widgets

// The confirmation box: title, message, Yes and No. Left/Right pick a button, Enter presses it.
Rectangle {
    id: root
    property int dialogId: 0
    property string title: ""
    property string message: ""
    property int highlighted: 0  // 0 Yes, 1 No
    readonly property var dialogs: AppRoot.util.dialogs
    width: 600
    radius: 8
    color: Theme.dialogBg
    border.width: 1
    border.color: Theme.faintWhite

    function handleKeyboard(key) {
        if (key === AppKey.Left) highlighted = 0
        else if (key === AppKey.Right) highlighted = 1
        else if (key === AppKey.Enter) press(highlighted)
        else if (key === AppKey.Escape) dialogs.dismiss(dialogId)
    }
    function press(which) {
        if (which === 0) dialogs.yes(dialogId)
        else dialogs.no(dialogId)
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 40
        Text {
            objectName: "yesNoTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.title
            color: "white"
            font: AppFonts.style(22, 800, 1)
            wrapMode: Text.Wrap
        }
        Item { width: 1; height: 20 }
        Text {
            objectName: "yesNoMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.message
            color: "white"
            font: AppFonts.style(16, 800, 0.8)
            wrapMode: Text.Wrap
        }
        Item { width: 1; height: 40 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 100 - 10
            NormalBtn {
                objectName: "yesButton"
                label: qsTrId("yes")
                btnWidth: 150
                btnHeight: 40
                highlighted: root.highlighted === 0
                onTapped: root.press(0)
            }
            NormalBtn {
                objectName: "noButton"
                label: qsTrId("no")
                btnWidth: 150
                btnHeight: 40
                highlighted: root.highlighted === 1
                onTapped: root.press(1)
            }
        }
    }
}
