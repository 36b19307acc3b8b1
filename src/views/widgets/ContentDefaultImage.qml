import QtQuick
import Orvane.Widgets

// A picture (the logo when none is named) on a translucent grey background.
Rectangle {
    id: root
    property string imageName: ""
    property real padding: 0
    color: "#9BB4B0B0"
    Image {
        anchors.fill: parent
        anchors.margins: root.padding
        source: Theme.image(root.imageName.length > 0 ? root.imageName : "logo.png")
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }
}
