import QtQuick
import Orvane.Widgets

// Shown when the account service cannot be reached: Reload retries, Exit leaves. It cannot be
// dismissed otherwise.
Rectangle {
    id: root
    property int dialogId: 0
    property int highlighted: 0  // 0 Reload, 1 Exit
    readonly property var dialogs: AppRoot.util.dialogs
    color: Theme.barrier87

    function handleKeyboard(key) {
        if (key === AppKey.Left) highlighted = 0
        else if (key === AppKey.Right) highlighted = 1
        else if (key === AppKey.Enter) press(highlighted)
    }
    function press(which) {
        if (which === 0) dialogs.yes(dialogId)
        else AppRoot.exitApp(0)
    }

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
                highlighted: root.highlighted === 0
                onTapped: root.press(0)
            }
            NormalBtn {
                objectName: "exitButton"
                label: qsTrId("exit").toUpperCase()
                btnWidth: 170
                btnHeight: 45
                highlighted: root.highlighted === 1
                onTapped: root.press(1)
            }
        }
    }
}
