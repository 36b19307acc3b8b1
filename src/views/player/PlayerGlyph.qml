import QtQuick
import QtQuick.Shapes

// The transport symbols, drawn so they look the same on every system font.
Item {
    id: root
    property string glyph: "play"  // play, pause, prev, next
    property color color: "white"
    implicitWidth: 28
    implicitHeight: 28

    Shape {
        anchors.fill: parent
        visible: root.glyph === "play" || root.glyph === "prev" || root.glyph === "next"
        transform: Scale { origin.x: root.width / 2; xScale: root.glyph === "prev" ? -1 : 1 }
        ShapePath {
            fillColor: root.color
            strokeColor: "transparent"
            startX: root.width * 0.22; startY: root.height * 0.15
            PathLine { x: root.width * (root.glyph === "play" ? 0.85 : 0.7); y: root.height * 0.5 }
            PathLine { x: root.width * 0.22; y: root.height * 0.85 }
            PathLine { x: root.width * 0.22; y: root.height * 0.15 }
        }
    }
    Rectangle {
        visible: root.glyph === "prev" || root.glyph === "next"
        x: root.glyph === "next" ? root.width * 0.72 : root.width * 0.16
        y: root.height * 0.15
        width: root.width * 0.12
        height: root.height * 0.7
        color: root.color
    }
    Row {
        visible: root.glyph === "pause"
        anchors.centerIn: parent
        spacing: root.width * 0.16
        Repeater {
            model: 2
            Rectangle { width: root.width * 0.2; height: root.height * 0.7; color: root.color }
        }
    }
}
