import QtQuick
import Orvane.Widgets

// Shown over the video when the stream is lost.
Image {
    objectName: "noSignal"
    source: Theme.image("no_signal.svg")
    fillMode: Image.Stretch
}
