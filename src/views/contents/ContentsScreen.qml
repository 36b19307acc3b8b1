import QtQuick
import Orvane.Widgets
import Orvane.Contents

// The movies or series page inside the home screen: the frame around one browser.
FocusScope {
    id: root
    objectName: "contentsScreen"
    // "movie" or "series".
    property string kind: "movie"
    // The home screen's background follows the card under the highlight.
    signal backgroundRequested(string address)
    // Escape from the categories: the menu takes the keys.
    signal leaveRequested()

    ContentsScreenModel { id: screenModel }
    Component.onCompleted: screenModel.start(root.kind === "series")

    Loader {
        anchors.fill: parent
        focus: true
        active: screenModel.view !== null
        sourceComponent: ContentScreen {
            frame: screenModel
            onBackgroundRequested: function(address) { root.backgroundRequested(address) }
            onLeaveRequested: root.leaveRequested()
        }
    }
}
