import QtQuick
import Orvane.Widgets
import Orvane.Player
import Orvane.Playback

// The movie and episode player page: args.kind is "movie" or "episod", args.id the item's id.
BackgroundWidget {
    id: root
    objectName: "playerScreen"
    property var args: ({})
    backgroundImage: "background.png"
    showTitleBar: model.titleBarShown

    PlayerScreenModel {
        id: model
        onCloseRequested: AppRoot.popPage()
    }
    Component.onCompleted: {
        if (args.kind === "episod") model.startEpisode(args.id)
        else model.startMovie(args.id)
    }

    // The window is shown again when it changes mode; keys stay with the player.
    Connections {
        target: model.control
        function onPictureModeSwitched() { Qt.callLater(keys.forceActiveFocus) }
    }

    KeyListener {
        id: keys
        anchors.fill: parent
        handler: strip.visible ? strip.model : model.control

        Rectangle {
            anchors.fill: parent
            color: "black"
        }
        MpvVideoItem {
            objectName: "playerVideo"
            anchors.fill: parent
            engine: model.engine
        }
        PlayerControlBar {
            anchors.fill: parent
            control: model.control
        }
        PlayerEpisodList {
            id: strip
            visible: model.sideListShown
            anchors.bottom: parent.bottom
            width: parent.width
            screenModel: model
            onVisibleChanged: if (!visible) keys.forceActiveFocus()
        }
    }
    function forceActiveFocus() { keys.forceActiveFocus() }
}
