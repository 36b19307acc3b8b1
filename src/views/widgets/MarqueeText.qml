import QtQuick
import Orvane.Widgets

// One line of text; when it does not fit it scrolls endlessly at 50 pixels per second.
Item {
    id: root
    property alias text: label.text
    property alias font: label.font
    property alias color: label.color
    property int horizontalAlignment: Text.AlignLeft
    property bool running: true
    readonly property bool overflowing: label.implicitWidth > width
    readonly property real gap: 40
    property real offset: 0
    clip: true
    implicitHeight: label.implicitHeight
    implicitWidth: label.implicitWidth

    Text {
        id: label
        y: (root.height - height) / 2
        color: "white"
        x: root.offset + (root.overflowing ? 0 : (root.horizontalAlignment === Text.AlignHCenter ? (root.width - implicitWidth) / 2
                               : root.horizontalAlignment === Text.AlignRight ? root.width - implicitWidth : 0))
    }
    NumberAnimation {
        id: scroll
        target: root
        property: "offset"
        running: root.overflowing && root.running && root.visible
        from: 0
        to: -(label.implicitWidth + root.gap)
        duration: (label.implicitWidth + root.gap) / 50 * 1000
        loops: Animation.Infinite
        onRunningChanged: if (!running) root.offset = 0
    }
    // The second copy follows the first so the loop is seamless.
    Text {
        visible: root.overflowing
        x: label.x + label.implicitWidth + root.gap
        y: label.y
        text: label.text
        font: label.font
        color: label.color
    }
}
