import QtQuick
import Orvane.Widgets

// A round button of the control bars: a transport glyph, a picture or a short text.
Rectangle {
    id: root
    property string glyph: ""
    property string image: ""
    property string label: ""
    property real size: 44
    // The remote's highlight.
    property bool focused: false
    signal pressed()
    width: size
    height: size
    radius: size / 2
    color: mouse.containsMouse || focused ? Qt.rgba(1, 1, 1, 0.2) : "transparent"
    border.color: mouse.containsMouse || focused ? Theme.gold1 : "transparent"
    border.width: focused ? 3 : 2

    PlayerGlyph {
        visible: root.glyph.length > 0
        anchors.centerIn: parent
        width: root.size * 0.6
        height: width
        glyph: root.glyph
    }
    Image {
        visible: root.image.length > 0
        anchors.centerIn: parent
        width: root.size * 0.62
        height: width
        fillMode: Image.PreserveAspectFit
        source: root.image.length > 0 ? Theme.image(root.image) : ""
    }
    Text {
        visible: root.glyph.length === 0 && root.image.length === 0
        anchors.centerIn: parent
        text: root.label
        color: "white"
        font: AppFonts.style(root.label.length > 3 ? 11 : 14, 700, 0)
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.pressed()
    }
}
