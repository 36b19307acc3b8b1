import QtQuick
import QtQuick.Window
import Orvane.Widgets
import Orvane.Playlist

// The Playlist entry's page: the playlists as tiles on the left, where to manage them on the
// right.
FocusScope {
    id: root
    objectName: "playlistScreen"
    // The loader hands the keys on to this page, and it to its key item.
    focus: true
    readonly property var model: playlists
    readonly property bool large: AppRoot.isFullScreen(Window.width, Window.height)

    PlaylistViewModel {
        id: playlists
        onFocusRequested: keys.forceActiveFocus()
    }

    Item {
        id: keys
        objectName: "playlistKeys"
        width: 1
        height: 1
        focus: true
        Keys.onPressed: function(event) { event.accepted = playlists.handleQtKey(event.key) }
    }

    Rectangle {
        id: left
        objectName: "playlistTiles"
        width: Math.round(root.width * 5 / 8)
        height: root.height
        color: Theme.dialogBg

        Flickable {
            anchors.fill: parent
            anchors.leftMargin: 40
            anchors.rightMargin: 30
            contentHeight: column.height + 40
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: column
                width: parent.width
                spacing: 0
                HeaderView {
                    objectName: "playlistHeader"
                    width: parent.width
                    topPadding: 40
                    bottomPadding: 30
                    text: qsTrId("playlist")
                }
                Grid {
                    objectName: "playlistGrid"
                    columns: 3
                    rowSpacing: 15
                    columnSpacing: 15
                    Repeater {
                        model: playlists.tiles
                        PlaylistItem {
                            required property var modelData
                            required property int index
                            objectName: "playlistTile" + index
                            name: modelData.name
                            add: modelData.add
                            selected: modelData.selected
                            focused: playlists.focusedIndex === index
                            onHovered: playlists.hover(index)
                            onClicked: playlists.click(index)
                        }
                    }
                }
                Item { width: 1; height: 40 }
                Text {
                    objectName: "notificationTitle"
                    width: parent.width
                    text: qsTrId("notification_title")
                    color: "white"
                    font: AppFonts.style(20, 700, 0.5)
                    wrapMode: Text.Wrap
                }
                Item { width: 1; height: 10 }
                Text {
                    width: parent.width
                    text: qsTrId("notification_body")
                    color: Theme.hint
                    font: AppFonts.largeBody
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    Column {
        id: right
        objectName: "playlistWebsite"
        anchors.left: left.right
        anchors.leftMargin: 30
        anchors.right: parent.right
        anchors.rightMargin: 10
        y: root.large ? 200 : 150
        spacing: 18

        NormalBtn {
            objectName: "openWebsiteButton"
            width: parent.width
            btnWidth: parent.width - 10
            btnHeight: 50
            label: qsTrId("open_website")
            labelFont: AppFonts.largeTitle
            bgColor: "#2F2F2F"
            onTapped: playlists.openWebsite()
        }
        NormalBtn {
            objectName: "websiteAddressButton"
            width: parent.width
            btnWidth: parent.width - 10
            btnHeight: 44
            radius: 22
            label: playlists.websiteAddress
            labelFont: AppFonts.mediumTitle
            bgColor: "transparent"
            borderColor: "white"
            onTapped: playlists.openWebsite()
        }
        Text {
            width: parent.width
            text: qsTrId("to_add_manage")
            color: "white"
            font: AppFonts.mediumTitle
            wrapMode: Text.Wrap
        }
        CopyTextWidget {
            objectName: "macCopy"
            width: parent.width - 5
            label: qsTrId("mac_address")
            text: playlists.macAddress
            onCopyRequested: playlists.copyMac()
        }
        CopyTextWidget {
            objectName: "deviceKeyCopy"
            width: parent.width - 5
            label: qsTrId("device_key")
            text: playlists.deviceKey
            onCopyRequested: playlists.copyDeviceKey()
        }
    }

    // A playlist change is running: the page waits under the spinner.
    Rectangle {
        anchors.fill: parent
        visible: playlists.busy
        color: Qt.rgba(0, 0, 0, 0.35)
        MouseArea { anchors.fill: parent; hoverEnabled: true }
        LoadingWidget {
            objectName: "playlistBusy"
            anchors.centerIn: parent
            size: 80
        }
    }
}
