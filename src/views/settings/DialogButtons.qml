import QtQuick
import Orvane.Widgets

// OK and CANCEL at the bottom of a settings dialog: 50 high, 30 apart.
Row {
    id: root
    property int highlighted: -1
    property real buttonWidth: 150
    signal ok()
    signal cancel()
    spacing: 30
    NormalBtn {
        objectName: "dialogOk"
        label: qsTrId("ok").toUpperCase()
        btnWidth: root.buttonWidth
        btnHeight: 50
        highlighted: root.highlighted === 0
        onTapped: root.ok()
    }
    NormalBtn {
        objectName: "dialogCancel"
        label: qsTrId("cancel").toUpperCase()
        btnWidth: root.buttonWidth
        btnHeight: 50
        highlighted: root.highlighted === 1
        onTapped: root.cancel()
    }
}
