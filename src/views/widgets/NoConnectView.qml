import QtQuick
import Orvane.Widgets
import Orvane.Shell

// Shown when the account service cannot be reached: Reload (the stack's Yes) and Exit (its No).
// What they do is given by the view's owner; it cannot be dismissed otherwise.
Rectangle {
    id: root
    property int dialogId: 0
    property int highlighted: DialogStack.Yes
    readonly property DialogStack dialogs: AppRoot.shell.dialogs
    color: Theme.barrier87

    Column {
        anchors.centerIn: parent
        spacing: 30
        Text {
            objectName: "noConnectText"
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            text: "We are currently in the process of updating our server\nand will be back online shortly."
            color: "white"
            font: AppFonts.style(22, 500, 1)
        }
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: Theme.image("image_connection.png")
            width: 400
            fillMode: Image.PreserveAspectFit
            opacity: 0.7
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 30
            NormalBtn {
                objectName: "reloadButton"
                label: qsTrId("reload_portal").toUpperCase()
                btnWidth: 170
                btnHeight: 45
                highlighted: root.highlighted === DialogStack.Yes
                onTapped: root.dialogs.yes(root.dialogId)
            }
            NormalBtn {
                objectName: "exitButton"
                label: qsTrId("exit").toUpperCase()
                btnWidth: 170
                btnHeight: 45
                highlighted: root.highlighted === DialogStack.No
                onTapped: root.dialogs.no(root.dialogId)
            }
        }
    }
}
