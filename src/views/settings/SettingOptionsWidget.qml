import QtQuick
import Orvane.Widgets
import Orvane.Settings

// The body of an option dialog of the settings screen: one check row per option, OK and CANCEL.
Item {
    id: root
    objectName: "settingOptions"
    property int dialogId: -1
    property var options: ({})
    readonly property var model: settingOptions

    SettingOptionsModel {
        id: settingOptions
        kind: root.options.kind !== undefined ? root.options.kind : ""
        onOkPressed: root.confirm()
        onCancelPressed: AppRoot.shell.dialogs.dismiss(root.dialogId)
    }
    function confirm() {
        if (settingOptions.accept()) AppRoot.shell.dialogs.close(root.dialogId)
    }
    function handleKeyboard(key) {
        if (key === AppKey.Escape) {
            AppRoot.shell.dialogs.dismiss(root.dialogId)
            return
        }
        settingOptions.handleKeyboard(key)
    }

    // The list follows the highlight when the keys move it out of view.
    Connections {
        target: settingOptions.options.focus
        function onScrollRequested(area, index) { list.positionViewAtIndex(index, ListView.Contain) }
    }
    // The language list opens with the chosen row three rows below the top.
    Timer {
        interval: 1
        running: settingOptions.scrollTo >= 0
        onTriggered: { scroll.to = Math.min(list.contentHeight - list.height, settingOptions.scrollTo * 50); scroll.restart() }
    }

    ListView {
        id: list
        objectName: "optionList"
        anchors.top: parent.top
        anchors.bottom: buttons.top
        anchors.bottomMargin: 15
        width: parent.width
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: settingOptions.options
        delegate: CheckItem {
            required property int index
            required property var model
            objectName: "option" + index
            width: list.width
            height: 50
            label: model.label
            checked: model.checked
            focused: model.focused && settingOptions.button < 0
            onTapped: {
                // The language list checks without moving the highlight; the others follow the pointer.
                if (settingOptions.kind !== "language") settingOptions.options.hover(index)
                settingOptions.options.toggle(index)
            }
        }
        NumberAnimation on contentY { id: scroll; running: false; duration: 300 }
    }
    DialogButtons {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        buttonWidth: Math.min(150, (root.width - 50) / 2)
        highlighted: settingOptions.button
        onOk: root.confirm()
        onCancel: AppRoot.shell.dialogs.dismiss(root.dialogId)
    }
}
