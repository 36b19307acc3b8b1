import QtQuick

// The open list of the five orders under a sort selector: the current order in amber, the
// highlighted entry lit. Keys stay with the owner; this only draws and reports the pointer.
Rectangle {
    id: root
    property var labels: []
    property int current: -1
    property int highlight: -1
    signal hovered(int index)
    signal chosen(int index)

    z: 10
    height: column.height + 12
    radius: 8
    color: Theme.dialogBg
    border.color: Theme.faintWhite

    Column {
        id: column
        x: 6
        y: 6
        width: parent.width - 12
        Repeater {
            model: root.labels
            Rectangle {
                required property string modelData
                required property int index
                objectName: "orderEntry" + index
                width: column.width
                height: 40
                radius: 6
                color: index === root.highlight || entryMouse.containsMouse ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
                border.color: index === root.highlight ? Theme.goldBorder : "transparent"
                border.width: 2
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 12
                    text: modelData
                    color: index === root.current ? Theme.gold1 : "white"
                    font: AppFonts.mediumTitle
                }
                MouseArea {
                    id: entryMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onEntered: root.hovered(index)
                    onClicked: root.chosen(index)
                }
            }
        }
    }
}
