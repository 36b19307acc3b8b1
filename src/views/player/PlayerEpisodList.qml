import QtQuick
import QtQuick.Window
import Orvane.Widgets
import Orvane.Playback

// The season's episodes in a strip over the bottom of the player.
Rectangle {
    id: root
    objectName: "episodeStrip"
    property var screenModel
    readonly property alias model: strip
    readonly property bool full: Window.window ? AppRoot.isFullScreen(Window.window.width, Window.window.height) : false
    readonly property real itemWidth: full ? 200 : 180
    readonly property real itemHeight: full ? 180 : 110
    height: full ? 260 : 240
    color: Qt.rgba(0, 0, 0, 0.7)

    EpisodeStripModel {
        id: strip
        onScrollTo: function(index) {
            // An item is its picture plus its 5-pixel frame each side, then the spacing.
            scroll.to = Math.max(0, Math.min(list.contentWidth - list.width, index * (root.itemWidth + 10 + list.spacing)))
            scroll.restart()
        }
    }
    onVisibleChanged: {
        if (visible) {
            strip.screen = root.screenModel
            Qt.callLater(function() {
                strip.laidOut()
                list.forceActiveFocus()
            })
        }
    }

    ListView {
        id: list
        objectName: "episodeList"
        anchors.fill: parent
        anchors.margins: 10
        anchors.bottomMargin: 40
        orientation: ListView.Horizontal
        spacing: 20
        clip: true
        // The keys go on to the page, which hands them to the strip's model.
        keyNavigationEnabled: false
        onActiveFocusChanged: if (activeFocus) strip.focusGained()
        model: strip.episodes
        delegate: PlayerEpisodItem {
            required property var modelData
            required property int index
            episode: modelData
            itemWidth: root.itemWidth
            itemHeight: root.itemHeight
            full: root.full
            highlighted: index === strip.highlighted
            onTapped: strip.tapped(index)
        }
        NumberAnimation on contentX { id: scroll; running: false; duration: 300; easing.type: Easing.InOutQuad }
    }
    ControlButton {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        size: 32
        label: "\u2304"
        onPressed: strip.leave()
    }
}
