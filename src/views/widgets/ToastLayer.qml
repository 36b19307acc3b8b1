import QtQuick
import Orvane.Widgets

// Draws the toast on show: centred text on black 30 %, fully rounded ends.
Item {
    id: root
    anchors.fill: parent
    readonly property var toasts: AppRoot.shell.toasts

    Rectangle {
        id: toast
        objectName: "toast"
        visible: root.toasts.showing
        width: root.toasts.width
        height: label.implicitHeight + 30
        // Reading text ties the margins to the toast on show.
        x: { root.toasts.text; return root.toasts.sideMargin(root.width) }
        y: { root.toasts.text; return root.height - root.toasts.bottomMargin(root.height) - height }
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.3)
        Text {
            id: label
            objectName: "toastText"
            anchors.fill: parent
            anchors.margins: 15
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            text: root.toasts.text
            color: "white"
            font: AppFonts.mediumTitle
        }
    }
}
