import QtQuick
import Orvane.Widgets
import Orvane.Search

// Finds channels, movies and series of the loaded catalogue by name. At home it sits in the
// content area; in find mode it is a page of its own, opened with a movie title.
FocusScope {
    id: root
    objectName: "searchScreen"
    // As a page: {findMode, initialQuery}.
    property var args: ({})
    property bool findMode: args !== undefined && args.findMode === true
    property string initialQuery: args !== undefined && args.initialQuery !== undefined ? args.initialQuery : ""
    signal coverRequested(string address)
    signal openLive()
    readonly property var model: search

    SearchViewModel {
        id: search
        onFocusItem: function(area, index, scroll) {
            const row = area === ContentsType.Channel ? channelRow : area === ContentsType.Movie ? movieRow : seriesRow
            if (scroll) {
                row.positionViewAtIndex(index, ListView.Contain)
                results.ensureVisible(row)
            }
            keys.forceActiveFocus()
        }
        onFocusSearchBox: box.field.forceActiveFocus()
        onCoverRequested: function(address) { root.coverRequested(address) }
        onOpenLive: root.openLive()
        onCloseRequested: AppRoot.popPage()
    }

    Component.onCompleted: {
        // The box first: a search that ends at once hands the keys to the first title found,
        // and that must stay so.
        box.field.forceActiveFocus()
        // The query before the mode: the find page then opens on the first title found.
        search.query = root.initialQuery
        search.findMode = root.findMode
    }
    Keys.onPressed: function(event) { event.accepted = search.handleQtKey(event.key) }

    Rectangle {
        anchors.fill: parent
        visible: root.findMode
        color: "black"
    }

    Item {
        id: keys
        objectName: "searchKeys"
        width: 1
        height: 1
    }

    Row {
        id: titleRow
        x: root.findMode ? 40 : 0
        y: root.findMode ? 30 : 20
        spacing: 16
        BackBtn {
            visible: root.findMode
            anchors.verticalCenter: parent.verticalCenter
            onPressed: search.goBack()
        }
        Text {
            text: qsTrId("search")
            color: "white"
            font: AppFonts.style(36, 700, 0.8)
        }
    }

    Item {
        id: boxRow
        anchors.top: titleRow.bottom
        anchors.topMargin: 20
        x: titleRow.x
        width: root.width - x - 40
        height: 50
        SearchView {
            id: box
            objectName: "searchBox"
            width: 500
            anchors.verticalCenter: parent.verticalCenter
            iconFirst: false
            hasCallback: true
            initialText: root.initialQuery
            onEdited: function(text) { search.query = text }
        }
        OrderByMenu {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            onPicked: function(i) { search.order = i; results.contentY = 0 }
        }
    }

    LoadingWidget {
        anchors.centerIn: parent
        size: 80
        visible: search.loading
    }

    Flickable {
        id: results
        objectName: "searchResults"
        anchors.top: boxRow.bottom
        anchors.topMargin: 20
        anchors.bottom: parent.bottom
        x: boxRow.x
        width: boxRow.width
        visible: !search.loading
        contentHeight: column.height + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Behavior on contentY { NumberAnimation { duration: 200; easing.type: Easing.OutBack } }
        function ensureVisible(item) {
            const y = item.mapToItem(column, 0, 0).y - 40
            contentY = Math.max(0, Math.min(Math.max(0, contentHeight - height), y))
        }

        Column {
            id: column
            width: results.width
            spacing: 12

            Text {
                visible: channelRow.visible
                text: qsTrId("live")
                color: "white"
                font: AppFonts.style(22, 600, 0.8)
            }
            ListView {
                id: channelRow
                objectName: "searchChannels"
                visible: !root.findMode && search.channels.count > 0
                width: parent.width
                height: 200
                orientation: ListView.Horizontal
                spacing: 10
                cacheBuffer: 500
                clip: true
                model: search.channels
                delegate: SearchChannelItem {
                    focused: search.area === ContentsType.Channel && search.index === index
                    onHovered: search.selectItem(ContentsType.Channel, index, false)
                    onClicked: search.onClickItem(index, ContentsType.Channel)
                }
            }
            Text {
                visible: movieRow.visible
                text: qsTrId("movies")
                color: "white"
                font: AppFonts.style(22, 600, 0.8)
            }
            ListView {
                id: movieRow
                objectName: "searchMovies"
                visible: root.findMode || search.movies.count > 0
                width: parent.width
                height: 320
                orientation: ListView.Horizontal
                spacing: 10
                cacheBuffer: 420
                clip: true
                model: search.movies
                delegate: SearchItem {
                    focused: search.area === ContentsType.Movie && search.index === index
                    onHovered: search.selectItem(ContentsType.Movie, index, false)
                    onClicked: search.onClickItem(index, ContentsType.Movie)
                }
            }
            Text {
                visible: seriesRow.visible
                text: qsTrId("series")
                color: "white"
                font: AppFonts.style(22, 600, 0.8)
            }
            ListView {
                id: seriesRow
                objectName: "searchSeries"
                visible: root.findMode || search.series.count > 0
                width: parent.width
                height: 320
                orientation: ListView.Horizontal
                spacing: 10
                cacheBuffer: 420
                clip: true
                model: search.series
                delegate: SearchItem {
                    focused: search.area === ContentsType.Series && search.index === index
                    onHovered: search.selectItem(ContentsType.Series, index, false)
                    onClicked: search.onClickItem(index, ContentsType.Series)
                }
            }
        }
    }
}
