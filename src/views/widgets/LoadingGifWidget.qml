import QtQuick
import Orvane.Widgets

// The logo above the loading animation.
Column {
    spacing: 30
    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        source: Theme.image("logo.png")
        height: 150
        fillMode: Image.PreserveAspectFit
        sourceSize.height: 150
    }
    AnimatedImage {
        anchors.horizontalCenter: parent.horizontalCenter
        source: Theme.image("loading.gif")
        height: 100
        width: 100
        fillMode: Image.PreserveAspectFit
    }
}
