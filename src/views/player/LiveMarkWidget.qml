import QtQuick
import Orvane.Widgets

// The red "Live" badge.
Rectangle {
    implicitWidth: label.implicitWidth + 12
    implicitHeight: 20
    radius: 4
    color: "#E53935"
    Text {
        id: label
        anchors.centerIn: parent
        text: qsTrId("live")
        color: "white"
        font: AppFonts.smallTitle
    }
}
