import QtQuick

// One line of text that fades out to the right when it does not fit, instead of ending in an
// ellipsis. The fade is painted as a gradient fill, so it works over any background.
Item {
    id: root
    property string text
    property font font
    property color color: "white"
    property real fadeWidth: 72
    readonly property bool overflowing: metrics.advanceWidth > width
    implicitWidth: metrics.advanceWidth
    implicitHeight: plain.implicitHeight
    clip: true

    TextMetrics {
        id: metrics
        font: root.font
        text: root.text
    }
    Text {
        id: plain
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        visible: !root.overflowing
        text: root.text
        font: root.font
        color: root.color
        maximumLineCount: 1
    }
    Canvas {
        id: faded
        anchors.fill: parent
        visible: root.overflowing
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const f = root.font
            ctx.font = (f.italic ? "italic " : "") + f.weight + " " + f.pixelSize + "px '" + f.family + "'"
            const fade = ctx.createLinearGradient(Math.max(0, width - root.fadeWidth), 0, width, 0)
            fade.addColorStop(0, root.color)
            fade.addColorStop(1, Qt.rgba(root.color.r, root.color.g, root.color.b, 0))
            ctx.fillStyle = fade
            ctx.textBaseline = "middle"
            ctx.fillText(root.text, 0, height / 2)
        }
    }
    onTextChanged: if (overflowing) faded.requestPaint()
    onWidthChanged: if (overflowing) faded.requestPaint()
    onOverflowingChanged: if (overflowing) faded.requestPaint()
    onColorChanged: faded.requestPaint()
    onFontChanged: faded.requestPaint()
}
