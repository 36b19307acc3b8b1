import QtQuick
import Orvane.Widgets

// A horizontal slider over [from, to]; the pointer drags or clicks it. `stepSize` 0 is continuous.
Item {
    id: root
    property real from: 0
    property real to: 1
    property real value: 0
    property real stepSize: 0
    property bool showValue: false
    property color trackColor: Qt.rgba(1, 1, 1, 0.3)
    property color fillColor: Theme.gold1
    property Gradient trackGradient: null
    property color knobColor: "white"
    signal moved(real value)
    implicitHeight: 40
    implicitWidth: 200

    readonly property real fraction: to > from ? (value - from) / (to - from) : 0

    Rectangle {
        id: track
        anchors.verticalCenter: parent.verticalCenter
        x: 10
        width: parent.width - 20
        height: root.trackGradient ? 12 : 4
        radius: height / 2
        color: root.trackColor
        gradient: root.trackGradient
        border.width: root.trackGradient ? 1 : 0
        border.color: Qt.rgba(0, 0, 0, 0.3)
        Rectangle {
            visible: !root.trackGradient
            width: parent.width * root.fraction
            height: parent.height
            radius: parent.radius
            color: root.fillColor
        }
    }
    Rectangle {
        id: knob
        width: 20
        height: 20
        radius: 10
        color: root.knobColor
        border.width: 1
        border.color: Qt.rgba(0, 0, 0, 0.4)
        anchors.verticalCenter: parent.verticalCenter
        x: track.x + track.width * root.fraction - width / 2
    }
    Text {
        visible: root.showValue
        anchors.bottom: knob.top
        anchors.horizontalCenter: knob.horizontalCenter
        text: Math.round(root.value)
        color: "white"
        font: AppFonts.smallBody
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        function pick(mx) {
            let v = root.from + Math.max(0, Math.min(1, (mx - track.x) / track.width)) * (root.to - root.from)
            if (root.stepSize > 0) v = root.from + Math.round((v - root.from) / root.stepSize) * root.stepSize
            root.moved(v)
        }
        onPressed: function(mouse) { pick(mouse.x) }
        onPositionChanged: function(mouse) { if (pressed) pick(mouse.x) }
    }
}
