import QtQuick
import Orvane.Widgets
import Orvane.Details

// The movie page: args.contentId (and args.kind "series" for a series shown the same way).
BackgroundWidget {
    id: root
    objectName: "contentDetailScreen"
    property var args: ({})
    readonly property var view: model.view
    readonly property bool large: AppRoot.isFullScreen(width, height)
    backgroundImage: "background.png"

    ContentDetailScreenModel {
        id: model
        onCloseRequested: AppRoot.popPage()
    }
    Component.onCompleted: model.start(args.contentId || "", args.kind || "")

    Connections {
        target: model.view
        function onScrollCastTo(index) { castList.positionViewAtIndex(index, ListView.Contain) }
        function onFocusCast(index) {
            const card = index >= 0 ? castList.itemAtIndex(index) : null
            if (card) card.forceActiveFocus()
            else keys.forceActiveFocus()
        }
    }

    KeyListener {
        id: keys
        anchors.fill: parent
        handler: root.view

        // The cover under a black veil.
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

        Row {
            id: top
            x: 40
            y: 16
            spacing: 12
            BackBtn {
                objectName: "detailBack"
                anchors.verticalCenter: parent.verticalCenter
                onPressed: if (root.view) root.view.goBack()
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.view && !root.view.isMovie ? qsTrId("series") : qsTrId("movies")
                color: Theme.hint
                font: AppFonts.largeHeadline
            }
        }

        DetailHeader {
            id: header
            x: 40
            anchors.top: top.bottom
            anchors.topMargin: 20
            width: parent.width - 80
            view: root.view
            large: root.large
            buttonsFocused: root.view !== null && !root.view.castRowActive
            playLabel: root.view && !root.view.isMovie ? qsTrId("watch_season") : qsTrId("watch_now")
            onPlay: root.view.goToNext()
            onTrailer: root.view.openYoutubeTrailer()
            onLike: root.view.onLike()
        }

        Column {
            objectName: "castRow"
            x: 40
            anchors.top: header.bottom
            anchors.topMargin: 24
            width: parent.width - 80
            spacing: 10
            visible: root.view !== null && root.view.isMovie && castList.count > 0
            Text {
                text: qsTrId("cast")
                color: "white"
                font: AppFonts.mediumHeadline
            }
            ListView {
                id: castList
            keyNavigationEnabled: false  // the page's view-model takes the keys
                objectName: "castList"
                width: parent.width
                height: root.large ? 210 : 180
                orientation: ListView.Horizontal
                spacing: 14
                clip: true
                model: root.view ? root.view.cast : []
                delegate: CastItem {
                    required property var modelData
                    required property int index
                    objectName: "castCard" + index
                    height: castList.height
                    width: height * 3 / 4
                    person: modelData
                    focused: root.view.castRowActive && root.view.castIndex === index
                    onPointed: root.view.selectCast(index, false)
                    onTapped: root.view.onClickCast(index)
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
