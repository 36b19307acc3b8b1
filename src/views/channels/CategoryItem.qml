import QtQuick
import Orvane.Widgets

// A category row: its name and count; an amber bar marks the selected one.
Rectangle {
    id: row
    property string label: ""
    property int count: 0
    property bool selected: false
    // The selected row is lit unless its column says otherwise (catch-up: only while active).
    property bool highlightedRow: selected
    signal tapped()
    height: 50
    radius: 6
    color: highlightedRow || mouse.containsMouse || activeFocus ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
    border.color: activeFocus ? Theme.goldBorder : "transparent"
    border.width: 2
    Rectangle {
        visible: row.selected
        width: 4
        height: parent.height - 16
        anchors.verticalCenter: parent.verticalCenter
        radius: 2
        color: Theme.gold1
    }
    Text {
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.right: countText.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        elide: Text.ElideRight
        color: "white"
        font: AppFonts.mediumTitle
    }
    Text {
        id: countText
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: row.count
        color: Theme.hint
        font: AppFonts.smallTitle
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: row.tapped()
    }
}
