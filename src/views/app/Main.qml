import QtQuick
import QtQuick.Window
import Orvane.Widgets
import Orvane.Splash

// The root window: the screen on show, then the dialogs and toasts over it. A close request
// goes to the screen's own handler; the splash and home screens ask before exiting.
Window {
    id: root
    title: AppRoot.title
    flags: Qt.Window | Qt.FramelessWindowHint
    visible: false
    color: Theme.windowBg

    LayoutMirroring.enabled: AppRoot.language.rightToLeft
    LayoutMirroring.childrenInherit: true

    onClosing: function(close) {
        close.accepted = false
        if (screen.item && screen.item.handleCloseRequest)
            screen.item.handleCloseRequest()
        else
            AppRoot.confirmExit()
    }

    Loader {
        id: screen
        objectName: "screenLoader"
        anchors.fill: parent
        sourceComponent: AppRoot.screen === "splash" ? splash : null
    }
    Component {
        id: splash
        SplashScreen {}
    }

    DialogLayer { z: 10 }
    ToastLayer { z: 20 }
}
