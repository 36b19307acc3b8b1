import QtQuick
import Orvane.Widgets

// A movie or series result: poster, rating badge and the title below.
Item {
    id: root
    required property int index
    required property var row
    property bool focused: false
    signal hovered()
    signal clicked()

    width: 200
    height: 320
    Rectangle {
        id: frame
        width: parent.width
        height: parent.height - 100
        radius: 6
        color: "#1A1A1A"
        border.width: root.focused ? 2 : 0
        border.color: "white"
        NetImage {
            anchors.fill: parent
            anchors.margins: 2
            source: root.row.icon
            sourceSize: Qt.size(300, 400)
        }
        LikedWatchdWidget {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.rightMargin: 6
            showRating: root.row.rating.length > 0
            rating: root.row.rating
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
