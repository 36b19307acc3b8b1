import QtQuick
import QtQuick.Window
import Orvane.Widgets
import Orvane.Playback

// The layer over a video view: the status (loading, no signal), and, while the pointer moves over
// it, the top, middle and bottom bars and the settings panel.
Item {
    id: root
    objectName: "playerControlBar"
    required property PlayerControlModel control
    readonly property bool barsShown: !control.preview && control.overlayVisible && !control.pictureMode

    // Subtitles rise above the bottom bar while it shows; the overlay decides when.
    readonly property real bottomBarShare: height > 0 ? (bottomBar.height + 12) / height : 0
    onBottomBarShareChanged: control.setBottomBarShare(bottomBarShare)
    Component.onCompleted: {
        control.setWindow(Window.window)
        control.setBottomBarShare(bottomBarShare)
    }

    // Passive, so moving over the buttons still counts as being over the player.
    HoverHandler {
        onPointChanged: if (hovered) root.control.pointerAt(point.scenePosition.x, point.scenePosition.y)
        onHoveredChanged: hovered ? root.control.pointerAt(point.scenePosition.x, point.scenePosition.y)
                                  : root.control.leave()
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onPressed: {
            if (root.control.pictureMode && root.Window.window)
                root.Window.window.startSystemMove()
        }
        onClicked: root.control.tap()
    }

    LoadingWidget {
        objectName: "playerLoading"
        anchors.centerIn: parent
        size: 80
        visible: root.control.showLoading
    }
    NosignalWidget {
        anchors.fill: parent
        visible: root.control.showNoSignal
    }

    // Picture mode: only a way back out.
    ControlButton {
        objectName: "pipOutButton"
        visible: root.control.pictureMode && root.control.overlayVisible
        x: 8; y: 8
        image: "pip_out.png"
        onPressed: root.control.setPictureMode(false)
    }

    Rectangle {
        id: topBar
        objectName: "playerTopBar"
        visible: root.barsShown
        width: parent.width
        height: 60
        color: Qt.rgba(0, 0, 0, 0.55)
        BackBtn {
            id: backButton
            objectName: "playerBack"
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            onPressed: root.control.goBack()
        }
        Rectangle {
            objectName: "playerBackFocus"
            visible: root.control.focusedButton === PlayerControlModel.Back
            anchors.centerIn: backButton
            width: 54; height: 54
            radius: 27
            color: "transparent"
            border.color: Theme.gold1
            border.width: 3
        }
        Text {
            anchors.centerIn: parent
            width: parent.width - 500
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: root.control.title
            color: "white"
            font: AppFonts.largeTitle
        }
        TimeCounter {
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    // Middle: the volume column at the left, picture mode at the right.
    Item {
        visible: root.barsShown
        anchors.top: topBar.bottom
        anchors.bottom: bottomBar.top
        width: parent.width
        Column {
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            ControlButton { objectName: "volumeUpButton"; focused: root.control.focusedButton === PlayerControlModel.VolumeUp; label: "+"; onPressed: root.control.volumeUp() }
            Rectangle {
                objectName: "volumeSlider"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 6
                height: 140
                radius: 3
                color: Qt.rgba(1, 1, 1, 0.24)
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    radius: 3
                    height: parent.height * Math.max(0, Math.min(1, root.control.volume / 200))
                    color: "white"
                }
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -10
                    function apply(m) { root.control.setVolumeFraction(1 - (m.y - 10) / (height - 20)) }
                    onPressed: function(m) { apply(m) }
                    onPositionChanged: function(m) { if (pressed) apply(m) }
                }
            }
            ControlButton { objectName: "volumeDownButton"; focused: root.control.focusedButton === PlayerControlModel.VolumeDown; label: "\u2212"; onPressed: root.control.volumeDown() }
        }
        ControlButton {
            objectName: "pipInButton"
            focused: root.control.focusedButton === PlayerControlModel.PictureIn
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            image: "pip_in.png"
            onPressed: root.control.setPictureMode(true)
        }
    }

    Rectangle {
        id: bottomBar
        objectName: "playerBottomBar"
        visible: root.barsShown
        anchors.bottom: parent.bottom
        width: parent.width
        height: content.implicitHeight + 20
        color: Qt.rgba(0, 0, 0, 0.55)

        Column {
            id: content
            x: 20
            y: 10
            width: parent.width - 40
            spacing: 6

            // Channel, programme on air and the next one.
            Item {
                visible: root.control.showChannelInfo
                width: parent.width
                height: 86
                readonly property var info: root.control.channelInfo
                NetImage {
                    id: logo
                    width: 50; height: 50
                    source: parent.info.logo || ""
                    fillMode: Image.PreserveAspectFit
                }
                Text {
                    anchors.left: logo.right
                    anchors.leftMargin: 12
                    width: parent.width - 70
                    text: parent.info.title || ""
                    color: "white"
                    font: AppFonts.largeTitle
                    maximumLineCount: 2
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                }
                Row {
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    spacing: 8
                    visible: parent.info.nowTitle !== undefined
                    LiveMarkWidget { visible: parent.parent.info.nowLive === true }
                    Text {
                        visible: parent.parent.info.nowLive === true && root.control.videoSizeText.length > 0
                        text: root.control.videoSizeText + "   " + root.control.decoderText
                        color: "white"; font: AppFonts.smallTitle
                    }
                    Text {
                        text: (parent.parent.info.nowStart || "") + "   " + (parent.parent.info.nowTitle || "")
                        color: "white"; font: AppFonts.mediumTitle
                    }
                }
                Row {
                    anchors.bottom: parent.bottom
                    anchors.right: parent.right
                    spacing: 8
                    visible: parent.info.nextTitle !== undefined
                    Text {
                        text: (parent.parent.info.nextStart || "") + "   " + (parent.parent.info.nextTitle || "")
                        color: Theme.hint; font: AppFonts.mediumTitle
                    }
                    LiveMarkWidget { visible: parent.parent.info.nextLive === true }
                }
            }

            PlayerSeekBar {
                objectName: "seekBar"
                visible: root.control.showSeekBar
                width: parent.width
                control: root.control
            }

            // The indicator line.
            Item {
                width: parent.width
                height: 28
                readonly property var ind: root.control.indicator
                Text {
                    visible: parent.ind.mode === PlayerControlModel.Time
                    text: parent.ind.position || ""
                    color: "white"; font: AppFonts.mediumTitle
                }
                Text {
                    visible: parent.ind.mode === PlayerControlModel.Time
                    anchors.right: parent.right
                    text: parent.ind.duration || ""
                    color: "white"; font: AppFonts.mediumTitle
                }
                Row {
                    visible: parent.ind.mode === PlayerControlModel.Live
                    spacing: 8
                    LiveMarkWidget {}
                    Text {
                        objectName: "videoInfo"
                        text: root.control.videoSizeText + "   " + root.control.decoderText
                        color: "white"; font: AppFonts.smallTitle
                    }
                }
                Rectangle {
                    visible: parent.ind.mode === PlayerControlModel.Live || parent.ind.mode === PlayerControlModel.Line
                    anchors.bottom: parent.bottom
                    width: parent.width; height: 3; color: "white"
                }
                Rectangle {
                    visible: parent.ind.mode === PlayerControlModel.Progress
                    y: 4
                    width: parent.width; height: 3; color: Qt.rgba(1, 1, 1, 0.3)
                    Rectangle { width: parent.width * (parent.parent.ind.fraction || 0); height: 3; color: "white" }
                }
                Text {
                    visible: parent.ind.mode === PlayerControlModel.Progress
                    anchors.bottom: parent.bottom
                    text: parent.ind.start || ""
                    color: "white"; font: AppFonts.smallTitle
                }
                Text {
                    visible: parent.ind.mode === PlayerControlModel.Progress
                    anchors.bottom: parent.bottom
                    anchors.right: parent.right
                    text: parent.ind.stop || ""
                    color: "white"; font: AppFonts.smallTitle
                }
            }

            Item {
                width: parent.width
                height: 50
                Row {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    ControlButton { objectName: "audioButton"; focused: root.control.focusedButton === PlayerControlModel.Audio; label: "AUDIO"; onPressed: root.control.openAudioTracks() }
                    ControlButton { objectName: "subtitleButton"; focused: root.control.focusedButton === PlayerControlModel.Subtitle; image: "subtitle.png"; onPressed: root.control.openSubtitleTracks() }
                }
                Row {
                    anchors.centerIn: parent
                    spacing: 14
                    ControlButton { objectName: "prevButton"; focused: root.control.focusedButton === PlayerControlModel.Previous; glyph: "prev"; onPressed: root.control.skip(false) }
                    ControlButton { objectName: "backTenButton"; focused: root.control.focusedButton === PlayerControlModel.BackTen; label: "-10"; onPressed: root.control.seekBack() }
                    ControlButton {
                        objectName: "playButton"
                        focused: root.control.focusedButton === PlayerControlModel.PlayPause
                        size: 52
                        glyph: root.control.paused ? "play" : "pause"
                        onPressed: root.control.playOrPause()
                    }
                    ControlButton { objectName: "forwardTenButton"; focused: root.control.focusedButton === PlayerControlModel.ForwardTen; label: "+10"; onPressed: root.control.seekForward() }
                    ControlButton { objectName: "nextButton"; focused: root.control.focusedButton === PlayerControlModel.Next; glyph: "next"; onPressed: root.control.skip(true) }
                }
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    ControlButton { objectName: "repeatButton"; focused: root.control.focusedButton === PlayerControlModel.Repeat; image: root.control.repeatIcon; onPressed: root.control.toggleRepeat() }
                    ControlButton { objectName: "settingsButton"; focused: root.control.focusedButton === PlayerControlModel.Settings; label: "\u2261"; onPressed: root.control.openSettings(!root.control.settingsOpen) }
                    ControlButton { objectName: "fullScreenButton"; focused: root.control.focusedButton === PlayerControlModel.FullScreen; label: root.control.viewFullScreen ? "\u2199" : "\u2197"; onPressed: root.control.toggleViewFullScreen() }
                }
            }
            ControlButton {
                objectName: "episodesButton"
                focused: root.control.focusedButton === PlayerControlModel.Episodes
                visible: root.control.showEpisodesButton
                anchors.horizontalCenter: parent.horizontalCenter
                size: 32
                label: "\u2304"
                onPressed: root.control.requestEpisodes()
            }
        }
    }

    // What a key did while the bars are hidden: the volume or the new position, for a moment.
    Rectangle {
        objectName: "playerOsd"
        visible: !root.control.preview && root.control.osd.kind !== undefined && !root.barsShown
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.min(60, parent.height / 8)
        width: Math.max(osdRow.implicitWidth + 40, 220)
        height: 64
        radius: 12
        color: Qt.rgba(0, 0, 0, 0.6)
        Row {
            id: osdRow
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            spacing: 10
            PlayerGlyph {
                visible: root.control.osd.kind === "volume"
                width: 24; height: 24
                glyph: "volume"
            }
            Text {
                objectName: "playerOsdText"
                text: root.control.osd.text || ""
                color: "white"
                font: AppFonts.largeTitle
            }
        }
        Rectangle {
            visible: (root.control.osd.fraction || 0) >= 0
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            width: parent.width - 40; height: 4; radius: 2
            color: Qt.rgba(1, 1, 1, 0.24)
            Rectangle {
                width: parent.width * Math.max(0, Math.min(1, root.control.osd.fraction || 0))
                height: parent.height; radius: 2
                color: "white"
            }
        }
    }

    PlayerSettingsPanel {
        visible: root.control.settingsOpen && !root.control.preview
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        control: root.control
    }
}
