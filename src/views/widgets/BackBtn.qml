import QtQuick
import Orvane.Widgets
import QtQuick.Shapes

// A back arrow.
Item {
    id: root
    signal pressed()
    implicitWidth: 45
    implicitHeight: 45
    Shape {
        anchors.centerIn: parent
        width: 35
        height: 35
        opacity: mouse.containsMouse ? 1 : 0.9
        ShapePath {
            strokeColor: "white"
            strokeWidth: 3.5
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            startX: 31; startY: 17.5
            PathLine { x: 5; y: 17.5 }
            PathMove { x: 16; y: 6 }
            PathLine { x: 4.5; y: 17.5 }
            PathLine { x: 16; y: 29 }
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.pressed()
    }
}
