import QtQuick
import Orvane.Widgets

// One episode in the strip: its picture, the title below, an amber frame when highlighted.
Item {
    id: root
    property var episode: ({})
    property real itemWidth: 180
    property real itemHeight: 110
    property bool full: false
    property bool highlighted: false
    signal tapped()
    readonly property real frame: mouse.containsMouse ? 0 : 5
    width: itemWidth + 10
    height: itemHeight + 10 + (full ? 60 : 50)

    Rectangle {
        x: root.frame; y: root.frame
        width: root.width - 2 * root.frame
        height: root.height - 2 * root.frame
        radius: 8
        color: "#202020"
        border.color: root.highlighted ? "#FFBF00" : Qt.rgba(0, 0, 0, 0.3)
        border.width: root.highlighted ? 3 : 1
        clip: true
        NetImage {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 3
            height: parent.height - (root.full ? 60 : 50)
            source: root.episode.icon || ""
        }
        Text {
            anchors.bottom: parent.bottom
            width: parent.width
            height: root.full ? 60 : 50
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: root.episode.title || ""
            color: "white"
            font: AppFonts.smallTitle
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.tapped()
    }
}
