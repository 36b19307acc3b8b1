import QtQuick
import Orvane.Widgets

// A channel row: its number, logo, name, and the favourite or streaming mark.
Rectangle {
    id: row
    property var channel: ({})
    property bool showArchive: false
    property bool selected: false
    signal tapped()
    height: 60
    radius: 6
    color: selected || mouse.containsMouse || activeFocus ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
    border.color: activeFocus ? Theme.goldBorder : "transparent"
    border.width: 2
    Row {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
        Text {
            width: 40
            anchors.verticalCenter: parent.verticalCenter
            text: row.channel.number || ""
            color: Theme.hint
            font: AppFonts.smallTitle
        }
        NetImage {
            width: 44
            height: 44
            source: row.channel.icon || ""
            placeholder: "logo.png"
            errorImage: "logo.png"
            fillMode: Image.PreserveAspectFit
        }
        Image {
            visible: row.showArchive && row.channel.archived === true
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            source: Theme.image("timmer.png")
        }
        Text {
            width: row.width - 220
            anchors.verticalCenter: parent.verticalCenter
            text: row.channel.title || ""
            elide: Text.ElideRight
            color: "white"
            font: AppFonts.mediumTitle
        }
    }
    Image {
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        visible: row.selected || row.channel.liked === true
        source: Theme.image(row.selected ? "live_stream.png" : "favorite.svg")
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: row.tapped()
    }
}
