import QtQuick
import Orvane.Widgets

// The local time in the chosen pattern, refreshed every 10 seconds while shown.
Text {
    id: root
    color: "white"
    font.family: AppFonts.family
    font.pixelSize: 18
    text: AppRoot.clockText()
    Timer {
        interval: 10000
        repeat: true
        running: root.visible
        onTriggered: root.text = AppRoot.clockText()
    }
}
