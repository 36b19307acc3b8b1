import QtQuick
import Orvane.Widgets
import Orvane.Shell

// The confirmation box: title, message, Yes and No. It shows the highlighted button and reports
// which one was pressed; the dialog stack handles the keys and what an answer does.
Rectangle {
    id: root
    property int dialogId: 0
    property string title: ""
    property string message: ""
    property int highlighted: DialogStack.Yes
    readonly property DialogStack dialogs: AppRoot.shell.dialogs
    width: 600
    radius: 8
    color: Theme.dialogBg
    border.width: 1
    border.color: Theme.faintWhite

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
                highlighted: root.highlighted === DialogStack.Yes
                onTapped: root.dialogs.yes(root.dialogId)
            }
            NormalBtn {
                objectName: "noButton"
                label: qsTrId("no")
                btnWidth: 150
                btnHeight: 40
                highlighted: root.highlighted === DialogStack.No
                onTapped: root.dialogs.no(root.dialogId)
            }
        }
    }
}
