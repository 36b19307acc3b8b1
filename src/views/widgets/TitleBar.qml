import QtQuick
import Orvane.Widgets
import QtQuick.Window

// The application's own title bar: logo and title (dragging moves the window), then minimise,
// maximise/restore and close. Close sends a close request to the window.
Item {
    id: root
    height: 50
    readonly property var win: Window.window
    readonly property bool maximised: win && (win.visibility === Window.Maximized || win.visibility === Window.FullScreen)

    MouseArea {
        id: drag
        anchors.left: parent.left
        anchors.right: buttons.left
        height: parent.height
        onPressed: if (root.win) root.win.startSystemMove()
        onDoubleClicked: toggleMaximised()
    }
    function toggleMaximised() {
        if (!root.win) return
        if (root.maximised) root.win.showNormal()
        else root.win.showMaximized()
    }
    Row {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Image {
            source: Theme.image("logo.png")
            height: 30
            width: 30
            sourceSize.height: 30
            fillMode: Image.PreserveAspectFit
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            objectName: "windowTitle"
            text: AppRoot.title
            color: "white"
            font.family: AppFonts.family
            font.pixelSize: 12
            font.bold: true
            font.letterSpacing: 0.7
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    Row {
        id: buttons
        anchors.right: parent.right
        height: parent.height
        WindowButton {
            objectName: "minimiseButton"
            kind: "minimise"
            onClicked: if (root.win) root.win.showMinimized()
        }
        WindowButton {
            objectName: "maximiseButton"
            kind: root.maximised ? "restore" : "maximise"
            onClicked: root.toggleMaximised()
        }
        WindowButton {
            objectName: "closeButton"
            kind: "close"
            hoverColor: "#FF5252"
            pressColor: "#F44336"
            onClicked: if (root.win) root.win.close()
        }
    }
}
