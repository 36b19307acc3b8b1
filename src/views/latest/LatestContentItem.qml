import QtQuick
import Orvane.Widgets

// One poster of a Latest row: bigger with a white border while highlighted.
Item {
    id: root
    required property int index
    required property var row
    property bool focused: false
    signal hovered()
    signal clicked()

    width: 200
    height: 267
    Rectangle {
        anchors.fill: parent
        anchors.margins: root.focused ? 2 : 8
        radius: 8
        color: "#1A1A1A"
        border.width: 2
        border.color: root.focused ? "white" : Qt.rgba(1, 1, 1, 0.08)
        NetImage {
            anchors.fill: parent
            anchors.margins: 2
            source: root.row.icon
            sourceSize: Qt.size(300, 400)
        }
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: root.hovered()
        onClicked: root.clicked()
    }
}
