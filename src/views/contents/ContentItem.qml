import QtQuick
import Orvane.Widgets

// One poster card: the picture with rounded corners, the favourite and rating marks, and for a
// movie on the resume list a bar with how far it was watched.
Item {
    id: root
    property var row: ({})
    property bool selected: false
    property bool large: false
    property bool showProgress: false
    signal pointed()
    signal tapped()

    Rectangle {
        id: frameBox
        anchors.fill: parent
        anchors.margins: root.selected ? 0 : 7
        radius: root.large ? 10 : 6
        color: "#1A1A1A"
        border.color: root.selected ? "white" : "transparent"
        border.width: 2
        clip: true

        Image {
            id: poster
            objectName: "poster"
            anchors.fill: parent
            anchors.margins: 2
            source: root.row.icon || ""
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            cache: true
            // Decoded at the card's size, not the picture's.
            sourceSize.width: width
            sourceSize.height: height
            visible: status === Image.Ready
        }
        // While loading, and for an address that fails or is no picture.
        Image {
            objectName: "posterPlaceholder"
            anchors.fill: parent
            anchors.margins: 2
            visible: poster.status !== Image.Ready
            source: Theme.image(poster.status === Image.Error || poster.source.toString().length === 0 ? "err_image.png" : "def_image.png")
            fillMode: Image.PreserveAspectFit
            sourceSize.width: width
        }
        LikedWatchdWidget {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 10
            rating: root.row.rating || ""
            leftMargin: 0
            showRating: true
        }
        Image {
            visible: root.row.liked === true
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 14
            width: 22
            height: 22
            source: Theme.image("favorite.svg")
        }
        Row {
            objectName: "progressBar"
            visible: root.showProgress && (root.row.progress || 0) > 0
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 2
            height: 5
            readonly property real total: Math.max(1, (root.row.done || 0) + (root.row.rest || 0))
            Rectangle { width: parent.width * (root.row.done || 0) / parent.total; height: 5; color: "#E53935" }
            Rectangle { width: parent.width * (root.row.rest || 0) / parent.total; height: 5; color: Qt.rgba(1, 1, 1, 0.4) }
        }
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: root.pointed()
        onClicked: root.tapped()
    }
}
