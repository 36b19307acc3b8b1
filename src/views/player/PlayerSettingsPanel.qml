import QtQuick
import Orvane.Widgets
import Orvane.Playback

// Speed, picture corner, subtitle size and aspect, at the right edge of the player.
Rectangle {
    id: root
    objectName: "playerSettings"
    required property PlayerControlModel control
    width: 300
    height: 630
    color: Qt.rgba(0.08, 0.08, 0.08, 0.94)
    radius: 8
    MouseArea { anchors.fill: parent; hoverEnabled: true; onPositionChanged: function(m) { m.accepted = false } }

    component Heading: Text { color: "white"; font: AppFonts.largeTitle; topPadding: 14; bottomPadding: 6 }

    Column {
        x: 16
        width: parent.width - 32
        Heading { text: qsTrId("play_speed") }
        Repeater {
            model: [0.5, 1.0, 2.0]
            CheckItem {
                required property var modelData
                required property int index
                width: parent.width
                focused: root.control.panelFocus === index
                label: "x" + Number(modelData).toFixed(1)
                checked: root.control.rate === modelData
                onTapped: root.control.chooseRate(modelData)
            }
        }
        Heading { text: qsTrId("pip_position") }
        Repeater {
            model: [{ c: 0, k: "pip_bottom_right" }, { c: 1, k: "pip_top_right" }, { c: 2, k: "pip_top_left" }]
            CheckItem {
                required property var modelData
                width: parent.width
                focused: root.control.panelFocus === 3 + modelData.c
                label: qsTrId(modelData.k)
                checked: root.control.pictureCorner === modelData.c
                onTapped: root.control.choosePictureCorner(modelData.c)
            }
        }
        Heading { text: qsTrId("subtitel_size") + " (" + Math.round(root.control.panelSubtitleSize) + ")" }
        Item {
            objectName: "subtitleSizeSlider"
            width: parent.width
            height: 40
            readonly property real fraction: root.control.subtitleSizeFraction
            Rectangle {
                visible: root.control.panelFocus === 6
                anchors.fill: parent
                anchors.margins: -4
                radius: 6
                color: "transparent"
                border.color: Theme.gold1
                border.width: 1
            }
            Rectangle { id: groove; y: 18; width: parent.width; height: 4; radius: 2; color: Qt.rgba(1, 1, 1, 0.24) }
            Rectangle { y: 18; width: parent.width * parent.fraction; height: 4; radius: 2; color: Theme.gold1 }
            Rectangle { x: parent.width * parent.fraction - 8; y: 12; width: 16; height: 16; radius: 8; color: "white" }
            MouseArea {
                anchors.fill: parent
                function apply(m) { root.control.chooseSubtitleSizeAt(m.x / width) }
                onPressed: function(m) { apply(m) }
                onPositionChanged: function(m) { if (pressed) apply(m) }
            }
        }
        Heading { text: qsTrId("aspect_rate") }
        Repeater {
            model: [{ a: 0, t: "16 : 9" }, { a: 1, t: "4 : 3" }]
            CheckItem {
                required property var modelData
                width: parent.width
                focused: root.control.panelFocus === 7 + modelData.a
                label: modelData.t
                checked: root.control.aspect === modelData.a
                onTapped: root.control.chooseAspect(modelData.a)
            }
        }
    }
}
