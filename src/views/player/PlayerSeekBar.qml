import QtQuick

// The seek bar under the video: thin, thicker under the pointer, with a round thumb.
Item {
    id: root
    property var control
    property var theme: control ? control.theme : ({})
    readonly property real fraction: control && control.duration > 0 ? Math.min(1, control.position / control.duration) : 0
    height: theme.seekStripHeight || 36

    Rectangle {
        id: track
        x: root.theme.seekSideMargin || 16
        width: root.width - 2 * x
        anchors.verticalCenter: parent.verticalCenter
        height: mouse.containsMouse ? root.theme.seekBarHoverHeight : root.theme.seekBarHeight
        radius: height / 2
        color: root.theme.restColor || Qt.rgba(1, 1, 1, 0.24)
        Rectangle {
            width: parent.width * root.fraction
            height: parent.height
            radius: parent.radius
            color: root.theme.playedColor || "white"
        }
        Rectangle {
            width: root.theme.thumbSize || 12
            height: width
            radius: width / 2
            color: root.theme.thumbColor || "white"
            x: parent.width * root.fraction - width / 2
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: function(m) {
            if (root.control && root.control.duration > 0)
                root.control.seekTo(Math.max(0, Math.min(1, (m.x - track.x) / track.width)) * root.control.duration)
        }
    }
}
