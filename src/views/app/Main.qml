import QtQuick
import QtQuick.Window

// Placeholder root until the application shell lands: a dark frame with the product name.
Window {
    id: root
    title: "Orvane 4K Player"
    flags: Qt.Window | Qt.FramelessWindowHint
    visible: false
    color: "#101014"

    Text {
        anchors.centerIn: parent
        text: root.title
        color: "#E0B84C"
        font.pixelSize: 48
        font.family: "Roboto"
    }
}
