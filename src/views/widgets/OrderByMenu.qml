import QtQuick
import Orvane.Widgets

// The sort selector of the Home page and the search (the browser drives its own from its view-model):
// a button with the chosen order; Enter or a click opens the five orders
// below it, Up/Down move, Enter or a click picks, Escape closes without a change.
FocusScope {
    id: root
    objectName: "orderByMenu"
    // The order last picked; the label reads "Order by number" until the user picks one.
    property int chosen: -1
    readonly property var labels: [qsTrId("order_by_added"), qsTrId("order_by_number"), qsTrId("order_by_rating"),
                                   qsTrId("sort_a_z"), qsTrId("sort_z_a")]
    readonly property bool open: list.visible
    signal picked(int order)

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    function openList() {
        list.highlight = Math.max(0, root.chosen)
        list.visible = true
        list.forceActiveFocus()
    }
    function pick(i) {
        list.visible = false
        root.forceActiveFocus()
        root.chosen = i
        root.picked(i)
    }

    Keys.onReturnPressed: function(event) { if (!list.visible) openList() }
    Keys.onEnterPressed: function(event) { if (!list.visible) openList() }

    NormalBtn {
        id: button
        focus: true
        btnWidth: 220
        label: root.labels[root.chosen < 0 ? 1 : root.chosen]
        highlighted: root.activeFocus && !list.visible
        onTapped: list.visible ? list.visible = false : root.openList()
    }

    OrderList {
        id: list
        objectName: "orderList"
        visible: false
        anchors.top: button.bottom
        anchors.right: button.right
        width: 240
        labels: root.labels
        current: root.chosen
        highlight: 0
        onHovered: function(index) { list.highlight = index }
        onChosen: function(index) { root.pick(index) }
        Keys.onUpPressed: function(event) { highlight = Math.max(0, highlight - 1) }
        Keys.onDownPressed: function(event) { highlight = Math.min(root.labels.length - 1, highlight + 1) }
        Keys.onReturnPressed: root.pick(highlight)
        Keys.onEnterPressed: root.pick(highlight)
        Keys.onEscapePressed: function(event) { list.visible = false; root.forceActiveFocus() }
        // The list keeps every arrow while open.
        Keys.onLeftPressed: function(event) {}
        Keys.onRightPressed: function(event) {}
    }
}
