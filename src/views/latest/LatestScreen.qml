import QtQuick
import Orvane.Widgets
import Orvane.Latest

// The Home entry's page: the header of the highlighted title over the newest movies and series.
FocusScope {
    id: root
    objectName: "latestScreen"
    // The home screen's background follows the highlighted title.
    signal coverRequested(string address)

    LatestViewModel {
        id: latest
        onCoverRequested: function(address) { root.coverRequested(address) }
        onFocusItem: function(area, index, scroll) {
            const row = area === ContentsType.Series ? seriesRow : movieRow
            if (scroll) row.positionViewAtIndex(index, ListView.Contain)
            keys.forceActiveFocus()
            // The header belongs to the top row: back on it, the header shows again.
            if (scroll && area === ContentsType.Movie) page.contentY = 0
            else if (scroll) page.ensureVisible(row)
        }
    }
    readonly property var model: latest

    Component.onCompleted: keys.forceActiveFocus()

    Item {
        id: keys
        objectName: "latestKeys"
        anchors.fill: parent
        focus: true
        Keys.onPressed: function(event) { event.accepted = latest.handleQtKey(event.key) }
    }

    LoadingWidget {
        anchors.centerIn: parent
        size: 80
        visible: latest.loading
    }

    Flickable {
        id: page
        objectName: "latestPage"
        anchors.fill: parent
        anchors.topMargin: 20
        visible: !latest.loading
        contentHeight: column.height + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        function ensureVisible(item) {
            const y = item.mapToItem(column, 0, 0).y
            if (y < contentY) contentY = Math.max(0, y - 40)
            else if (y + item.height > contentY + height) contentY = Math.min(contentHeight - height, y + item.height - height + 40)
        }

        Column {
            id: column
            width: page.width
            spacing: 10

            Row {
                width: parent.width
                height: 60
                spacing: 20
                MarqueeText {
                    objectName: "latestTitle"
                    width: parent.width - order.width - 40
                    height: 60
                    text: latest.header.title
                    font: AppFonts.style(40, 700, 0.8)
                }
                OrderByMenu {
                    id: order
                    anchors.verticalCenter: parent.verticalCenter
                    onPicked: function(i) { latest.order = i; keys.forceActiveFocus() }
                }
            }

            // The detail block keeps its height, so the rows do not jump as titles change.
            Item {
                width: parent.width
                height: 200
                Column {
                    visible: latest.header.title.length > 0
                    width: Math.min(parent.width, 900)
                    spacing: 10
                    Row {
                        spacing: 10
                        height: 28
                        Text { visible: latest.header.year.length > 0; text: latest.header.year + "  ."; color: "white"; font: AppFonts.mediumTitle; anchors.verticalCenter: parent.verticalCenter }
                        Image { visible: latest.header.duration.length > 0; source: Theme.image("timmer.png"); width: 18; height: 18; anchors.verticalCenter: parent.verticalCenter }
                        Text { visible: latest.header.duration.length > 0; text: latest.header.duration + "  ."; color: "white"; font: AppFonts.mediumTitle; anchors.verticalCenter: parent.verticalCenter }
                        Text { visible: latest.header.languages.length > 0; text: latest.header.languages + " " + qsTrId("language"); color: "white"; font: AppFonts.mediumTitle; anchors.verticalCenter: parent.verticalCenter }
                        Rectangle {
                            visible: latest.header.codec.length > 0
                            width: codecText.width + 12; height: 24; radius: 4; color: "transparent"; border.color: "white"
                            anchors.verticalCenter: parent.verticalCenter
                            Text { id: codecText; anchors.centerIn: parent; text: latest.header.codec; color: "white"; font: AppFonts.style(13, 500, 0.5) }
                        }
                        Rectangle {
                            visible: latest.header.rating.length > 0
                            width: ratingText.width + 12; height: 24; radius: 4; color: Qt.rgba(1, 1, 1, 0.15)
                            anchors.verticalCenter: parent.verticalCenter
                            Text { id: ratingText; anchors.centerIn: parent; text: latest.header.rating; color: "white"; font: AppFonts.style(13, 500, 0.5) }
                        }
                    }
                    Text {
                        objectName: "latestPlot"
                        width: parent.width
                        text: latest.header.plot
                        color: Qt.rgba(1, 1, 1, 0.85)
                        font: AppFonts.style(16, 400, 0.3)
                        wrapMode: Text.WordWrap
                        maximumLineCount: 5
                        elide: Text.ElideRight
                    }
                    Row {
                        visible: latest.header.genre.length > 0
                        spacing: 8
                        Image { source: Theme.image("detail_icon.png"); width: 18; height: 18; anchors.verticalCenter: parent.verticalCenter }
                        Text { text: latest.header.genre; color: "white"; font: AppFonts.mediumTitle }
                    }
                }
            }

            Text {
                visible: latest.movies.count > 0
                text: qsTrId("last_added_movies")
                color: "white"
                font: AppFonts.style(22, 600, 0.8)
            }
            ListView {
                id: movieRow
                objectName: "latestMovies"
                visible: latest.movies.count > 0
                width: parent.width
                height: 270
                orientation: ListView.Horizontal
                spacing: 6
                cacheBuffer: 400
                clip: true
                model: latest.movies
                delegate: LatestContentItem {
                    focused: latest.area === ContentsType.Movie && latest.index === index
                    onHovered: latest.selectItem(ContentsType.Movie, index, false)
                    onClicked: latest.onClickItem(index, ContentsType.Movie)
                }
            }

            Text {
                visible: latest.series.count > 0
                text: qsTrId("last_added_series")
                color: "white"
                font: AppFonts.style(22, 600, 0.8)
            }
            ListView {
                id: seriesRow
                objectName: "latestSeries"
                visible: latest.series.count > 0
                width: parent.width
                height: 270
                orientation: ListView.Horizontal
                spacing: 6
                cacheBuffer: 400
                clip: true
                model: latest.series
                delegate: LatestContentItem {
                    focused: latest.area === ContentsType.Series && latest.index === index
                    onHovered: latest.selectItem(ContentsType.Series, index, false)
                    onClicked: latest.onClickItem(index, ContentsType.Series)
                }
            }
        }
    }
}
