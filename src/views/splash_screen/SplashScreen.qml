import QtQuick
import Orvane.Widgets
import Orvane.Splash

// The first screen: the loading animation, and the machine's identity once it is known.
BackgroundWidget {
    id: root
    objectName: "splashScreen"
    showTitleBar: true
    backgroundImage: "background.png"

    SplashModel {
        id: splashModel
        Component.onCompleted: start()
    }

    KeyListener {
        anchors.fill: parent
    }

    AnimatedImage {
        anchors.centerIn: parent
        source: Theme.image("loading.gif")
        width: 100
        height: 100
        fillMode: Image.PreserveAspectFit
    }

    Column {
        objectName: "identityLines"
        visible: splashModel.showIdentity
        x: 30
        y: 20
        spacing: 6
        TextEdit {
            objectName: "macLine"
            readOnly: true
            selectByMouse: true
            activeFocusOnPress: false
            // The value is isolated (U+2066..U+2069): its colons and digits would otherwise be
            // reordered with a right-to-left label.
            text: qsTrId("mac_address") + " : \u2066" + splashModel.macAddress + "\u2069"
            color: "white"
            font: AppFonts.style(18, 500, 0.8)
        }
        TextEdit {
            objectName: "keyLine"
            readOnly: true
            selectByMouse: true
            activeFocusOnPress: false
            text: qsTrId("device_key") + " : \u2066" + splashModel.deviceKey + "\u2069"
            color: "white"
            font: AppFonts.style(18, 500, 0.8)
        }
    }
}
