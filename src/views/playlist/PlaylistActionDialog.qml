import QtQuick
import Orvane.Widgets

// Connect, Edit and Delete for one playlist, one under the other. Up/Down pick, Enter presses.
Item {
    id: root
    objectName: "playlistActions"
    property int dialogId: -1
    property var options: ({})
    readonly property var page: options.model !== undefined ? options.model : null

    function handleKeyboard(key) { if (page) page.handleActionKey(key) }

    Column {
        anchors.centerIn: parent
        spacing: 10
        Repeater {
            model: [qsTrId("connect"), qsTrId("edit"), qsTrId("delete")]
            NormalBtn {
                required property string modelData
                required property int index
                objectName: "playlistAction" + index
                label: modelData
                btnWidth: 220
                btnHeight: 50
                bgColor: "#2F2F2F"
                labelFont: AppFonts.largeTitle
                highlighted: root.page !== null && root.page.actionIndex === index
                onHoveredChanged: if (hovered && root.page) root.page.hoverAction(index)
                onTapped: if (root.page) root.page.chooseAction(index)
            }
        }
    }
}
