import QtQuick
import QtQuick.Window
import Orvane.Widgets
import Orvane.Live
import Orvane.Contents

// The browser: the category column with its search box on the left; on the right the title of
// the card under the highlight, the sort button, its details and the poster grid. The keyboard
// highlight lives in the view-model; the items here follow it.
FocusScope {
    id: root
    objectName: "contentScreen"
    property var frame: null
    readonly property var view: frame ? frame.view : null
    readonly property bool large: AppRoot.isFullScreen(Window.width, Window.height)
    signal backgroundRequested(string address)
    signal leaveRequested()
    // Moves made by the pointer do not scroll.
    property bool pointerMove: false
    // Where the pointer was when it last chose a card: cards scrolled under a resting pointer
    // do not take the highlight from the keys.
    property point pointerAt: Qt.point(-1, -1)
    HoverHandler { id: pointer }

    Keys.onPressed: function(event) {
        event.accepted = root.frame.handleQtKey(event.key, event.isAutoRepeat)
    }

    function followFocus() {
        if (!root.view)
            return
        const area = root.view.focusArea
        const index = root.view.focusIndex
        if (area === ContentsViewModel.SearchArea) {
            categorySearch.field.forceActiveFocus()
        } else if (area === ContentsViewModel.CategoryArea) {
            categoryList.currentIndex = index
            categoryList.positionViewAtIndex(index, ListView.Contain)
            categoryList.forceActiveFocus()
        } else if (area === ContentsViewModel.GridArea) {
            grid.currentIndex = index
            if (!root.pointerMove) grid.positionViewAtIndex(index, GridView.Contain)
            grid.forceActiveFocus()
        } else {
            orderBy.forceActiveFocus()
        }
    }
    function syncWindow() { if (root.view) root.view.setWindowSize(Window.width, Window.height) }
    onLargeChanged: syncWindow()

    Connections {
        target: root.view
        function onFocusChanged() { root.followFocus() }
        function onScrollGridToTop() { grid.positionViewAtBeginning() }
        function onBackgroundImage(address) { root.backgroundRequested(address) }
        function onLeaveRequested() { root.leaveRequested() }
    }
    Component.onCompleted: {
        syncWindow()
        if (view.header.image) root.backgroundRequested(view.header.image)
        view.setFocus(ContentsViewModel.CategoryArea, Math.max(0, view.selectedCategoryIndex))
        if (view.selectedCategoryIndex > 7)
            categoryList.positionViewAtIndex(view.selectedCategoryIndex - 3, ListView.Beginning)
        followFocus()
    }

    Text {
        id: heading
        objectName: "contentsHeading"
        text: root.view && root.view.series ? qsTrId("series") : qsTrId("movies")
        color: "white"
        font: AppFonts.largeHeadline
        y: 10
    }

    LoadingWidget {
        objectName: "contentsLoading"
        anchors.centerIn: parent
        width: 80
        height: 80
        visible: root.view !== null && root.view.loading
    }

    // The left column, a fifth of the width.
    Item {
        id: left
        anchors.top: heading.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        width: parent.width / 5
        visible: root.view !== null && !root.view.loading

        SearchView {
            id: categorySearch
            width: parent.width
            kind: root.view ? root.view.kind : 0
            hint: qsTrId("search_category")
            Connections {
                target: categorySearch.field
                function onActiveFocusChanged() {
                    if (categorySearch.field.activeFocus) root.view.setFocus(ContentsViewModel.SearchArea, 0)
                }
            }
        }

        ListView {
            id: categoryList
            objectName: "contentCategoryList"
            anchors.top: categorySearch.bottom
            anchors.topMargin: 12
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            spacing: 4
            keyNavigationEnabled: false
            highlightFollowsCurrentItem: false
            model: root.view ? root.view.categories : null
            reuseItems: true
            delegate: CategoryItem {
                required property var row
                required property int index
                width: categoryList.width
                label: row.title
                count: row.count
                selected: index === root.view.selectedCategoryIndex
                focus: ListView.isCurrentItem
                draggable: index >= root.view.fixedCategoryRows
                opacity: dragging ? 0 : 1
                onTapped: {
                    root.view.setFocus(ContentsViewModel.CategoryArea, index)
                    root.view.selectCategory(index)
                }
                onDragMoved: function(sceneY) {
                    dragImage.label = label
                    dragImage.y = root.mapFromItem(null, 0, sceneY).y - dragImage.height / 2
                    dragImage.visible = true
                }
                onDropped: function(sceneY) {
                    dragImage.visible = false
                    const y = categoryList.mapFromItem(null, 0, sceneY).y + categoryList.contentY
                    root.view.moveCategory(index, categoryList.indexAt(10, y))
                }
            }
        }
    }

    // The right part, four times as wide as the column.
    Item {
        id: right
        objectName: "contentRight"
        anchors.top: heading.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        anchors.left: left.right
        anchors.leftMargin: 20
        anchors.right: parent.right
        visible: root.view !== null && !root.view.loading && root.view.items.count > 0
        readonly property var header: root.view ? root.view.header : ({})

        MarqueeText {
            id: title
            objectName: "contentTitle"
            anchors.left: parent.left
            anchors.right: orderBy.left
            anchors.rightMargin: 20
            height: 40
            text: right.header.title || ""
            font: AppFonts.largeHeadline
            color: "white"
        }

        Column {
            id: details
            objectName: "contentHeader"
            anchors.top: title.bottom
            anchors.topMargin: 10
            width: parent.width
            height: 210
            spacing: 10
            visible: (right.header.title || "") !== ""

            Row {
                spacing: 10
                height: 28
                Text {
                    objectName: "headerYear"
                    visible: text !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    text: right.header.year || ""
                    color: "white"
                    font: AppFonts.mediumTitle
                }
                Text {
                    visible: (right.header.year || "") !== "" && (right.header.duration || "") !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\u2022"
                    color: Theme.hint
                    font: AppFonts.mediumTitle
                }
                Image {
                    visible: (right.header.duration || "") !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    source: Theme.image("timmer.png")
                }
                Text {
                    objectName: "headerDuration"
                    visible: text !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    text: right.header.duration || ""
                    color: "white"
                    font: AppFonts.mediumTitle
                }
                Text {
                    visible: (right.header.languages || "") !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\u2022"
                    color: Theme.hint
                    font: AppFonts.mediumTitle
                }
                Text {
                    objectName: "headerLanguages"
                    visible: (right.header.languages || "") !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    text: (right.header.languages || "") + " " + qsTrId("language")
                    color: "white"
                    font: AppFonts.mediumTitle
                }
                Rectangle {
                    visible: (right.header.codec || "") !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    width: codecText.implicitWidth + 14
                    height: 22
                    radius: 4
                    color: "transparent"
                    border.color: "white"
                    Text {
                        id: codecText
                        objectName: "headerCodec"
                        anchors.centerIn: parent
                        text: (right.header.codec || "").toUpperCase()
                        color: "white"
                        font: AppFonts.smallTitle
                    }
                }
                Rectangle {
                    visible: (right.header.rating || "") !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40
                    height: 22
                    radius: 4
                    color: Theme.badgeBlue
                    Text {
                        objectName: "headerRating"
                        anchors.centerIn: parent
                        text: AppRoot.ratingText(right.header.rating || "")
                        color: "white"
                        font: AppFonts.smallTitle
                    }
                }
            }
            Text {
                objectName: "headerDescription"
                width: parent.width
                text: right.header.description || ""
                color: Theme.hint
                font: AppFonts.largeBody
                wrapMode: Text.WordWrap
                maximumLineCount: 4
                elide: Text.ElideRight
            }
            Row {
                spacing: 8
                visible: (right.header.genre || "") !== ""
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    source: Theme.image("detail_icon.png")
                }
                Text {
                    objectName: "headerGenre"
                    text: right.header.genre || ""
                    color: "white"
                    font: AppFonts.mediumTitle
                    elide: Text.ElideRight
                    width: details.width - 30
                }
            }
        }

        GridView {
            id: grid
            objectName: "contentGrid"
            readonly property int columns: root.view ? root.view.columns : 5
            anchors.top: details.bottom
            anchors.topMargin: 10
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            cellWidth: width / columns
            cellHeight: cellWidth / 0.8
            // Cards just out of sight are few: a row ahead is made, no more.
            cacheBuffer: cellHeight
            reuseItems: true
            keyNavigationEnabled: false
            highlightFollowsCurrentItem: false
            model: root.view ? root.view.items : null
            delegate: Item {
                id: slot
                required property var row
                required property int index
                width: grid.cellWidth
                height: grid.cellHeight
                ContentItem {
                    objectName: "contentCard" + slot.index
                    anchors.fill: parent
                    anchors.margins: root.large ? 5 : 0
                    row: slot.row
                    large: root.large
                    showProgress: !root.view.series
                    selected: slot.index === root.view.selectedItemIndex
                    onPointed: {
                        const p = pointer.point.scenePosition
                        if (p.x === root.pointerAt.x && p.y === root.pointerAt.y)
                            return
                        root.pointerAt = p
                        root.pointerMove = true
                        root.view.selectItem(slot.index, false)
                        root.pointerMove = false
                    }
                    onTapped: root.view.openItem(slot.index)
                }
            }
        }

        // Over the header and grid, so its open list covers them.
        OrderByBtn {
            id: orderBy
            anchors.right: parent.right
            anchors.top: parent.top
            labels: root.view ? root.view.sortLabels : []
            current: root.view ? root.view.sortIndex : 0
            highlighted: root.view !== null && root.view.focusArea === ContentsViewModel.SortArea
            open: root.view !== null && root.view.focusArea === ContentsViewModel.SortMenuArea
            menuIndex: open ? root.view.focusIndex : -1
            z: 5
            onToggled: root.view.setFocus(open ? ContentsViewModel.SortArea : ContentsViewModel.SortMenuArea,
                                          open ? 0 : root.view.sortIndex)
            onChosen: function(index) {
                root.view.setFocus(ContentsViewModel.SortArea, 0)
                root.view.setSort(index)
            }
        }
    }

    // The category being moved, under the pointer.
    Rectangle {
        id: dragImage
        property string label: ""
        visible: false
        z: 6
        x: left.x
        width: Math.max(100, Math.min(left.width, Window.width / 4))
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
}
