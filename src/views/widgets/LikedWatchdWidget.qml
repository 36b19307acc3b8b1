import QtQuick
import Orvane.Widgets

// The rating badge: a small blue box with the rating to one decimal.
Item {
    id: root
    property bool spread: false
    property string rating: ""
    property real leftMargin: 0
    property bool showRating: false
    implicitHeight: 28
    implicitWidth: 30 + leftMargin

    Rectangle {
        visible: root.showRating
        x: root.showRating ? root.leftMargin : root.width - width
        y: 8
        width: 30
        height: 20
        radius: 4
        color: Theme.badgeBlue
        Text {
            anchors.centerIn: parent
            text: AppRoot.ratingText(root.rating)
            color: "white"
            font.family: AppFonts.family
            font.pixelSize: 11
            font.weight: 500
        }
    }
}
