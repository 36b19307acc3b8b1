import QtQuick
import Orvane.Widgets

// The one search box: a rounded field with the magnifier and, while it holds text, a clear cross.
Rectangle {
    id: root
    objectName: "searchView"
    property int kind: 0
    property bool iconFirst: true
    property string hint: ""
    property bool hasCallback: false
    property string initialText: ""
    readonly property alias text: field.text
    readonly property alias field: field
    // Where the arrow keys go from the field.
    property Item navDown: null
    property Item navRight: null
    signal edited(string text)

    height: 40
    radius: 20
    color: Qt.rgba(1, 1, 1, 0.06)
    border.color: field.activeFocus ? Theme.goldBorder : Theme.faintWhite
    border.width: 1

    SearchBoxModel {
        id: model
        kind: root.kind
        hasCallback: root.hasCallback
        initialText: root.initialText
        onEdited: function(text) { root.edited(text) }
    }
    Component.onCompleted: field.text = model.startText()

    Image {
        id: magnifier
        anchors.verticalCenter: parent.verticalCenter
        x: root.iconFirst ? 14 : root.width - width - 14
        width: 18
        height: 18
        source: Theme.image("menu_search.png")
    }
    TextInput {
        id: field
        objectName: "searchField"
        anchors.verticalCenter: parent.verticalCenter
        x: 44
        width: root.width - 88
        color: "white"
        font: AppFonts.mediumTitle
        clip: true
        KeyNavigation.down: root.navDown
        KeyNavigation.right: root.navRight
        onTextEdited: model.search(text)
        // Enter only ends the edit.
        Keys.onReturnPressed: root.forceActiveFocus()
        Keys.onEnterPressed: root.forceActiveFocus()
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: field.text.length === 0
            text: root.hint.length > 0 ? root.hint : qsTrId("search")
            color: Theme.hint
            font: AppFonts.mediumTitle
        }
    }
    Text {
        objectName: "searchClear"
        visible: field.text.length > 0
        anchors.verticalCenter: parent.verticalCenter
        x: root.iconFirst ? root.width - width - 16 : 16
        text: "\u2715"
        color: "white"
        font: AppFonts.mediumTitle
        MouseArea {
            anchors.fill: parent
            anchors.margins: -8
            onClicked: {
                field.text = ""
                model.search("")
            }
        }
    }
}
