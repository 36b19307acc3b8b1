import QtQuick
import Orvane.Widgets

// The editor's fields and buttons. Tab walks name, address, OK and CANCEL; Enter on a button
// presses it.
Item {
    id: root
    objectName: "editPlaylist"
    property int dialogId: -1
    property var options: ({})
    readonly property var editor: options.model !== undefined ? options.model : null

    // The fields start from the editor (handed over once the body is loaded) and then only
    // report edits back, so typing never rewrites the box under the cursor.
    onEditorChanged: {
        if (!editor) return
        nameField.text = editor.name
        urlInput.text = editor.url
        nameField.input.forceActiveFocus()
    }
    Component.onCompleted: nameField.input.forceActiveFocus()
    // Tab out of the name box (the box is a shared control without its own tab target).
    Keys.onPressed: function(event) {
        if (event.key === Qt.Key_Tab && nameField.input.activeFocus) {
            urlInput.forceActiveFocus()
            event.accepted = true
        }
    }

    Column {
        anchors.fill: parent
        spacing: 22
        NormalInputWidget {
            id: nameField
            objectName: "playlistNameField"
            width: parent.width
            label: qsTrId("playlist_name")
            hint: "Name"
            boxHeight: 40
            valid: root.editor ? root.editor.nameValid : true
            input.maximumLength: root.editor ? root.editor.maxNameLength : 100
            onChanged: function(text) { if (root.editor) root.editor.name = text }
        }
        Column {
            id: urlField
            objectName: "playlistUrlField"
            width: parent.width
            spacing: 8
            property alias input: urlInput
            Text {
                text: qsTrId("enter_m3u")
                color: "white"
                font: AppFonts.mediumTitle
            }
            Rectangle {
                width: parent.width
                height: 100
                radius: 6
                color: Qt.rgba(0, 0, 0, 0.45)
                border.width: 1
                border.color: root.editor && !root.editor.urlValid ? Theme.error
                            : urlInput.activeFocus ? Theme.goldBorder : "transparent"
                clip: true
                TextEdit {
                    id: urlInput
                    objectName: "playlistUrlInput"
                    anchors.fill: parent
                    anchors.margins: 12
                    color: "white"
                    font: AppFonts.largeBody
                    wrapMode: TextEdit.WrapAnywhere
                    selectByMouse: true
                    KeyNavigation.tab: okButton
                    // One line of address: Enter leaves the box instead of breaking the line.
                    Keys.onReturnPressed: focus = false
                    Keys.onEnterPressed: focus = false
                    onTextChanged: {
                        if (!root.editor) return
                        const capped = text.replace(/[\r\n]/g, "").slice(0, root.editor.maxUrlLength)
                        if (capped !== text) text = capped
                        root.editor.url = capped
                    }
                    Text {
                        anchors.fill: parent
                        text: "http://server_domain:8080"
                        color: Theme.hint
                        font: urlInput.font
                        visible: urlInput.text.length === 0
                    }
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20
            FocusScope {
                id: okButton
                objectName: "playlistOk"
                width: okBtn.implicitWidth
                height: okBtn.implicitHeight
                activeFocusOnTab: true
                KeyNavigation.tab: cancelButton
                Keys.onReturnPressed: if (root.editor) root.editor.submit()
                Keys.onEnterPressed: if (root.editor) root.editor.submit()
                NormalBtn {
                    id: okBtn
                    label: qsTrId("ok").toUpperCase()
                    btnWidth: 150
                    btnHeight: 40
                    highlighted: okButton.activeFocus
                    onTapped: if (root.editor) root.editor.submit()
                }
            }
            FocusScope {
                id: cancelButton
                objectName: "playlistCancel"
                width: cancelBtn.implicitWidth
                height: cancelBtn.implicitHeight
                activeFocusOnTab: true
                KeyNavigation.tab: nameField.input
                Keys.onReturnPressed: if (root.editor) root.editor.cancel()
                Keys.onEnterPressed: if (root.editor) root.editor.cancel()
                NormalBtn {
                    id: cancelBtn
                    label: qsTrId("cancel").toUpperCase()
                    btnWidth: 150
                    btnHeight: 40
                    highlighted: cancelButton.activeFocus
                    onTapped: if (root.editor) root.editor.cancel()
                }
            }
        }
    }
}
