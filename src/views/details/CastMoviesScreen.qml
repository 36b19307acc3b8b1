import QtQuick
import Orvane.Widgets
import Orvane.Details

// One person's movies: args.personId, args.name, args.icon.
BackgroundWidget {
    id: root
    objectName: "castMoviesScreen"
    property var args: ({})
    readonly property var view: model.view
    readonly property bool large: AppRoot.isFullScreen(width, height)
    readonly property var chosen: view ? view.selected : ({})
    backgroundImage: "background.png"

    CastMoviesScreenModel {
        id: model
        onCloseRequested: AppRoot.popPage()
    }
    Component.onCompleted: model.start(args)

    Connections {
        target: model.view
        function onScrollMoviesTo(index) { movieList.positionViewAtIndex(index, ListView.Contain) }
        function onFocusMovie(index) {
            const card = movieList.itemAtIndex(index)
            if (card) card.forceActiveFocus()
        }
    }

    KeyListener {
        id: keys
        anchors.fill: parent
        handler: root.view

        Image {
            anchors.fill: parent
            visible: (root.chosen.icon || "") !== ""
            source: root.chosen.icon || ""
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
                objectName: "castBack"
                anchors.verticalCenter: parent.verticalCenter
                onPressed: AppRoot.popPage()
            }
            Text {
                objectName: "castPersonName"
                anchors.verticalCenter: parent.verticalCenter
                text: root.view ? root.view.name : ""
                color: "white"
                font: AppFonts.largeHeadline
            }
        }

        LoadingWidget {
            anchors.centerIn: parent
            visible: root.view !== null && root.view.loading
        }

        Row {
            id: detail
            objectName: "castMovieDetail"
            x: 40
            anchors.top: top.bottom
            anchors.topMargin: 20
            spacing: 30
            visible: root.view !== null && !root.view.loading
            readonly property bool hasMovie: root.view !== null && root.view.selectedIndex >= 0

            Rectangle {
                width: root.large ? 270 : 200
                height: root.large ? 400 : 300
                radius: 10
                color: Theme.dialogBg
                border.color: Qt.rgba(1, 1, 1, 0.08)
                NetImage {
                    anchors.fill: parent
                    anchors.margins: 1
                    // Without movies the person's photo stands in.
                    source: detail.hasMovie ? (root.chosen.icon || "") : (root.view ? root.view.photo : "")
                    placeholder: detail.hasMovie ? "def_image.png" : "default_user.png"
                    errorImage: detail.hasMovie ? "err_image.png" : "default_user.png"
                }
            }
            Item {
                width: root.width - (root.large ? 270 : 200) - 110
                height: root.large ? 400 : 300
                visible: detail.hasMovie
                Column {
                    width: parent.width
                    spacing: 14
                    Text {
                        objectName: "castMovieTitle"
                        width: parent.width
                        text: root.chosen.title || ""
                        color: "white"
                        font: AppFonts.largeHeadline
                        elide: Text.ElideRight
                    }
                    Row {
                        spacing: 12
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.chosen.releaseDate || ""
                            color: "white"
                            font: AppFonts.mediumTitle
                        }
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 44
                            height: 24
                            radius: 4
                            color: Qt.rgba(1, 1, 1, 0.15)
                            Text {
                                anchors.centerIn: parent
                                text: root.chosen.rating || ""
                                color: "white"
                                font: AppFonts.smallTitle
                            }
                        }
                    }
                    Text {
                        width: parent.width
                        text: root.chosen.overview || ""
                        color: Theme.hint
                        font: AppFonts.largeBody
                        wrapMode: Text.WordWrap
                        maximumLineCount: 4
                        elide: Text.ElideRight
                    }
                }
                Row {
                    anchors.bottom: parent.bottom
                    spacing: 6
                    NormalBtn {
                        objectName: "findMovieButton"
                        btnWidth: 200
                        btnHeight: 45
                        label: qsTrId("find_movie")
                        image: "menu_search.png"
                        onTapped: root.view.findMovie(-1)
                    }
                    NormalBtn {
                        objectName: "castTrailerButton"
                        visible: (root.chosen.trailer || "") !== ""
                        btnWidth: 200
                        btnHeight: 40
                        label: qsTrId("trailer")
                        image: "play_icon.png"
                        onTapped: root.view.openYoutubeTrailer()
                    }
                }
            }
        }

        ListView {
            id: movieList
            keyNavigationEnabled: false  // the page's view-model takes the keys
            objectName: "castMovieList"
            x: 40
            anchors.top: detail.bottom
            anchors.topMargin: 30
            width: parent.width - 80
            height: root.large ? 280 : 210
            visible: count > 0
            orientation: ListView.Horizontal
            spacing: 16
            clip: true
            model: root.view ? root.view.movies : []
            delegate: CastMovieItem {
                required property var modelData
                required property int index
                objectName: "castMovie" + index
                width: root.large ? 200 : 150
                height: movieList.height
                large: root.large
                movie: modelData
                selected: root.view.selectedIndex === index
                onPointed: root.view.selectMovie(index)
                onTapped: root.view.findMovie(index)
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
