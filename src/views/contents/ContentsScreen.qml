import QtQuick
import Orvane.Widgets
import Orvane.Contents

// The movies or series page inside the home screen: the frame around one browser.
FocusScope {
    id: root
    objectName: "contentsScreen"
    // ContentsType.movie or ContentsType.series.
    property int kind: ContentsType.movie
    // The home screen's background follows the card under the highlight.
    signal backgroundRequested(string address)
    // Escape from the categories: the menu takes the keys.
    signal leaveRequested()

    ContentsScreenModel { id: frame }
    Component.onCompleted: frame.start(root.kind)

    Loader {
        anchors.fill: parent
        focus: true
        active: frame.view !== null
        sourceComponent: ContentScreen {
            frame: frame
            onBackgroundRequested: function(address) { root.backgroundRequested(address) }
            onLeaveRequested: root.leaveRequested()
        }
    }
}
