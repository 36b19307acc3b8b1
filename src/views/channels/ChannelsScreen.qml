import QtQuick
import QtQuick.Window
import Orvane.Widgets
import Orvane.Player
import Orvane.Playback
import Orvane.Live

// Live TV: categories, the channels of the chosen one, and the preview with its guide; the
// previewed channel chosen again plays full screen on the same engine.
FocusScope {
    id: root
    objectName: "channelsScreen"
    signal fullScreenToggled()
    readonly property var view: live.view

    LiveScreenModel {
        id: live
        onFullScreenToggled: {
            root.fullScreenToggled()
            if (live.fullPlayer) fullKeys.forceActiveFocus()
            else channelList.forceActiveFocus()
        }
    }
    Connections {
        target: live.view
        function onScrollChannelsToTop() { channelList.positionViewAtBeginning() }
        // The highlight follows the chosen category; the keys go there too when nothing on this
        // page holds them (after the PIN prompt closed), and stay where they are otherwise.
        function onFocusCategoryRow(row) {
            categoryList.currentIndex = row
            if (!root.activeFocus) categoryList.forceActiveFocus()
        }
    }
    DrawnMark {
        id: drawnMark
        page: root
    }
    Component.onCompleted: {
        if (channelList.count > 0) {
            channelList.drawnMarked = true
            drawnMark.drawn("live channel list drawn: " + channelList.count + " rows")
        }
        const c = live.view.selectedCategoryIndex
        if (c > 7) categoryList.positionViewAtIndex(c - 3, ListView.Beginning)
        const ch = live.view.selectedChannelIndex
        if (ch > 7) channelList.positionViewAtIndex(ch - 3, ListView.Beginning)
        categoryList.currentIndex = Math.max(0, c)
        categoryList.forceActiveFocus()
    }

    Item {
        anchors.fill: parent
        visible: !live.fullPlayer

        Text {
            id: heading
            text: qsTrId("live")
            color: "white"
            font: AppFonts.largeHeadline
            y: 10
        }

        SearchView {
            id: categorySearch
            anchors.top: heading.bottom
            anchors.topMargin: 12
            width: categoryList.width
            kind: ContentsType.Channel  // the catalogue's category search
            navDown: categoryList
            navRight: channelList
        }

        ListView {
            id: categoryList
            objectName: "categoryList"
            anchors.top: categorySearch.bottom
            anchors.topMargin: 12
            anchors.bottom: parent.bottom
            width: parent.width * 0.24
            clip: true
            spacing: 4
            focus: true
            keyNavigationEnabled: true
            highlightFollowsCurrentItem: false
            model: live.view.categories
            reuseItems: true  // a search remakes the rows: the delegates are kept and refilled
            KeyNavigation.right: channelList
            Keys.onUpPressed: function(event) {
                if (currentIndex > 0) decrementCurrentIndex()
                else categorySearch.field.forceActiveFocus()
            }
            Keys.onReturnPressed: live.view.selectCategory(currentIndex)
            Keys.onEnterPressed: live.view.selectCategory(currentIndex)
            delegate: CategoryItem {
                id: categoryRow
                required property var row
                required property int index
                width: categoryList.width
                label: row.title
                count: row.count
                selected: index === live.view.selectedCategoryIndex
                focus: ListView.isCurrentItem
                // The special lists lead and stay where they are.
                draggable: index >= live.view.fixedCategoryRows
                opacity: dragging ? 0 : 1
                onTapped: {
                    categoryList.currentIndex = index
                    live.view.selectCategory(index)
                }
                onDragMoved: function(sceneY) {
                    dragImage.label = label
                    dragImage.y = root.mapFromItem(null, 0, sceneY).y - dragImage.height / 2
                    dragImage.visible = true
                }
                onDropped: function(sceneY) {
                    dragImage.visible = false
                    const y = categoryList.mapFromItem(null, 0, sceneY).y + categoryList.contentY
                    const to = categoryList.indexAt(10, y)
                    live.view.moveCategory(index, to)
                }
            }
        }

        ListView {
            id: channelList
            objectName: "channelList"
            anchors.top: categoryList.top
            anchors.bottom: parent.bottom
            anchors.left: categoryList.right
            anchors.leftMargin: 20
            width: parent.width * 0.36
            clip: true
            spacing: 4
            keyNavigationEnabled: true
            highlightFollowsCurrentItem: false
            model: live.view.channels
            reuseItems: true
            property bool drawnMarked: false
            onCountChanged: {
                if (drawnMarked || count === 0) return
                drawnMarked = true
                drawnMark.drawn("live channel list drawn: " + count + " rows")
            }
            currentIndex: Math.max(0, live.view.selectedChannelIndex)
            KeyNavigation.left: categoryList
            KeyNavigation.right: epgButton
            Keys.onReturnPressed: live.view.selectChannelRow(currentIndex)
            Keys.onEnterPressed: live.view.selectChannelRow(currentIndex)
            delegate: ChannelItem {
                required property var row
                required property int index
                width: channelList.width
                channel: row
                showArchive: live.showArchiveIcon
                selected: index === live.view.selectedChannelIndex
                focus: ListView.isCurrentItem
                onTapped: {
                    channelList.currentIndex = index
                    live.view.selectChannelRow(index)
                }
            }
        }

        // A catalogue without channels (the panel could not be reached) says so.
        Text {
            objectName: "liveEmpty"
            anchors.top: categoryList.top
            anchors.topMargin: 60
            anchors.left: channelList.left
            anchors.right: parent.right
            visible: text !== ""
            text: live.view.emptyText
            color: Theme.hint
            font: AppFonts.largeBody
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }

        Column {
            id: pane
            objectName: "previewPane"
            anchors.top: categoryList.top
            anchors.left: channelList.right
            anchors.leftMargin: 20
            anchors.right: parent.right
            spacing: 12
            visible: live.view.previewChannel.id !== "none"

            Rectangle {
                id: previewBox
                objectName: "previewBox"
                width: parent.width
                height: width * 9 / 16
                color: "black"
                // The video lives here, or in the full-screen area; one view, so one render
                // context on the engine.
                Item { id: previewVideoSlot; anchors.fill: parent }
                Loader {
                    anchors.fill: parent
                    active: live.previewPlayer !== null && !live.fullPlayer && !live.view.previewLocked
                    sourceComponent: PlayerControlBar { control: live.previewPlayer.control }
                }
                LockedPreview {
                    objectName: "previewLockedView"
                    anchors.fill: parent
                    visible: live.view.previewLocked && !live.fullPlayer
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: live.previewClicked()
                }
            }
            Row {
                width: parent.width
                spacing: 8
                Text {
                    width: parent.width - 30
                    text: live.view.previewChannel.title || ""
                    color: "white"
                    font: AppFonts.largeTitle
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Image {
                    visible: live.view.previewChannel.liked === true
                    width: 22
                    height: 22
                    source: Theme.image("favorite.svg")
                }
            }
            Repeater {
                model: live.view.programs.slice(0, 4)
                ProgramItem {
                    required property var modelData
                    required property int index
                    width: pane.width
                    program: modelData
                    current: index === 0
                }
            }
            // The buttons go on to a second line when the pane is narrow.
            Flow {
                width: parent.width
                spacing: 16
                NormalBtn {
                    id: epgButton
                    objectName: "epgButton"
                    label: qsTrId("epg").toUpperCase()
                    image: "detail_icon.png"
                    btnWidth: 170
                    highlighted: activeFocus
                    KeyNavigation.left: channelList
                    KeyNavigation.right: guideGridButton
                    onTapped: live.openGuide()
                    Keys.onReturnPressed: live.openGuide()
                }
                NormalBtn {
                    id: guideGridButton
                    objectName: "guideGridButton"
                    label: qsTrId("full_guide").toUpperCase()
                    image: "detail_icon.png"
                    btnWidth: 190
                    highlighted: activeFocus
                    KeyNavigation.left: epgButton
                    KeyNavigation.right: favoriteButton
                    onTapped: live.openGuideGrid()
                    Keys.onReturnPressed: live.openGuideGrid()
                }
                NormalBtn {
                    id: favoriteButton
                    objectName: "favoriteButton"
                    label: live.view.previewChannel.liked === true ? qsTrId("remove_favorites") : qsTrId("favorite")
                    image: "favorite.svg"
                    btnWidth: 230
                    highlighted: activeFocus
                    KeyNavigation.left: guideGridButton
                    onTapped: live.view.toggleFavorite()
                    Keys.onReturnPressed: live.view.toggleFavorite()
                }
            }
        }
    }

    // The category being moved, under the pointer.
    Rectangle {
        id: dragImage
        property string label: ""
        visible: false
        z: 3
        x: categoryList.x
        width: Math.max(100, Math.min(categoryList.width, (Window.window ? Window.window.width : 1000) * 0.15))
        height: 50
        radius: 6
        color: Qt.rgba(0.2, 0.2, 0.2, 0.95)
        border.color: Theme.goldBorder
        border.width: 2
        Text {
            anchors.fill: parent
            anchors.leftMargin: 14
            verticalAlignment: Text.AlignVCenter
            text: dragImage.label
            elide: Text.ElideRight
            color: "white"
            font: AppFonts.mediumTitle
        }
    }

    // Full screen: the same engine under the whole overlay; the overlay has the keys.
    KeyListener {
        id: fullKeys
        anchors.fill: parent
        visible: live.fullPlayer !== null
        handler: live.fullPlayer ? live.fullPlayer.control : null
        // The guide key opens the full guide over the picture.
        onKeyPressed: function(key) { if (key === AppKey.Guide) live.openGuideGrid() }
        // The window is shown again when it changes size; the keys stay with the player.
        Connections {
            target: live.fullPlayer
            function onPictureModeSwitched() {
                // Not when the switch was on the way to another page (the guide key).
                Qt.callLater(function() { if (live.fullPlayer) fullKeys.forceActiveFocus() })
            }
        }
        Rectangle {
            anchors.fill: parent
            color: "black"
            Item { id: fullVideoSlot; anchors.fill: parent }
        }
        LockedPreview {
            objectName: "fullLockedView"
            anchors.fill: parent
            visible: live.view.previewLocked
        }
        Loader {
            objectName: "fullScreenPlayer"
            anchors.fill: parent
            active: live.fullPlayer !== null
            sourceComponent: PlayerControlBar { control: live.fullPlayer.control }
        }
    }

    MpvVideoItem {
        objectName: "liveVideo"
        parent: live.fullPlayer ? fullVideoSlot : previewVideoSlot
        anchors.fill: parent
        engine: live.engine
        // An adult channel waiting for its PIN shows nothing of itself.
        visible: live.previewPlayer !== null && !live.view.previewLocked
                 && (live.fullPlayer !== null || live.previewPlayer.showVideo)
    }
}
