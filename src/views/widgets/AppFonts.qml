pragma Singleton
import QtQuick

// The text styles: Roboto with light 200, regular 300, medium 500 and bold 700.
QtObject {
    readonly property string family: "Roboto"
    function style(size, weight, spacing) {
        return Qt.font({ family: family, pixelSize: size, weight: weight, letterSpacing: spacing })
    }
    readonly property font largeHeadline: style(32, 700, 0.4)
    readonly property font mediumHeadline: style(22, 500, 1)
    readonly property font smallHeadline: style(18, 500, 0.4)
    readonly property font largeTitle: style(20, 500, 0.8)
    readonly property font mediumTitle: style(16, 500, 0.8)
    readonly property font smallTitle: style(14, 500, 0.8)
    readonly property font largeBody: style(16, 300, 0.8)
    readonly property font mediumBody: style(14, 300, -0.4)
    readonly property font smallBody: style(12, 300, -0.4)
    readonly property font largeDisplay: style(16, 200, 0.8)
    readonly property font mediumDisplay: style(14, 200, -0.4)
}
