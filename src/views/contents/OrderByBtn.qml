import QtQuick
import Orvane.Widgets

// The sort selector: the current order's label; opened, the five orders with the current one
// in amber.
Item {
    id: root
    objectName: "orderByBtn"
    property var labels: []
    property int current: 0
    // The keyboard highlight: on the button, or on an entry of the open list (-1: none).
    property bool highlighted: false
    property bool open: false
    property int menuIndex: -1
    signal toggled()
    signal chosen(int index)

    width: 260
    height: 40

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: mouse.containsMouse || root.highlighted ? Qt.rgba(1, 1, 1, 0.2) : Qt.rgba(1, 1, 1, 0.08)
        border.color: root.highlighted ? Theme.goldBorder : Theme.faintWhite
        border.width: root.highlighted ? 2 : 1
        Row {
            anchors.fill: parent
            anchors.leftMargin: 12
            spacing: 10
            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                source: Theme.image("sort.png")
                fillMode: Image.PreserveAspectFit
            }
            Text {
                objectName: "orderByLabel"
                anchors.verticalCenter: parent.verticalCenter
                width: root.width - 60
                height: root.height
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignLeft
                text: root.labels.length > root.current ? root.labels[root.current] : ""
                color: "white"
                font: AppFonts.mediumTitle
                // Longer labels (Arabic) shrink to the button rather than lose their ends.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 11
                elide: Text.ElideRight
            }
        }
        MouseArea {
            id: mouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: root.toggled()
        }
    }

    OrderList {
        objectName: "orderByList"
        visible: root.open
        y: root.height + 4
        width: root.width
        labels: root.labels
        current: root.current
        highlight: root.menuIndex
        onChosen: function(index) { root.chosen(index) }
    }
}
