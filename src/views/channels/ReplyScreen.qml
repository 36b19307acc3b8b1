import QtQuick
import Orvane.Widgets
import Orvane.Live

// Catch-up. Inside the home screen (no args): categories with archive, their channels and the
// chosen channel's archive by day. As a page (args.channelId): that channel's archive alone.
FocusScope {
    id: root
    objectName: "replyScreen"
    property var args: ({})
    readonly property var view: model.view
    readonly property bool single: !!(args && args.channelId)

    ReplyScreenModel {
        id: model
        onCloseRequested: AppRoot.popPage()
    }
    Component.onCompleted: {
        model.start(root.single ? root.args.channelId : "")
        if (root.single) grid.forceActiveFocus()
        else categoryList.forceActiveFocus()
    }
    Connections {
        target: model.view
        function onScrollChannelsToTop() { channelList.positionViewAtBeginning() }
        // Keys may have moved on meanwhile; only the row under the highlight follows.
        function onFocusCategoryRow(row) { categoryList.currentIndex = row }
        function onScrollDaysTo(index) { dayTabs.positionViewAtIndex(index, ListView.Beginning) }
    }

    // As a page Escape closes it; inside the home screen the home screen goes on with it.
    Keys.onEscapePressed: function(event) {
        if (root.view) root.view.goBack()
        event.accepted = root.single
    }

    // The page covers the window; the home screen's background does not reach here.
    Rectangle {
        anchors.fill: parent
        visible: root.single
        color: Theme.windowBg
        Image {
            anchors.fill: parent
            source: Theme.image("background.png")
            fillMode: Image.PreserveAspectCrop
            opacity: 0.35
        }
    }

    // Browse form: the left half.
    Item {
        id: lists
        visible: !root.single
        width: root.single ? 0 : parent.width / 2
        height: parent.height

        Text {
            id: heading
            text: qsTrId("catch_up")
            color: "white"
            font: AppFonts.largeHeadline
            y: 10
        }
        ListView {
            id: categoryList
            objectName: "replyCategoryList"
            anchors.top: heading.bottom
            anchors.topMargin: 20
            anchors.bottom: parent.bottom
            width: parent.width * 0.48
            visible: count > 0
            clip: true
            spacing: 4
            keyNavigationEnabled: true
            highlightFollowsCurrentItem: false
            model: root.view ? root.view.categories : null
            KeyNavigation.right: channelList
            Keys.onReturnPressed: root.view.selectCategory(currentIndex)
            Keys.onEnterPressed: root.view.selectCategory(currentIndex)
            delegate: CategoryItem {
                required property var row
                required property int index
                width: categoryList.width
                label: row.title
                count: row.count
                selected: index === root.view.selectedCategoryIndex
                highlightedRow: root.view.categoryActive && selected
                focus: ListView.isCurrentItem
                onTapped: {
                    categoryList.currentIndex = index
                    categoryList.forceActiveFocus()
                    root.view.selectCategory(index)
                }
            }
        }
        ListView {
            id: channelList
            objectName: "replyChannelList"
            anchors.top: categoryList.top
            anchors.bottom: parent.bottom
            anchors.left: categoryList.right
            anchors.leftMargin: 16
            anchors.right: parent.right
            clip: true
            spacing: 4
            keyNavigationEnabled: true
            highlightFollowsCurrentItem: false
            model: root.view ? root.view.channels : null
            currentIndex: root.view ? Math.max(0, root.view.selectedChannelIndex) : 0
            KeyNavigation.left: categoryList
            KeyNavigation.right: root.view && root.view.days.length > 0 ? dayTabs : null
            Keys.onReturnPressed: root.view.selectChannelRow(currentIndex)
            Keys.onEnterPressed: root.view.selectChannelRow(currentIndex)
            delegate: ChannelItem {
                required property var row
                required property int index
                width: channelList.width
                channel: row
                showArchive: false
                selected: index === root.view.selectedChannelIndex
                focus: ListView.isCurrentItem
                onTapped: {
                    channelList.currentIndex = index
                    root.view.selectChannelRow(index)
                }
            }
        }
    }

    // The detail pane: the right half, or the whole page.
    Item {
        id: pane
        objectName: "replyDetail"
        x: root.single ? 40 : lists.width + 24
        y: root.single ? 30 : 10
        width: root.single ? parent.width - 80 : parent.width - x
        height: parent.height - y - 10
        visible: root.single || (root.view !== null && root.view.channels.count > 0)

        Row {
            id: pageHeading
            visible: root.single
            height: root.single ? 50 : 0
            spacing: 12
            BackBtn {
                objectName: "replyBack"
                anchors.verticalCenter: parent.verticalCenter
                onPressed: root.view.goBack()
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("epg")
                color: "white"
                font: AppFonts.largeHeadline
            }
        }

        Column {
            id: detail
            anchors.top: pageHeading.bottom
            anchors.topMargin: root.single ? 16 : 0
            width: parent.width
            spacing: 10
            Text {
                text: root.view ? (root.view.channel.title || "") : ""
                color: Theme.hint
                font: AppFonts.mediumTitle
            }
            FadeText {
                objectName: "replyProgramTitle"
                width: parent.width
                text: root.view ? (root.view.detail.title || "") : ""
                color: "white"
                font: AppFonts.largeHeadline
            }
            Row {
                spacing: 8
                visible: root.view !== null && root.view.detail.start !== undefined
                Text {
                    text: root.view ? (root.view.detail.start || "") : ""
                    color: "#4CAF50"
                    font: AppFonts.mediumTitle
                }
                Text { text: "-"; color: "white"; font: AppFonts.mediumTitle }
                Text {
                    text: root.view ? (root.view.detail.stop || "") : ""
                    color: "#F44336"
                    font: AppFonts.mediumTitle
                }
                Image {
                    width: 20
                    height: 20
                    anchors.verticalCenter: parent.verticalCenter
                    source: Theme.image("timmer.png")
                }
                Text {
                    objectName: "replyLength"
                    text: root.view ? (root.view.detail.length || "") : ""
                    color: "white"
                    font: AppFonts.mediumTitle
                }
            }
            Text {
                width: parent.width
                text: root.view ? (root.view.detail.description || "") : ""
                color: Theme.hint
                font: AppFonts.largeBody
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }
        }

        LoadingWidget {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: detail.bottom
            anchors.topMargin: 60
            visible: root.view !== null && root.view.loading
        }

        Text {
            objectName: "replyEmpty"
            anchors.top: detail.bottom
            anchors.topMargin: 60
            width: parent.width
            visible: text !== ""
            text: root.view ? root.view.emptyText : ""
            color: Theme.hint
            font: AppFonts.largeBody
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }

        ListView {
            id: dayTabs
            objectName: "replyDays"
            anchors.top: detail.bottom
            anchors.topMargin: 16
            width: parent.width
            height: 44
            visible: root.view !== null && !root.view.loading && root.view.days.length > 0
            orientation: ListView.Horizontal
            clip: true
            spacing: 8
            keyNavigationEnabled: true
            highlightFollowsCurrentItem: false
            model: root.view ? root.view.days : []
            currentIndex: root.view ? root.view.selectedDayIndex : 0
            KeyNavigation.left: root.single ? null : channelList
            KeyNavigation.down: grid
            Keys.onReturnPressed: root.view.selectDay(currentIndex)
            Keys.onEnterPressed: root.view.selectDay(currentIndex)
            delegate: Rectangle {
                id: tab
                required property string modelData
                required property int index
                readonly property bool chosen: index === root.view.selectedDayIndex
                width: dayText.implicitWidth + 28
                height: 44
                radius: 6
                color: activeFocus || tabMouse.containsMouse ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
                border.color: activeFocus ? Theme.goldBorder : "transparent"
                border.width: 2
                focus: ListView.isCurrentItem
                Text {
                    id: dayText
                    anchors.centerIn: parent
                    text: tab.modelData
                    color: tab.chosen ? "white" : Theme.hint
                    font: AppFonts.mediumTitle
                }
                Rectangle {
                    visible: tab.chosen
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 4
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: dayText.implicitWidth
                    height: 3
                    color: Theme.gold1
                }
                MouseArea {
                    id: tabMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        dayTabs.currentIndex = tab.index
                        root.view.selectDay(tab.index)
                    }
                }
            }
        }

        GridView {
            id: grid
            objectName: "replyPrograms"
            readonly property int columns: root.single ? 5 : 3
            anchors.top: dayTabs.bottom
            anchors.topMargin: 12
            anchors.bottom: parent.bottom
            width: parent.width
            visible: dayTabs.visible
            clip: true
            cellWidth: width / columns
            cellHeight: 142
            keyNavigationEnabled: true
            highlightFollowsCurrentItem: false
            model: root.view ? root.view.programs : []
            currentIndex: root.view ? Math.max(0, root.view.selectedProgramIndex) : 0
            KeyNavigation.left: root.single ? null : channelList
            onCurrentIndexChanged: if (activeFocus && root.view) root.view.pointProgram(currentIndex)
            onActiveFocusChanged: if (activeFocus && root.view) root.view.pointProgram(currentIndex)
            Keys.onUpPressed: function(event) {
                if (currentIndex >= columns) moveCurrentIndexUp()
                else dayTabs.forceActiveFocus()
            }
            Keys.onReturnPressed: root.view.clickProgram(currentIndex)
            Keys.onEnterPressed: root.view.clickProgram(currentIndex)
            delegate: Item {
                id: slot
                required property var modelData
                required property int index
                width: grid.cellWidth
                height: grid.cellHeight
                ReplyProgramItem {
                    objectName: "replyProgram" + slot.index
                    anchors.fill: parent
                    anchors.margins: 6
                    program: slot.modelData
                    chosen: slot.index === Math.max(0, root.view.selectedProgramIndex)
                    border.color: grid.activeFocus && slot.GridView.isCurrentItem ? Theme.goldBorder
                                  : chosen ? "white" : "transparent"
                    onPointed: {
                        grid.currentIndex = slot.index
                        root.view.pointProgram(slot.index)
                    }
                    onTapped: {
                        grid.currentIndex = slot.index
                        root.view.clickProgram(slot.index)
                    }
                }
            }
        }
    }
}
