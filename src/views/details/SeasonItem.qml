import QtQuick
import Orvane.Widgets

// One season of the season list: amber on a lighter ground when selected.
FocusScope {
    id: root
    property string label: ""
    property bool selected: false
    signal tapped()
    height: 60

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: root.selected ? Qt.rgba(1, 1, 1, 0.14) : mouse.containsMouse ? Qt.rgba(1, 1, 1, 0.06) : "transparent"
        Text {
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            width: parent.width - 32
            text: root.label
            color: root.selected ? Theme.gold1 : "white"
            font: AppFonts.largeTitle
            elide: Text.ElideRight
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
}
