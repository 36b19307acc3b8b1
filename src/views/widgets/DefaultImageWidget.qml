import QtQuick
import Orvane.Widgets

// A placeholder picture over a background colour.
Rectangle {
    id: root
    property real padding: 0
    property bool useImage: false
    property string imageName: ""
    property int fit: Image.PreserveAspectFit
    color: Theme.dialogBg
    Image {
        anchors.fill: parent
        anchors.margins: root.padding
        source: Theme.image(root.useImage ? root.imageName : "def_image.png")
        fillMode: root.fit
        asynchronous: true
    }
}
