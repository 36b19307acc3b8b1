import QtQuick
import Orvane.Widgets

// One archived programme in the grid: title, length, start and stop.
Rectangle {
    id: cell
    property var program: ({})
    property bool chosen: false
    signal tapped()
    signal pointed()
    height: 130
    radius: 8
    color: chosen ? Qt.rgba(1, 1, 1, 0.16) : Qt.rgba(1, 1, 1, 0.06)
    border.color: chosen ? "white" : "transparent"
    border.width: 2
    opacity: program.hasArchive === false ? 0.55 : 1

    Column {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8
        MarqueeText {
            width: parent.width
            height: 24
            text: cell.program.title || ""
            font: AppFonts.mediumTitle
            running: cell.chosen
        }
        Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.2) }
        Row {
            spacing: 6
            Image {
                width: 18
                height: 18
                source: Theme.image("timmer.png")
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                text: cell.program.length || ""
                color: "white"
                font: AppFonts.smallTitle
            }
        }
        Text {
            width: parent.width
            text: cell.program.start || ""
            color: "#4CAF50"
            font: AppFonts.smallBody
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            text: cell.program.stop || ""
            color: "#F44336"
            font: AppFonts.smallBody
            elide: Text.ElideRight
        }
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onContainsMouseChanged: if (containsMouse) cell.pointed()
        onClicked: cell.tapped()
    }
}
