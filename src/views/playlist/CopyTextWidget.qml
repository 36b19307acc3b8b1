import QtQuick
import Orvane.Widgets

// A value with a copy button; the page copies it and shows the confirmation.
Item {
    id: root
    property string label: ""
    property string text: ""
    property real leftSpacing: 15
    property font textStyle: AppFonts.style(18, 700, 0.5)
    signal copyRequested()
    implicitHeight: 76

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: "white"
    }
    Column {
        anchors.left: parent.left
        anchors.leftMargin: root.leftSpacing
        anchors.right: copy.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Text {
            text: root.label
            color: "#555555"
            font: AppFonts.smallTitle
        }
        TextEdit {
            width: parent.width
            readOnly: true
            selectByMouse: true
            activeFocusOnPress: false
            text: root.text
            color: "black"
            font: root.textStyle
            wrapMode: TextEdit.WrapAnywhere
        }
    }
    // Two overlapping sheets.
    Item {
        id: copy
        objectName: "copyButton"
        width: 44
        height: 44
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: copyMouse.containsMouse ? Qt.rgba(0, 0, 0, 0.12) : "transparent"
        }
        Rectangle { x: 16; y: 10; width: 16; height: 20; radius: 3; color: "transparent"; border.width: 2; border.color: "#333333" }
        Rectangle { x: 11; y: 15; width: 16; height: 20; radius: 3; color: "white"; border.width: 2; border.color: "#333333" }
        MouseArea {
            id: copyMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: root.copyRequested()
        }
    }
}
