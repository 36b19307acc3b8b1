import QtQuick
import QtQuick.Window
import Orvane.Widgets
import Orvane.Home

// One menu entry: its icon in a box, and its title while the menu is expanded.
Item {
    id: entry
    required property var modelData
    required property HomeModel model
    readonly property int index: modelData.index
    readonly property bool selected: model.selectedIndex === index
    readonly property bool full: Window.window ? AppRoot.isFullScreen(Window.window.width, Window.window.height) : false
    readonly property real box: full ? 50 : 45
    objectName: "menuEntry" + index
    width: model.menuExpanded ? 300 : box
    height: box
    Behavior on width { NumberAnimation { duration: 100 } }

    onActiveFocusChanged: {
        if (activeFocus) model.focusedEntry = index
        else if (model.focusedEntry === index) model.focusedEntry = -1
    }

    Rectangle {
        id: iconBox
        width: entry.box
        height: entry.box
        radius: 8
        color: entry.selected ? "#1A1A1A" : Qt.rgba(1, 1, 1, 0.08)
        border.color: entry.selected || entry.activeFocus ? Theme.goldBorder : "transparent"
        border.width: 2
        Rectangle {
            visible: entry.selected
            anchors.fill: parent
            anchors.margins: -4
            radius: 12
            color: "transparent"
            border.color: Qt.rgba(0.94, 0.75, 0.03, 0.35)
            border.width: 3
        }
        Image {
            id: icon
            anchors.centerIn: parent
            width: entry.box * 0.55
            height: width
            fillMode: Image.PreserveAspectFit
            // The selected entry's icon is amber; the settings icon stays white.
            source: Theme.image(entry.selected && entry.modelData.icon !== "menu_setting.png"
                                ? entry.modelData.icon.replace(".png", "_amber.png") : entry.modelData.icon)
        }
    }
    Text {
        visible: entry.model.menuExpanded
        anchors.left: iconBox.right
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: qsTrId(entry.modelData.key)
        color: mouse.containsMouse || entry.activeFocus ? "white" : Theme.hint
        font: AppFonts.style(entry.full ? 20 : 18, 500, 0.8)
        elide: Text.ElideRight
        width: 300 - entry.box - 16
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            entry.model.menuExpanded = false
            entry.model.onClick(entry.index)
        }
    }
}
