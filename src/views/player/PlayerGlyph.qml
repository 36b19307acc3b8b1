import QtQuick

// The transport symbols, drawn so they look the same whatever fonts the system has.
Canvas {
    id: root
    property string glyph: "play"  // play, pause, prev, next, volume
    property color color: "white"
    implicitWidth: 28
    implicitHeight: 28
    onGlyphChanged: requestPaint()
    onColorChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        ctx.fillStyle = root.color
        const w = width, h = height
        function triangle(fromX, toX) {
            ctx.beginPath()
            ctx.moveTo(fromX, h * 0.15)
            ctx.lineTo(toX, h * 0.5)
            ctx.lineTo(fromX, h * 0.85)
            ctx.closePath()
            ctx.fill()
        }
        if (glyph === "play") {
            triangle(w * 0.22, w * 0.85)
        } else if (glyph === "pause") {
            ctx.fillRect(w * 0.2, h * 0.15, w * 0.2, h * 0.7)
            ctx.fillRect(w * 0.6, h * 0.15, w * 0.2, h * 0.7)
        } else if (glyph === "next") {
            triangle(w * 0.15, w * 0.72)
            ctx.fillRect(w * 0.72, h * 0.15, w * 0.12, h * 0.7)
        } else if (glyph === "prev") {
            triangle(w * 0.85, w * 0.28)
            ctx.fillRect(w * 0.16, h * 0.15, w * 0.12, h * 0.7)
        } else if (glyph === "volume") {
            ctx.beginPath()
            ctx.moveTo(w * 0.1, h * 0.38)
            ctx.lineTo(w * 0.28, h * 0.38)
            ctx.lineTo(w * 0.52, h * 0.15)
            ctx.lineTo(w * 0.52, h * 0.85)
            ctx.lineTo(w * 0.28, h * 0.62)
            ctx.lineTo(w * 0.1, h * 0.62)
            ctx.closePath()
            ctx.fill()
            ctx.strokeStyle = root.color
            ctx.lineWidth = Math.max(1.5, w * 0.07)
            ctx.beginPath()
            ctx.arc(w * 0.52, h * 0.5, w * 0.2, -Math.PI / 4, Math.PI / 4)
            ctx.stroke()
            ctx.beginPath()
            ctx.arc(w * 0.52, h * 0.5, w * 0.36, -Math.PI / 4, Math.PI / 4)
            ctx.stroke()
        }
    }
}
