import QtQuick
import Orvane.Widgets

// A guide line: start - stop, then the title.
Text {
    property var program: ({})
    property bool current: false
    text: (program.start || "") + " - " + (program.stop || "") + "   " + (program.title || "")
    elide: Text.ElideRight
    color: current ? Theme.gold1 : "white"
    font: AppFonts.mediumBody
}
