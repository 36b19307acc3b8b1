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
            text: qsTrId("mac_address") + " : " + splashModel.macAddress
            color: "white"
            font: AppFonts.style(18, 500, 0.8)
        }
        TextEdit {
            objectName: "keyLine"
            readOnly: true
            selectByMouse: true
            activeFocusOnPress: false
            text: qsTrId("device_key") + " : " + splashModel.deviceKey
            color: "white"
            font: AppFonts.style(18, 500, 0.8)
        }
    }
}
