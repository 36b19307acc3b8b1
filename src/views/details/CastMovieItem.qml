import QtQuick
import Orvane.Widgets

// One movie of a person: the picture with the title in a dark strip at the bottom.
Item {
    id: root
    property var movie: ({})
    property bool selected: false
    property bool large: true
    signal pointed()
    signal tapped()

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Theme.dialogBg
        clip: true
        NetImage {
            anchors.fill: parent
            anchors.margins: 2
            source: root.movie.icon || ""
        }
        Rectangle {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 2
            x: 2
            width: parent.width - 4
            height: root.large ? 50 : 45
            color: Qt.rgba(0, 0, 0, 0.75)
            Text {
                anchors.fill: parent
                anchors.margins: 4
                text: root.movie.title || ""
                color: "white"
                font.family: AppFonts.family
                font.pixelSize: root.large ? 15 : 13
                font.weight: 500
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
        Rectangle {
            anchors.fill: parent
            color: "transparent"
            radius: 8
            border.width: 2
            border.color: root.selected ? "white" : "#303030"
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
