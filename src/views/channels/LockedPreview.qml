import QtQuick
import Orvane.Widgets

// In place of an adult channel's picture until its PIN is given: the parental lock and its name.
Rectangle {
    color: "black"
    Column {
        anchors.centerIn: parent
        spacing: 10
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56
            fillMode: Image.PreserveAspectFit
            height: 56
            source: Theme.image("parental.png")
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("parent_control")
            color: "white"
            font: AppFonts.mediumTitle
        }
    }
}
