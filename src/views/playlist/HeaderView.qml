import QtQuick
import Orvane.Widgets

// A page's section header: one line, white at 60 %.
Text {
    property real leftMargin: 0
    property real topMargin: 0
    property real bottomMargin: 0
    color: Qt.rgba(1, 1, 1, 0.6)
    font: AppFonts.style(38, 500, 1)
    elide: Text.ElideRight
    maximumLineCount: 1
}
