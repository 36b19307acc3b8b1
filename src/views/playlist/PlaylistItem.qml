import QtQuick
import Orvane.Widgets

// One tile: a round button with a music note (a playlist) or a plus (the add tile), a green
// check on the current playlist, and its name below in at most two lines.
Item {
    id: root
    property string name: ""
    property bool add: false
    property bool selected: false
    property bool focused: false
    signal hovered()
    signal clicked()
    width: 120
    height: 120 + 8 + label.height

    Rectangle {
        id: circle
        objectName: "tileCircle"
        width: 120
        height: 120
        radius: 60
        color: Qt.rgba(1, 1, 1, 0.08)
        border.width: 2
        border.color: root.focused ? Theme.gold1 : "white"
        Text {
            anchors.centerIn: parent
            text: root.add ? "+" : "\u266B"
            color: root.add ? "white" : Theme.gold1
            font: AppFonts.style(root.add ? 56 : 50, 400, 0)
        }
        // The current playlist's mark.
        Rectangle {
            objectName: "tileCheck"
            visible: root.selected
            x: parent.width - width - 6
            y: 6
            width: 26
            height: 26
            radius: 13
            color: "#2E9E45"
            Canvas {
                anchors.fill: parent
                onPaint: {
                    const c = getContext("2d")
                    c.reset()
                    c.strokeStyle = "white"
                    c.lineWidth = 3
                    c.lineCap = "round"
                    c.beginPath()
                    c.moveTo(7, 13.5)
                    c.lineTo(11.5, 18)
                    c.lineTo(19, 9)
                    c.stroke()
                }
            }
        }
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onEntered: root.hovered()
            onClicked: root.clicked()
        }
    }
    Text {
        id: label
        anchors.top: circle.bottom
        anchors.topMargin: 8
        width: 120
        horizontalAlignment: Text.AlignHCenter
        text: root.name
        color: root.focused ? Theme.gold1 : "white"
        font: AppFonts.mediumTitle
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}
