import QtQuick
import Orvane.Widgets
import Orvane.Details

// The series page: args.seriesId. The facts and buttons, then one tab per season and the
// chosen season's episodes.
BackgroundWidget {
    id: root
    objectName: "seriesDetailScreen"
    property var args: ({})
    readonly property var view: model.view
    readonly property bool large: AppRoot.isFullScreen(width, height)
    backgroundImage: "background.png"

    SeriesDetailScreenModel {
        id: model
        onCloseRequested: AppRoot.popPage()
    }
    Component.onCompleted: model.start(args.seriesId || "")

    Connections {
        target: model.view
        function onScrollEpisodesToStart() { grid.positionViewAtBeginning() }
        function onSelectionChanged() {
            if (root.view.selectedSeasonIndex >= 0) tabs.positionViewAtIndex(root.view.selectedSeasonIndex, ListView.Contain)
        }
        // The page scrolls so the highlight stays in view (areas: 0 buttons, 1 seasons, 2 episodes).
        function onFocusChanged() {
            const v = root.view
            if (v.focusArea === 0) page.contentY = 0
            else if (v.focusArea === 1) page.ensureVisible(tabs, 0, tabs.height)
            else page.ensureVisible(grid, Math.floor(v.focusedEpisode / grid.columns) * grid.cellHeight, grid.cellHeight)
        }
    }
    Binding {
        target: root.view
        when: root.view !== null
        property: "columns"
        value: grid.columns
    }

    KeyListener {
        id: keys
        anchors.fill: parent
        handler: root.view

        Image {
            anchors.fill: parent
            visible: root.view !== null && root.view.cover !== ""
            source: root.view ? root.view.cover : ""
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            Rectangle {
                anchors.fill: parent
                color: Theme.barrier87
            }
        }

        Flickable {
            id: page
            anchors.fill: parent
            contentHeight: body.height + 40
            clip: true
            interactive: contentHeight > height
            Behavior on contentY { NumberAnimation { duration: 200 } }
            function ensureVisible(item, top, height) {
                const y = item.mapToItem(body, 0, top).y + body.y
                if (y < contentY) contentY = Math.max(0, y - 20)
                else if (y + height > contentY + page.height)
                    contentY = Math.min(Math.max(0, contentHeight - page.height), y + height - page.height + 20)
            }

            Column {
                id: body
                x: 40
                y: 16
                width: page.width - 80
                spacing: 20

                Row {
                    spacing: 12
                    BackBtn {
                        objectName: "seriesBack"
                        anchors.verticalCenter: parent.verticalCenter
                        onPressed: if (root.view) root.view.goBack()
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("series")
                        color: Theme.hint
                        font: AppFonts.largeHeadline
                    }
                }

                DetailHeader {
                    width: parent.width
                    view: root.view
                    large: root.large
                    buttonsFocused: root.view !== null && root.view.focusArea === 0
                    playLabel: qsTrId("play")
                    onPlay: root.view.goToNext()
                    onTrailer: root.view.openYoutubeTrailer()
                    onLike: root.view.onLike()
                }

                ListView {
                    id: tabs
            keyNavigationEnabled: false  // the page's view-model takes the keys
                    objectName: "seasonTabs"
                    width: parent.width
                    height: 46
                    orientation: ListView.Horizontal
                    spacing: 6
                    clip: true
                    visible: count > 0
                    model: root.view ? root.view.seasons : []
                    delegate: Item {
                        id: tab
                        objectName: "seasonTab" + index
                        required property string modelData
                        required property int index
                        readonly property bool chosen: root.view.selectedSeasonIndex === index
                        width: tabText.implicitWidth + 32
                        height: tabs.height
                        Text {
                            id: tabText
                            anchors.centerIn: parent
                            text: tab.modelData
                            color: tab.chosen || tabMouse.containsMouse ? "white" : Theme.hint
                            font: AppFonts.largeTitle
                        }
                        Rectangle {
                            visible: tab.chosen
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 3
                            color: "#E53935"
                        }
                        // The keys on the season tabs: the chosen one is framed.
                        Rectangle {
                            objectName: "seasonTabFocus"
                            visible: tab.chosen && root.view.focusArea === 1
                            anchors.fill: parent
                            color: "transparent"
                            radius: 6
                            border.width: 2
                            border.color: "white"
                        }
                        MouseArea {
                            id: tabMouse
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.view.selectSeason(tab.index)
                        }
                    }
                }

                GridView {
                    id: grid
            keyNavigationEnabled: false  // the page's view-model takes the keys
                    objectName: "seriesEpisodes"
                    readonly property int columns: root.large ? 5 : 4
                    width: parent.width
                    cellWidth: width / columns
                    cellHeight: cellWidth * 0.95
                    height: Math.ceil(count / columns) * cellHeight
                    interactive: false
                    model: root.view ? root.view.episodes : []
                    delegate: Item {
                        id: slot
                        required property var modelData
                        required property int index
                        width: grid.cellWidth
                        height: grid.cellHeight
                        EpisodItem {
                            objectName: "seriesEpisode" + slot.index
                            anchors.fill: parent
                            anchors.margins: 6
                            episode: slot.modelData
                            seriesImage: root.view.poster
                            selected: root.view.focusArea === 2 ? root.view.focusedEpisode === slot.index
                                                                 : root.view.selectedEpisodIndex === slot.index
                            onTapped: root.view.onClickEpisod(slot.index)
                        }
                    }
                }
            }
        }

        LoadingWidget {
            anchors.centerIn: parent
            visible: root.view !== null && root.view.loading
        }
    }
    // The entry that had the keys when a page went on top may have been remade meanwhile (an
    // episode marked watched remakes the cards); the page takes the keys back itself then.
    Connections {
        target: AppRoot
        function onPagePopped() { refocus.restart() }
    }
    Timer {
        id: refocus
        interval: 100  // after the closed page is gone
        onTriggered: {
            const stack = root.parent ? root.parent.children : []
            if (stack.length > 0 && stack[stack.length - 1] === root && !root.activeFocus)
                keys.forceActiveFocus()
        }
    }
    function forceActiveFocus() { keys.forceActiveFocus() }
}
