import QtQuick
import Orvane.Widgets
import Orvane.Settings

// The settings page: twelve tiles in two columns under the title. Each tile opens its dialog;
// Update Now asks the home screen to update the application.
FocusScope {
    id: root
    objectName: "settingsScreen"
    signal updateRequested()
    readonly property var model: settings
    readonly property bool large: AppRoot.isFullScreen(width, height)

    SettingsViewModel {
        id: settings
        onFocusTile: function(position) {
            if (position < 0) keys.forceActiveFocus()
            else if (tiles.itemAt(position)) tiles.itemAt(position).forceActiveFocus()
        }
        onUpdateRequested: root.updateRequested()
    }

    Item {
        id: keys
        objectName: "settingsKeys"
        focus: true
    }
    Keys.onPressed: function(event) { event.accepted = settings.handleQtKey(event.key) }
    // After the first layout: the first tile.
    Component.onCompleted: Qt.callLater(function() { settings.changeFocus(0) })

    Text {
        id: title
        objectName: "settingsTitle"
        x: 40
        y: 30
        text: qsTrId("settings")
        color: "white"
        font: AppFonts.style(26, 700, 0.4)
    }

    Item {
        id: grid
        readonly property real columnWidth: Math.min(460, (root.width - 100) / 2)
        readonly property real tileHeight: root.large ? 66 : 58
        readonly property real gap: 10
        x: 40
        anchors.top: title.bottom
        anchors.topMargin: 24
        width: 2 * columnWidth + 20
        height: 7 * tileHeight + 6 * gap

        Repeater {
            id: tiles
            // A count, not the list: a redraw re-labels the tiles without rebuilding them.
            model: SettingsViewModel.TileCount
            IconBtn {
                required property int index
                readonly property var modelData: settings.tiles[index]
                objectName: "settingsTile" + index
                // Left column 0 to 6, right column 7 to 11 from the top.
                x: index < 7 ? 0 : grid.columnWidth + 20
                y: (index < 7 ? index : index - 7) * (grid.tileHeight + grid.gap)
                width: grid.columnWidth
                height: grid.tileHeight
                label: modelData.label
                imageName: modelData.image
                imageWidth: root.large ? 30 : 25
                labelFont: AppFonts.style(17, 500, 0.4)
                focused: settings.focused === index
                onActiveFocusChanged: {
                    if (activeFocus) settings.inputFocus = index
                    else if (settings.inputFocus === index) settings.inputFocus = -1
                }
                onHover: function(entered) {
                    if (entered) settings.pointerEntered(index)
                    else settings.pointerLeft()
                }
                onPressed: settings.onClick(index)
            }
        }
    }
}
