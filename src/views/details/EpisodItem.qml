import QtQuick
import Orvane.Widgets

// One episode: the picture with the resume bar, the label and length, the title and the overview.
FocusScope {
    id: root
    property var episode: ({})
    property string seriesImage: ""
    property bool selected: false
    property bool showLabel: true
    property bool wide: false  // the season list: picture left, text right
    readonly property bool lit: selected || mouse.containsMouse
    signal pointed()
    signal tapped()

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: root.lit ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(1, 1, 1, 0.03)
        border.width: 2
        border.color: root.lit ? "white" : Qt.rgba(1, 1, 1, 0.12)

        Item {
            id: picture
            x: 8
            y: 8
            width: root.wide ? (height * 16 / 9) : parent.width - 16
            height: root.wide ? parent.height - 16 : (parent.height - 16) * 0.55
            NetImage {
                anchors.fill: parent
                source: root.episode.icon || root.seriesImage
                placeholder: "def_image.png"
                errorImage: "err_image.png"
            }
            Rectangle {
                objectName: "episodeProgress"
                anchors.bottom: parent.bottom
                height: 4
                width: Math.min(parent.width, (root.episode.progress || 0) * 250)
                color: "#E53935"
                visible: width > 0
            }
        }
        Column {
            x: root.wide ? picture.x + picture.width + 14 : 8
            y: root.wide ? 8 : picture.y + picture.height + 8
            width: root.wide ? parent.width - x - 10 : parent.width - 16
            spacing: 4
            Row {
                spacing: 8
                Rectangle {
                    visible: root.showLabel
                    width: labelText.implicitWidth + 12
                    height: 22
                    radius: 4
                    color: Theme.badgeBlue
                    Text {
                        id: labelText
                        anchors.centerIn: parent
                        text: root.episode.label || ""
                        color: "white"
                        font: AppFonts.smallTitle
                    }
                }
                Text {
                    visible: root.showLabel
                    text: "."
                    color: Theme.hint
                    font: AppFonts.mediumTitle
                }
                Text {
                    text: root.episode.minutes || ""
                    color: Theme.hint
                    font: AppFonts.mediumTitle
                }
            }
            FadeText {
                width: parent.width
                text: root.episode.title || ""
                font: AppFonts.mediumTitle
            }
            Text {
                width: parent.width
                text: root.episode.overview || ""
                color: Theme.hint
                font: AppFonts.mediumBody
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: root.pointed()
        onClicked: root.tapped()
    }
}
