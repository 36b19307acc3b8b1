import QtQuick
import Orvane.Widgets

// A white fading-circle spinner, 80 across, one turn in 1200 ms.
Item {
    id: root
    property real size: 80
    implicitWidth: size
    implicitHeight: size
    property int phase: 0

    Timer {
        interval: 100
        repeat: true
        running: root.visible
        onTriggered: root.phase = (root.phase + 1) % 12
    }
    Repeater {
        model: 12
        Rectangle {
            required property int index
            readonly property real angle: index * Math.PI / 6
            readonly property real dot: root.size * 0.15
            width: dot
            height: dot
            radius: dot / 2
            color: "white"
            x: root.size / 2 + Math.sin(angle) * (root.size / 2 - dot / 2) - dot / 2
            y: root.size / 2 - Math.cos(angle) * (root.size / 2 - dot / 2) - dot / 2
            opacity: 0.15 + 0.85 * (((index - root.phase + 12) % 12) / 11)
        }
    }
}
