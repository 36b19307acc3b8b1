import QtQuick
import Orvane.Widgets
import Orvane.Shell

// The PIN prompt's content: the box, the error line, OK and CANCEL.
Item {
    id: root
    property int dialogId: 0
    readonly property DialogStack dialogs: AppRoot.shell.dialogs
    PinCodeModel { id: model; dialogs: root.dialogs; dialogId: root.dialogId }

    // A wrong PIN empties the box for another try.
    function checkPin() {
        if (!model.submit(box.text)) {
            box.text = ""
            box.input.forceActiveFocus()
        }
    }

    Column {
        anchors.fill: parent
        spacing: 12
        LockInputWidget {
            id: box
            objectName: "pinBox"
            width: parent.width
            onSubmitted: root.checkPin()
            // Focus after the first frame, so the user can type at once.
            Component.onCompleted: Qt.callLater(function() { if (box && box.input) box.input.forceActiveFocus() })
        }
        Text {
            objectName: "pinError"
            width: parent.width
            height: 20
            horizontalAlignment: Text.AlignHCenter
            text: model.wrong ? "Please Introduce Correct PIN" : ""
            color: Theme.error
            font: AppFonts.mediumBody
            elide: Text.ElideRight
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20
            NormalBtn {
                objectName: "pinOk"
                label: qsTrId("ok").toUpperCase()
                btnWidth: 130
                btnHeight: 40
                onTapped: root.checkPin()
            }
            NormalBtn {
                objectName: "pinCancel"
                label: qsTrId("cancel").toUpperCase()
                btnWidth: 130
                btnHeight: 40
                onTapped: root.dialogs.dismiss(root.dialogId)
            }
        }
    }
}
