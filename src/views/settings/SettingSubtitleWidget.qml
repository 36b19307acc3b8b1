import QtQuick
import Orvane.Widgets
import Orvane.Settings

// The body of the subtitle style dialog: on/off, size, text and background colours, a live
// preview, OK and CANCEL. Up/Down walk the rows, Left/Right change the size, Enter toggles or
// opens the colour wheel.
Item {
    id: root
    objectName: "settingSubtitle"
    property int dialogId: -1
    property var options: ({})
    readonly property var model: style

    SubtitleStyleModel {
        id: style
        onSaved: AppRoot.shell.dialogs.close(root.dialogId)
        onCancelled: AppRoot.shell.dialogs.dismiss(root.dialogId)
        onPickColor: function(textColor) { root.pickColor(textColor) }
    }
    function handleKeyboard(key) {
        if (key === AppKey.Escape) {
            AppRoot.shell.dialogs.dismiss(root.dialogId)
            return
        }
        style.handleKeyboard(key)
    }
    function pickColor(textColor) {
        AppRoot.shell.dialogs.showAlert("qrc:/qt/qml/Orvane/Settings/ColorPickerWidget.qml",
                                       qsTrId(textColor ? "select_subtitle_color" : "select_background_color"),
                                       500, 400,
                                       { style: style, textColor: textColor, bgColor: Qt.rgba(0.94, 0.94, 0.94, 1), titleColor: "black" })
    }

    // One settings row: picture, label, and the control on the right.
    component SettingRow: Rectangle {
        id: settingRow
        property bool current: false
        property string image: ""
        property string label: ""
        default property alias control: slot.data
        width: parent.width
        height: 60
        radius: 6
        color: "transparent"
        signal entered()
        border.width: current ? 2 : 0
        border.color: Theme.goldBorder
        Image {
            id: picture
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            height: 30
            width: 30
            sourceSize.height: 30
            fillMode: Image.PreserveAspectFit
            source: Theme.image(settingRow.image)
        }
        MarqueeText {
            anchors.left: picture.right
            anchors.leftMargin: 12
            anchors.right: slot.left
            anchors.rightMargin: 10
            height: parent.height
            text: settingRow.label
            color: "white"
            font: AppFonts.style(18, 500, 0.4)
            running: settingRow.current
        }
        Item {
            id: slot
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: childrenRect.width
            height: parent.height
        }
        HoverHandler { onHoveredChanged: if (hovered) settingRow.entered() }
    }
    component Swatch: Rectangle {
        id: swatch
        signal clicked()
        width: 45
        height: 45
        radius: 4
        anchors.verticalCenter: parent.verticalCenter
        border.width: 1
        border.color: Theme.faintWhite
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: swatch.clicked()
        }
    }

    Column {
        id: rows
        anchors.top: parent.top
        width: parent.width
        SettingRow {
            objectName: "subtitleEnabledRow"
            current: style.row === 0
            onEntered: style.row = 0
            image: "subtitle.png"
            label: qsTrId("enable_subtitles")
            // The on/off switch.
            Rectangle {
                objectName: "subtitleSwitch"
                anchors.verticalCenter: parent.verticalCenter
                width: 52
                height: 28
                radius: 14
                color: style.enabled ? Theme.gold2 : Qt.rgba(1, 1, 1, 0.25)
                Rectangle {
                    width: 22
                    height: 22
                    radius: 11
                    y: 3
                    x: style.enabled ? parent.width - width - 3 : 3
                    color: "white"
                    Behavior on x { NumberAnimation { duration: 120 } }
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: style.enabled = !style.enabled
                }
            }
        }
        SettingRow {
            current: style.row === 1
            onEntered: style.row = 1
            image: "subtitle_size.png"
            label: qsTrId("subtitel_size")
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                ValueSlider {
                    objectName: "subtitleSizeSlider"
                    width: 190
                    from: 20
                    to: 100
                    stepSize: 10
                    value: style.size
                    showValue: true
                    anchors.verticalCenter: parent.verticalCenter
                    onMoved: function(v) { style.size = v }
                }
                Text {
                    objectName: "subtitleSizeText"
                    width: 52
                    anchors.verticalCenter: parent.verticalCenter
                    text: style.sizeText
                    color: "white"
                    font: AppFonts.mediumTitle
                }
            }
        }
        SettingRow {
            current: style.row === 2
            onEntered: style.row = 2
            image: "subtitle_color.png"
            label: qsTrId("subtitel_color")
            Swatch {
                objectName: "textColorSwatch"
                color: style.color
                onClicked: root.pickColor(true)
            }
        }
        SettingRow {
            current: style.row === 3
            onEntered: style.row = 3
            image: "subtitle_background.png"
            label: qsTrId("subtitel_background")
            Swatch {
                objectName: "backgroundSwatch"
                color: style.background
                onClicked: root.pickColor(false)
            }
        }
    }
    Rectangle {
        objectName: "subtitlePreview"
        anchors.top: rows.bottom
        anchors.topMargin: 10
        anchors.bottom: buttons.top
        anchors.bottomMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        width: 350
        color: style.background
        clip: true
        Text {
            anchors.centerIn: parent
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Subtitle Test"
            color: style.color
            font.family: AppFonts.family
            font.pixelSize: style.size
        }
    }
    DialogButtons {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        highlighted: style.row === 4 ? 0 : style.row === 5 ? 1 : -1
        onOk: style.save()
        onCancel: AppRoot.shell.dialogs.dismiss(root.dialogId)
    }
}
