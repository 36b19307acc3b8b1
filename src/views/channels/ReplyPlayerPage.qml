import QtQuick
import Orvane.Widgets
import Orvane.Player
import Orvane.Playback
import Orvane.Live

// An archived programme full window; back ends its engine and closes the page.
FocusScope {
    id: root
    objectName: "replyPlayerPage"
    property var args: ({})

    ReplyPlayerModel {
        id: model
        onCloseRequested: AppRoot.popPage()
    }
    Component.onCompleted: model.start(args.channelId || "")

    Connections {
        target: model.player ? model.player.control : null
        function onPictureModeSwitched() { Qt.callLater(keys.forceActiveFocus) }
    }

    KeyListener {
        id: keys
        anchors.fill: parent
        focus: true
        handler: model.player ? model.player.control : null
        Loader {
            anchors.fill: parent
            active: model.player !== null
            sourceComponent: ChannelPlayer { player: model.player }
        }
    }
    function forceActiveFocus() { keys.forceActiveFocus() }
}
