import QtQuick
import Orvane.Widgets

// The standard dialog frame: a box of the given size, title on top, content below.
// Always laid out left to right.
Rectangle {
    id: root
    property string title: ""
    property font titleFont: AppFonts.style(20, 500, 0.8)
    property color titleColor: "white"
    property var contentPadding: ({ left: 15, top: 30, right: 15, bottom: 10 })
    default property alias content: body.data
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    radius: 8
    color: Theme.dialogBg
    border.width: 1.5
    border.color: Theme.dialogBg

    TextEdit {
        id: titleText
        objectName: "dialogTitle"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 15
        anchors.bottomMargin: 0
        horizontalAlignment: TextEdit.AlignHCenter
        readOnly: true
        selectByMouse: true
        activeFocusOnPress: false
        text: root.title
        color: root.titleColor
        font: root.titleFont
        wrapMode: TextEdit.Wrap
    }
    Item {
        id: body
        anchors.top: titleText.bottom
        anchors.topMargin: 10 + root.contentPadding.top
        anchors.left: parent.left
        anchors.leftMargin: root.contentPadding.left
        anchors.right: parent.right
        anchors.rightMargin: root.contentPadding.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.contentPadding.bottom
    }
}
