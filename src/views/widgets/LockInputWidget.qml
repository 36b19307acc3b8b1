import QtQuick
import Orvane.Widgets

// The PIN box: four characters at most, masked, numeric keyboard requested.
Rectangle {
    id: root
    property alias text: input.text
    property alias input: input
    property bool valid: true
    signal submitted(string text)
    implicitWidth: 250
    implicitHeight: 50
    height: 50
    radius: 6
    color: "transparent"
    border.width: 1
    border.color: valid ? Theme.faintWhite : Theme.error

    TextInput {
        id: input
        anchors.fill: parent
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        color: "white"
        font.family: AppFonts.family
        font.pixelSize: 20
        font.letterSpacing: 20
        echoMode: TextInput.Password
        passwordCharacter: "•"
        maximumLength: 4
        inputMethodHints: Qt.ImhDigitsOnly
        clip: true
        onAccepted: {
            focus = false
            root.submitted(text)
        }
        Text {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: "****"
            color: Theme.hint
            font: input.font
            visible: input.text.length === 0
        }
    }
}
