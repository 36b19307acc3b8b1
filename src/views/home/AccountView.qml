import QtQuick
import Orvane.Widgets

// The account dialog's rows: MAC address and device key (selectable), and the panel's expiry.
Item {
    id: root
    objectName: "accountView"
    property int dialogId: -1
    property var options: ({})

    Column {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 22
        Repeater {
            model: [
                { label: qsTrId("mac_address"), value: root.options.mac || "" },
                { label: qsTrId("device_key"), value: root.options.key || "" },
                { label: qsTrId("playlist_expire_date"), value: root.options.expiry || "" }
            ]
            Row {
                required property var modelData
                spacing: 20
                Text {
                    width: 260
                    text: modelData.label
                    color: Theme.hint
                    font: AppFonts.largeTitle
                }
                TextEdit {
                    readOnly: true
                    selectByMouse: true
                    activeFocusOnPress: false
                    text: modelData.value
                    color: "white"
                    font: AppFonts.largeTitle
                }
            }
        }
    }
}
