import QtQuick
import Orvane.Widgets

// A tile with a picture and a one-line label; focused it turns gold with a gold border.
Item {
    id: root
    property string label: ""
    property string imageName: ""
    property real imageWidth: 30
    property font labelFont: AppFonts.mediumTitle
    property bool focused: false
    property real padding: 10
    signal hover(bool entered)
    signal pressed()

    readonly property real inset: focused ? 0 : 5
    implicitWidth: content.implicitWidth + 2 * padding + 2 * inset
    implicitHeight: Math.max(imageWidth, labelText.implicitHeight) + 2 * padding + 2 * inset

    Rectangle {
        id: frame
        anchors.fill: parent
        anchors.margins: root.inset
        radius: 8
        color: "transparent"
        border.width: 2
        border.color: root.focused ? Theme.goldBorder : Theme.faintWhite
        Behavior on anchors.margins { NumberAnimation { duration: 100 } }
        GoldHighlight {
            anchors.fill: parent
            anchors.margins: 2
            radius: 6
            visible: root.focused
        }
        Row {
            id: content
            anchors.verticalCenter: parent.verticalCenter
            x: root.padding
            spacing: 10
            Image {
                source: Theme.image(root.imageName)
                width: root.imageWidth + (root.focused ? 5 : 0)
                height: width
                sourceSize.width: width
                sourceSize.height: height
                fillMode: Image.PreserveAspectFit
                anchors.verticalCenter: parent.verticalCenter
                Behavior on width { NumberAnimation { duration: 100 } }
            }
            Text {
                id: labelText
                text: root.label
                font: root.labelFont
                color: "white"
                elide: Text.ElideRight
                maximumLineCount: 1
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: root.hover(true)
        onExited: root.hover(false)
        onClicked: root.pressed()
    }
}
