import QtQuick
import Orvane.Widgets

// A labelled text box. Every edit reports the whole text; Enter only gives up input focus.
Column {
    id: root
    property alias text: input.text
    property string label: ""
    property string hint: ""
    property bool valid: true
    property real boxHeight: 50
    property alias input: input
    signal changed(string text)
    spacing: 8

    Text {
        text: root.label
        visible: root.label.length > 0
        color: "white"
        font: AppFonts.mediumTitle
    }
    Rectangle {
        width: root.width
        height: root.boxHeight
        radius: 6
        color: Qt.rgba(0, 0, 0, 0.45)
        border.width: 1
        border.color: root.valid ? "transparent" : Theme.error
        TextInput {
            id: input
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            verticalAlignment: TextInput.AlignVCenter
            color: "white"
            font: AppFonts.largeBody
            clip: true
            selectByMouse: true
            onTextEdited: root.changed(text)
            onAccepted: focus = false
            Text {
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                text: root.hint
                color: Theme.hint
                font: input.font
                visible: input.text.length === 0
            }
        }
    }
}
