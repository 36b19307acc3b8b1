import QtQuick
import Orvane.Widgets

// A channel result: its logo on a dark card, the name below.
Item {
    id: root
    required property int index
    required property var row
    property bool focused: false
    signal hovered()
    signal clicked()

    width: 250
    height: 200
    Rectangle {
        id: frame
        width: parent.width
        height: parent.height - 40
        radius: 8
        border.width: root.focused ? 2 : 0
        border.color: "white"
        gradient: Gradient {
            GradientStop { position: 0; color: "#2A2A2A" }
            GradientStop { position: 1; color: "#111111" }
        }
        NetImage {
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            anchors.topMargin: 10
            anchors.bottomMargin: 10
            fillMode: Image.PreserveAspectFit
            errorImage: "err_image1.png"
            source: root.row.icon
            sourceSize: Qt.size(300, 200)
        }
    }
    MarqueeText {
        anchors.top: frame.bottom
        anchors.topMargin: 8
        width: parent.width
        height: 24
        text: root.row.title
        running: root.focused
        font: AppFonts.mediumTitle
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: root.hovered()
        onClicked: root.clicked()
    }
}
