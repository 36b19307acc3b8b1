import QtQuick
import Orvane.Widgets

// One person of the cast: the photo above the name; a white border when focused.
FocusScope {
    id: root
    property var person: ({})
    property bool focused: false
    signal pointed()
    signal tapped()

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: Qt.rgba(1, 1, 1, 0.06)
        border.width: 2
        border.color: root.focused ? "white" : "transparent"
        clip: true

        NetImage {
            id: photo
            x: 2
            y: 2
            width: parent.width - 4
            height: parent.height - name.height - 8
            source: root.person.icon || ""
            placeholder: "default_user.png"
            errorImage: "default_user.png"
        }
        Text {
            id: name
            anchors.top: photo.bottom
            anchors.topMargin: 3
            width: parent.width - 8
            x: 4
            height: 40
            text: root.person.name || ""
            color: "white"
            font.family: AppFonts.family
            font.pixelSize: root.height > 190 ? 15 : 13
            font.weight: 500
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: root.pointed()
        onClicked: root.tapped()
    }
}
