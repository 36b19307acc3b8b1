import QtQuick
import Orvane.Widgets

// The poster and, beside it, the title, the facts, the plot, the genre and the three buttons of a
// movie or series page. view: the page's view-model (both offer the same properties).
Row {
    id: root
    property var view: null
    property string playLabel: ""
    property bool large: false
    // The keys are on the buttons: the view's highlighted one (0 play, 1 trailer, 2 favourite)
    // is drawn gold.
    property bool buttonsFocused: true
    signal play()
    signal trailer()
    signal like()
    spacing: 30

    NetImage {
        objectName: "detailPoster"
        width: 250
        height: 350
        source: root.view ? root.view.poster : ""
        Rectangle {
            anchors.fill: parent
            color: "transparent"
            radius: 8
            border.width: 1
            border.color: Theme.faintWhite
        }
    }

    Column {
        width: root.width - 250 - root.spacing
        spacing: 14

        Row {
            spacing: 12
            width: parent.width
            FadeText {
                objectName: "detailTitle"
                width: Math.min(implicitWidth, parent.width - 50)
                text: root.view ? root.view.title : ""
                font: AppFonts.style(root.large ? 34 : 28, 700, 0.4)
            }
            Image {
                objectName: "detailLikedHeart"
                visible: root.view !== null && root.view.liked
                anchors.verticalCenter: parent.verticalCenter
                width: 30
                height: 30
                sourceSize.width: 30
                sourceSize.height: 30
                source: Theme.image("favorite.svg")
            }
        }

        // Each fact only when it has a text.
        Row {
            objectName: "detailFacts"
            spacing: 10
            height: 30
            readonly property var v: root.view
            Text {
                visible: text !== ""
                anchors.verticalCenter: parent.verticalCenter
                text: parent.v ? parent.v.year : ""
                color: "white"
                font: AppFonts.mediumTitle
            }
            Text {
                visible: parent.v !== null && parent.v.year !== ""
                anchors.verticalCenter: parent.verticalCenter
                text: "."
                color: Theme.hint
                font: AppFonts.mediumTitle
            }
            Image {
                visible: parent.v !== null && parent.v.duration !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                source: Theme.image("timmer.png")
            }
            Text {
                objectName: "detailDuration"
                visible: text !== ""
                anchors.verticalCenter: parent.verticalCenter
                text: parent.v ? parent.v.duration : ""
                color: "white"
                font: AppFonts.mediumTitle
            }
            Text {
                visible: parent.v !== null && parent.v.duration !== ""
                anchors.verticalCenter: parent.verticalCenter
                text: "."
                color: Theme.hint
                font: AppFonts.mediumTitle
            }
            Text {
                visible: parent.v !== null && parent.v.languageCount !== ""
                anchors.verticalCenter: parent.verticalCenter
                text: parent.v ? parent.v.languageCount + " " + qsTrId("language") : ""
                color: "white"
                font: AppFonts.mediumTitle
            }
            Rectangle {
                visible: parent.v !== null && parent.v.codec !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: codecText.implicitWidth + 14
                height: 24
                radius: 4
                color: "transparent"
                border.color: Theme.hint
                Text {
                    id: codecText
                    anchors.centerIn: parent
                    text: root.view ? root.view.codec.toUpperCase() : ""
                    color: "white"
                    font: AppFonts.smallTitle
                }
            }
            Rectangle {
                visible: parent.v !== null && parent.v.rating !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: ratingText.implicitWidth + 14
                height: 24
                radius: 4
                color: Qt.rgba(1, 1, 1, 0.15)
                Text {
                    id: ratingText
                    anchors.centerIn: parent
                    text: root.view ? AppRoot.ratingText(root.view.rating) : ""
                    color: "white"
                    font: AppFonts.smallTitle
                }
            }
        }

        Text {
            objectName: "detailPlot"
            width: parent.width
            text: root.view ? root.view.plot : ""
            color: Theme.hint
            font: AppFonts.largeBody
            wrapMode: Text.WordWrap
            maximumLineCount: 6
            elide: Text.ElideRight
        }

        Row {
            visible: root.view !== null && root.view.genre !== ""
            spacing: 10
            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                source: Theme.image("detail_icon.png")
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.view ? root.view.genre : ""
                color: "white"
                font: AppFonts.mediumTitle
            }
        }

        Row {
            spacing: 6
            NormalBtn {
                objectName: "detailPlayButton"
                highlighted: root.buttonsFocused && root.view !== null && root.view.focusedButton === 0
                onHoveredChanged: if (hovered && root.view) root.view.focusButton(0)
                btnWidth: 180
                btnHeight: 45
                label: root.playLabel
                image: "play_icon.png"
                onTapped: root.play()
            }
            NormalBtn {
                objectName: "detailTrailerButton"
                highlighted: root.buttonsFocused && root.view !== null && root.view.focusedButton === 1
                onHoveredChanged: if (hovered && root.view) root.view.focusButton(1)
                visible: root.view !== null && root.view.trailerId !== ""
                btnWidth: 180
                btnHeight: 45
                label: qsTrId("trailer")
                image: "play_icon.png"
                onTapped: root.trailer()
            }
            NormalBtn {
                objectName: "detailFavoriteButton"
                highlighted: root.buttonsFocused && root.view !== null && root.view.focusedButton === 2
                onHoveredChanged: if (hovered && root.view) root.view.focusButton(2)
                btnWidth: 180
                btnHeight: 45
                label: root.view && root.view.liked ? qsTrId("remove_favorites") : qsTrId("favorite")
                image: "favorite.svg"
                onTapped: root.like()
            }
        }
    }
}
