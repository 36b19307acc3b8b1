import QtQuick
import Orvane.Widgets
import Orvane.Settings

// The colour wheel: hue around, saturation outward, then brightness and opacity sliders. Every
// change is taken over at once; closing without confirming restores the colour it opened with.
Item {
    id: root
    objectName: "colorPicker"
    property int dialogId: -1
    property var options: ({})
    readonly property var style: options.style !== undefined ? options.style : null
    readonly property bool textColor: options.textColor === true
    readonly property var model: wheel
    property color original
    property bool confirmed: false
    property bool ready: false

    // Read from the options themselves: the properties bound to them may not have followed yet.
    onOptionsChanged: {
        const target = options.style
        if (!target || ready) return
        original = options.textColor === true ? target.color : target.background
        wheel.color = original
        ready = true
    }
    ColorWheelModel {
        id: wheel
        onColorChanged: root.apply(wheel.color)
        onConfirmed: root.confirm()
        onClosed: AppRoot.shell.dialogs.dismiss(root.dialogId)
    }
    function apply(c) {
        if (!ready || !style) return
        if (textColor) style.color = c
        else style.background = c
    }
    function confirm() {
        confirmed = true
        AppRoot.shell.dialogs.close(root.dialogId)
    }
    // However it closes without confirming (CANCEL, Escape, a click outside).
    Component.onDestruction: if (!confirmed && ready) apply(original)
    function handleKeyboard(key) {
        if (key === AppKey.Escape) {
            AppRoot.shell.dialogs.dismiss(root.dialogId)
            return
        }
        wheel.handleKeyboard(key)
    }

    Rectangle {
        id: ring
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        width: 214
        height: 214
        radius: 107
        color: "transparent"
        border.width: 3
        border.color: wheel.row <= 1 ? Theme.goldBorder : "transparent"
        ColorWheelItem {
            id: disc
            objectName: "colorWheel"
            anchors.centerIn: parent
            width: 200
            height: 200
            value: wheel.value
            Rectangle {
                // The picked point.
                readonly property real angle: wheel.hue * 2 * Math.PI
                readonly property real distance: wheel.saturation * disc.width / 2
                x: disc.width / 2 + Math.cos(angle) * distance - width / 2
                y: disc.height / 2 - Math.sin(angle) * distance - height / 2
                width: 14
                height: 14
                radius: 7
                color: wheel.color
                border.width: 2
                border.color: wheel.value > 0.5 ? "black" : "white"
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.CrossCursor
                function pick(mouse) { wheel.pickAt(mouse.x - width / 2, mouse.y - height / 2, width / 2) }
                onPressed: function(mouse) { pick(mouse) }
                onPositionChanged: function(mouse) { if (pressed) pick(mouse) }
            }
        }
    }
    Column {
        id: sliders
        anchors.top: ring.bottom
        anchors.topMargin: 12
        width: parent.width
        spacing: 4
        Rectangle {
            width: parent.width
            height: 40
            radius: 6
            color: "transparent"
            border.width: wheel.row === 2 ? 2 : 0
            border.color: Theme.goldBorder
            ValueSlider {
                objectName: "brightnessSlider"
                anchors.fill: parent
                value: wheel.value
                trackGradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "black" }
                    GradientStop { position: 1; color: Qt.hsva(wheel.hue, wheel.saturation, 1, 1) }
                }
                onMoved: function(v) { wheel.value = v }
            }
        }
        Rectangle {
            width: parent.width
            height: 40
            radius: 6
            color: "transparent"
            border.width: wheel.row === 3 ? 2 : 0
            border.color: Theme.goldBorder
            ValueSlider {
                objectName: "alphaSlider"
                anchors.fill: parent
                value: wheel.alpha
                trackGradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Qt.hsva(wheel.hue, wheel.saturation, wheel.value, 0) }
                    GradientStop { position: 1; color: Qt.hsva(wheel.hue, wheel.saturation, wheel.value, 1) }
                }
                onMoved: function(v) { wheel.alpha = v }
            }
        }
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20
        Rectangle {
            objectName: "pickedColor"
            width: 50
            height: 50
            radius: 4
            color: wheel.color
            border.width: 1
            border.color: Qt.rgba(0, 0, 0, 0.3)
        }
        NormalBtn {
            objectName: "pickerConfirm"
            label: qsTrId("ok").toUpperCase()
            btnWidth: 120
            btnHeight: 50
            highlighted: wheel.row === 4
            onTapped: root.confirm()
        }
        NormalBtn {
            objectName: "pickerClose"
            label: qsTrId("cancel").toUpperCase()
            btnWidth: 120
            btnHeight: 50
            highlighted: wheel.row === 5
            onTapped: AppRoot.shell.dialogs.dismiss(root.dialogId)
        }
    }
}
