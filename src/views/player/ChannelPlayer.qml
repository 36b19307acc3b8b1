import QtQuick
import Orvane.Widgets
import Orvane.Player
import Orvane.Playback

// A live channel or an archived programme with the overlay over it; black when the host hides
// the video.
Rectangle {
    id: root
    objectName: "channelPlayer"
    required property ChannelPlayerModel player
    color: "black"

    MpvVideoItem {
        id: video
        anchors.fill: parent
        visible: root.player.showVideo
        engine: root.player.engine
    }
    PlayerControlBar {
        anchors.fill: parent
        visible: root.player.showVideo
        control: root.player.control
    }
    function handleKeyboard(key) {
        if (root.player.showVideo && !root.player.preview)
            root.player.control.handleKeyboard(key)
    }
}
