import QtQuick
import Orvane.Widgets

// A network picture through the disk cache, with a placeholder while loading and an error
// picture when it fails.
Item {
    id: root
    property url source
    property string placeholder: "def_image.png"
    property string errorImage: "err_image.png"
    property int fillMode: Image.PreserveAspectCrop
    // Decoded no larger than this (posters of a long list stay small in memory); empty: as is.
    property size sourceSize: Qt.size(0, 0)
    readonly property int status: img.status

    Image {
        id: img
        anchors.fill: parent
        source: root.source
        sourceSize: root.sourceSize.width > 0 ? root.sourceSize : undefined
        fillMode: root.fillMode
        asynchronous: true
        cache: true
        visible: status === Image.Ready
    }
    Image {
        anchors.fill: parent
        fillMode: root.fillMode
        visible: img.status !== Image.Ready
        source: img.status === Image.Error || root.source.toString().length === 0
                ? Theme.image(root.errorImage) : Theme.image(root.placeholder)
    }
}
