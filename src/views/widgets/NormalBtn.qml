import QtQuick
import Orvane.Widgets

// A button with a label, an optional leading picture and an optional trailing element. It takes
// its size plus 10 in each direction; hovered (or highlighted by the keys) it turns gold.
Item {
    id: root
    property string label: ""
    property string image: ""
    property Component trailing: null
    property real btnWidth: 150
    property real btnHeight: 40
    property real radius: 8
    property real gap: 10
    property color bgColor: Theme.dialogBg
    property color borderColor: Theme.faintWhite
    property font labelFont: AppFonts.mediumTitle
    property bool highlighted: false
    readonly property bool hovered: mouse.containsMouse
    signal tapped()

    implicitWidth: btnWidth + 10
    implicitHeight: btnHeight + 10

    Rectangle {
        id: box
        anchors.centerIn: parent
        width: root.btnWidth
        height: root.btnHeight
        radius: root.radius
        color: root.hovered || root.highlighted ? "transparent" : root.bgColor
        border.width: 1
        border.color: root.borderColor
        GoldHighlight {
            anchors.fill: parent
            radius: root.radius
            visible: root.hovered || root.highlighted
        }
        Row {
            anchors.fill: parent
            anchors.leftMargin: root.gap
            anchors.rightMargin: root.gap
            spacing: 0
            Image {
                id: lead
                visible: root.image.length > 0
                source: Theme.image(root.image)
                height: parent.height * 0.6
                width: visible ? height : 0
                anchors.verticalCenter: parent.verticalCenter
                fillMode: Image.PreserveAspectFit
                sourceSize.height: height
            }
            MarqueeText {
                id: text
                text: root.label
                font: root.labelFont
                color: "white"
                horizontalAlignment: Text.AlignHCenter
                width: parent.width - lead.width - trail.width
                height: parent.height
                visible: root.label.length > 0
                running: root.hovered || root.highlighted
            }
            Loader {
                id: trail
                sourceComponent: root.trailing
                anchors.verticalCenter: parent.verticalCenter
                width: item ? item.width : 0
            }
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: box
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
}
