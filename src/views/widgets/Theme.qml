pragma Singleton
import QtQuick

// Colours and picture paths shared by every screen.
QtObject {
    readonly property color gold1: "#EFBF07"
    readonly property color gold2: "#BA960E"
    readonly property color goldBorder: "#B69615"
    readonly property color dialogBg: "#141414"
    readonly property color windowBg: "#0B0B10"
    readonly property color barrier92: "#EA000000"
    readonly property color barrier87: "#DE000000"
    readonly property color faintWhite: Qt.rgba(1, 1, 1, 0.12)
    readonly property color hint: Qt.rgba(1, 1, 1, 0.54)
    readonly property color error: "#F44336"
    readonly property color badgeBlue: "#1E88E5"
    readonly property int themeAnimationMs: 200

    function image(name) {
        return name.length === 0 ? "" : "qrc:/assets/images/" + name
    }
}
