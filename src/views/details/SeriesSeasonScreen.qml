import QtQuick
import Orvane.Widgets
import Orvane.Details

// The season list of a series: args.seriesId. Seasons on the left quarter, the chosen season's
// episodes on the right.
BackgroundWidget {
    id: root
    objectName: "seriesSeasonScreen"
    property var args: ({})
    readonly property var view: model.view
    backgroundImage: "background.png"

    SeriesSeasonScreenModel {
        id: model
        onCloseRequested: AppRoot.popPage()
    }
    Component.onCompleted: model.start(args.seriesId || "")

    Connections {
        target: model.view
        function onScrollEpisodesToStart() { episodeList.positionViewAtBeginning() }
        function onFocusSeason(index) {
            seasonList.positionViewAtIndex(index, ListView.Contain)
            const entry = seasonList.itemAtIndex(index)
            if (entry) entry.forceActiveFocus()
        }
        function onFocusEpisode(index) {
            episodeList.positionViewAtIndex(index, ListView.Contain)
            const entry = episodeList.itemAtIndex(index)
            if (entry) entry.forceActiveFocus()
        }
    }

    KeyListener {
        id: keys
        anchors.fill: parent
        handler: root.view

        Item {
            id: left
            width: parent.width / 4
            height: parent.height
            BackBtn {
                id: back
                objectName: "seasonBack"
                x: 30
                y: 16
                onPressed: root.view.goBack()
            }
            ListView {
                id: seasonList
            keyNavigationEnabled: false  // the page's view-model takes the keys
                objectName: "seasonList"
                x: 20
                anchors.top: back.bottom
                anchors.topMargin: 20
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 20
                width: parent.width - 30
                clip: true
                spacing: 6
                model: root.view ? root.view.seasons : []
                delegate: SeasonItem {
                    required property string modelData
                    required property int index
                    objectName: "season" + index
                    width: seasonList.width
                    label: modelData
                    selected: root.view.selectedSeasonIndex === index
                    onTapped: root.view.selectSeason(index)
                }
            }
        }

        Text {
            id: heading
            objectName: "seasonSeriesTitle"
            x: left.width + 20
            y: 20
            width: parent.width - x - 40
            text: root.view ? root.view.title : ""
            color: "white"
            font: AppFonts.largeHeadline
            elide: Text.ElideRight
        }
        ListView {
            id: episodeList
            keyNavigationEnabled: false  // the page's view-model takes the keys
            objectName: "seasonEpisodes"
            x: left.width + 20
            anchors.top: heading.bottom
            anchors.topMargin: 20
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            width: parent.width - x - 40
            clip: true
            spacing: 10
            model: root.view ? root.view.episodes : []
            delegate: EpisodItem {
                required property var modelData
                required property int index
                objectName: "seasonEpisode" + index
                width: episodeList.width
                height: 150
                wide: true
                showLabel: false
                episode: modelData
                seriesImage: root.view.poster
                selected: root.view.selectedEpisodIndex === index
                onTapped: root.view.openEpisode(index)
            }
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
