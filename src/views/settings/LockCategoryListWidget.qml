import QtQuick
import Orvane.Widgets
import Orvane.Settings

// The body of the hidden-categories dialog of one kind: a check row per category, OK and CANCEL.
Item {
    id: root
    objectName: "lockCategories"
    property int dialogId: -1
    property var options: ({})
    readonly property var model: categories

    LockCategoryModel {
        id: categories
        kind: root.options.kind !== undefined ? root.options.kind : ""
        onOkPressed: root.confirm()
        onCancelPressed: AppRoot.shell.dialogs.dismiss(root.dialogId)
    }
    function confirm() {
        categories.accept()
        AppRoot.shell.dialogs.close(root.dialogId)
    }
    function handleKeyboard(key) {
        if (key === AppKey.Escape) {
            AppRoot.shell.dialogs.dismiss(root.dialogId)
            return
        }
        categories.handleKeyboard(key)
    }
    Connections {
        target: categories.options.focus
        function onScrollRequested(area, index) { list.positionViewAtIndex(index, ListView.Contain) }
    }

    ListView {
        id: list
        objectName: "categoryList"
        anchors.top: parent.top
        anchors.bottom: buttons.top
        anchors.bottomMargin: 15
        width: parent.width
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: categories.options
        delegate: CheckItem {
            required property int index
            required property var model
            objectName: "category" + index
            width: list.width
            height: 50
            label: model.label
            checked: model.checked
            focused: model.focused && categories.button < 0
            onTapped: categories.toggle(index)
        }
    }
    DialogButtons {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        highlighted: categories.button
        onOk: root.confirm()
        onCancel: AppRoot.shell.dialogs.dismiss(root.dialogId)
    }
}
