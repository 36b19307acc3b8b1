import QtQuick
import Orvane.Widgets
import QtQuick.Shapes

// One of the title bar's window buttons, drawn as lines.
Rectangle {
    id: root
    property string kind: "minimise"  // minimise | maximise | restore | close
    property color hoverColor: "#1E88E5"
    property color pressColor: "#1565C0"
    signal clicked()
    width: 46
    height: 50
    color: mouse.pressed ? pressColor : mouse.containsMouse ? hoverColor : "transparent"

    Shape {
        anchors.centerIn: parent
        width: 12
        height: 12
        ShapePath {
            strokeColor: root.kind === "minimise" || root.kind === "close" ? "white" : "transparent"
            strokeWidth: 1.2
            fillColor: "transparent"
            startX: 0; startY: root.kind === "minimise" ? 6 : 0
            PathLine { x: 12; y: root.kind === "minimise" ? 6 : root.kind === "close" ? 12 : 0 }
            PathMove { x: root.kind === "close" ? 12 : 12; y: root.kind === "close" ? 0 : 0 }
            PathLine { x: root.kind === "close" ? 0 : 12; y: root.kind === "close" ? 12 : (root.kind === "minimise" ? 0 : 12) }
        }
        // Box outline for maximise; two offset boxes for restore.
        Rectangle {
            visible: root.kind === "maximise" || root.kind === "restore"
            x: 0; y: root.kind === "restore" ? 3 : 0
            width: root.kind === "restore" ? 9 : 12
            height: width
            color: "transparent"
            border.color: "white"
            border.width: 1.2
        }
        Rectangle {
            visible: root.kind === "restore"
            x: 3; y: 0
            width: 9; height: 9
            color: "transparent"
            border.color: "white"
            border.width: 1.2
            z: -1
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }
}
