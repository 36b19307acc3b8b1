import QtQuick
import Orvane.Widgets
import QtQuick.Shapes

// The frame of every screen: background picture, optional cover image blended into it, the
// title bar, and the screen's content below it.
Item {
    id: root
    property bool showTitleBar: true
    property bool showBackground: true
    property url coverImage: ""
    property string backgroundImage: ""
    default property alias content: body.data
    readonly property alias body: body

    Image {
        anchors.fill: parent
        visible: root.showBackground
        source: Theme.image(root.backgroundImage.length > 0 ? root.backgroundImage : "bg_settings.png")
        fillMode: Image.PreserveAspectCrop
        asynchronous: false
    }

    // The cover: faded by a radial mask from the top centre and darkened by a diagonal gradient.
    Item {
        id: cover
        visible: root.coverImage.toString().length > 0 && coverImg.status === Image.Ready
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        height: parent.height
        Image {
            id: coverImg
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width * 0.7
            height: parent.height * 0.75
            fillMode: Image.PreserveAspectCrop
            source: root.coverImage
            asynchronous: true
        }
        Shape {
            anchors.fill: coverImg
            ShapePath {
                strokeColor: "transparent"
                fillGradient: LinearGradient {
                    x1: 0; y1: coverImg.height; x2: coverImg.width; y2: 0
                    GradientStop { position: 0.0; color: "#FF000000" }
                    GradientStop { position: 0.2; color: "#FF000000" }
                    GradientStop { position: 0.35; color: "#DE000000" }
                    GradientStop { position: 0.55; color: "#73000000" }
                    GradientStop { position: 0.75; color: "#42000000" }
                    GradientStop { position: 0.9; color: "#DE000000" }
                    GradientStop { position: 1.0; color: "#FF000000" }
                }
                startX: 0; startY: 0
                PathLine { x: coverImg.width; y: 0 }
                PathLine { x: coverImg.width; y: coverImg.height }
                PathLine { x: 0; y: coverImg.height }
                PathLine { x: 0; y: 0 }
            }
        }
        // The radial fade: transparent at the top centre, the window colour outside.
        Shape {
            anchors.fill: coverImg
            ShapePath {
                strokeColor: "transparent"
                fillGradient: RadialGradient {
                    centerX: coverImg.width / 2; centerY: 0
                    focalX: centerX; focalY: 0
                    centerRadius: Math.max(coverImg.width, coverImg.height) * 0.75
                    GradientStop { position: 0.0; color: "#00000000" }
                    GradientStop { position: 0.5; color: "#00000000" }
                    GradientStop { position: 0.75; color: "#8A0B0B10" }
                    GradientStop { position: 1.0; color: "#FF0B0B10" }
                }
                startX: 0; startY: 0
                PathLine { x: coverImg.width; y: 0 }
                PathLine { x: coverImg.width; y: coverImg.height }
                PathLine { x: 0; y: coverImg.height }
                PathLine { x: 0; y: 0 }
            }
        }
    }

    TitleBar {
        id: titleBar
        visible: root.showTitleBar
        anchors.left: parent.left
        anchors.right: parent.right
        height: visible ? 50 : 0
    }
    Item {
        id: body
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
