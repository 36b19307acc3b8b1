import QtQuick
import Orvane.Widgets

// An option row: label, then the check picture. Keys show the choice through the check mark.
Item {
    id: root
    property string label: ""
    property bool checked: false
    property bool focused: false
    signal tapped()
    implicitHeight: 50
    implicitWidth: 300

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: mouse.containsMouse ? Qt.rgba(1, 1, 1, 0.06) : "transparent"
        border.width: root.focused ? 1 : 0
        border.color: Theme.faintWhite
    }
    Text {
        objectName: "checkLabel"
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.right: check.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        // Right-to-left labels too start at the left, away from the check mark.
        horizontalAlignment: Text.AlignLeft
        color: "white"
        font.family: AppFonts.family
        font.pixelSize: 15
        font.bold: true
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    Image {
        id: check
        objectName: "checkMark"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 25
        height: 25
        sourceSize.width: 25
        sourceSize.height: 25
        source: Theme.image(root.checked ? "check_on.png" : "check_off.png")
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.tapped()
    }
}
