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
    // Rows that can be moved: a 500 ms press lifts the row, the pointer carries it, release drops.
    property bool draggable: false
    property bool dragging: false
    signal tapped()
    signal dragMoved(real sceneY)
    signal dropped(real sceneY)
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
        pressAndHoldInterval: 500
        onClicked: row.tapped()
        onPressAndHold: function(m) {
            if (!row.draggable)
                return
            preventStealing = true
            row.dragging = true
            row.dragMoved(mapToItem(null, m.x, m.y).y)
        }
        onPositionChanged: function(m) {
            if (row.dragging) row.dragMoved(mapToItem(null, m.x, m.y).y)
        }
        onReleased: function(m) {
            if (!row.dragging)
                return
            row.dragging = false
            preventStealing = false
            row.dropped(mapToItem(null, m.x, m.y).y)
        }
        onCanceled: {
            row.dragging = false
            preventStealing = false
        }
    }
}
