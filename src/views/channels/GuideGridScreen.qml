import QtQuick
import Orvane.Widgets
import Orvane.Live

// The full guide over the window: the focused programme on top, the day tabs, then one row per
// channel with time across. Only the rows on screen exist; the model lays out only those.
FocusScope {
    id: root
    objectName: "guideGridScreen"
    property var args: ({})
    readonly property var grid: args ? args.grid : null
    readonly property real channelWidth: 300
    readonly property real rowHeight: 64
    readonly property real rowGap: 4

    Keys.onEscapePressed: function(event) {
        event.accepted = true
        AppRoot.popPage()
    }
    Component.onCompleted: {
        if (!grid) return
        gridKeys.forceActiveFocus()
        rows.tellVisible()
    }
    Connections {
        target: root.grid
        function onFocusChanged() { rows.positionViewAtIndex(root.grid.row, ListView.Contain) }
        function onLeaveTop() {
            dayTabs.currentIndex = root.grid.dayIndex
            dayTabs.forceActiveFocus()
        }
        function onViewChanged() { dayTabs.positionViewAtIndex(root.grid.dayIndex, ListView.Contain) }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.windowBg
    }

    // The focused programme.
    Item {
        id: detail
        objectName: "guideDetail"
        x: 30
        y: 16
        width: parent.width - 60
        height: 118
        Text {
            id: heading
            text: qsTrId("epg") + (root.grid && root.grid.title ? "  ·  " + root.grid.title : "")
            color: Theme.hint
            font: AppFonts.mediumTitle
            width: parent.width
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft  // left in every language, like the rest
        }
        Text {
            id: focusedTitle
            anchors.top: heading.bottom
            anchors.topMargin: 6
            width: parent.width
            text: root.grid ? (root.grid.focused.title || "") : ""
            color: "white"
            font: AppFonts.largeHeadline
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
        }
        Row {
            id: focusedFacts
            anchors.top: focusedTitle.bottom
            anchors.topMargin: 4
            spacing: 16
            Text {
                text: root.grid ? (root.grid.focused.channel || "") : ""
                color: Theme.gold1
                font: AppFonts.mediumTitle
            }
            Text {
                text: root.grid ? (root.grid.focused.time || "") : ""
                color: "white"
                font: AppFonts.mediumTitle
            }
            Image {
                visible: root.grid !== null && root.grid.focused.archive === true
                width: 18
                height: 18
                source: Theme.image("timmer.png")
            }
        }
        Text {
            anchors.top: focusedFacts.bottom
            anchors.topMargin: 4
            width: parent.width
            text: root.grid ? (root.grid.focused.description || "") : ""
            color: Theme.hint
            font: AppFonts.mediumBody
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft
        }
    }

    ListView {
        id: dayTabs
        objectName: "guideDays"
        anchors.top: detail.bottom
        anchors.topMargin: 10
        x: 30
        width: parent.width - 60
        height: 40
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        model: root.grid ? root.grid.days : []
        keyNavigationEnabled: true
        highlightFollowsCurrentItem: false
        function choose() {
            root.grid.selectDay(currentIndex)
            gridKeys.forceActiveFocus()
        }
        Keys.onDownPressed: gridKeys.forceActiveFocus()
        Keys.onReturnPressed: choose()
        Keys.onEnterPressed: choose()
        delegate: Rectangle {
            required property string modelData
            required property int index
            readonly property bool chosen: root.grid !== null && index === root.grid.dayIndex
            // Every day stays in view: tabs narrow (and their text shrinks) when the names are long.
            width: Math.min(Math.max(96, dayText.implicitWidth + 28),
                            (dayTabs.width - dayTabs.spacing * (dayTabs.count - 1)) / Math.max(1, dayTabs.count))
            height: 40
            radius: 8
            color: chosen ? Theme.gold2 : Qt.rgba(1, 1, 1, 0.06)
            border.color: dayTabs.activeFocus && ListView.isCurrentItem ? "white" : "transparent"
            border.width: 2
            Text {
                id: dayText
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 12)
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                color: "white"
                font: AppFonts.mediumTitle
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    dayTabs.currentIndex = index
                    root.grid.selectDay(index)
                    gridKeys.forceActiveFocus()
                }
            }
        }
    }

    // The half hours on show, with buttons that move the time for the mouse.
    Item {
        id: timeHeader
        anchors.top: dayTabs.bottom
        anchors.topMargin: 12
        x: 30
        width: parent.width - 60
        height: 32
        Row {
            spacing: 8
            anchors.verticalCenter: parent.verticalCenter
            Repeater {
                model: [-1, 1]
                Rectangle {
                    required property int modelData
                    objectName: modelData < 0 ? "guideEarlier" : "guideLater"
                    width: 40
                    height: 28
                    radius: 6
                    color: earlierArea.containsMouse ? Qt.rgba(1, 1, 1, 0.2) : Qt.rgba(1, 1, 1, 0.08)
                    Text {
                        anchors.centerIn: parent
                        text: modelData < 0 ? "‹" : "›"
                        color: "white"
                        font: AppFonts.largeTitle
                    }
                    MouseArea {
                        id: earlierArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: root.grid.scrollTime(modelData)
                    }
                }
            }
        }
        Item {
            id: timeArea
            x: root.channelWidth
            width: parent.width - root.channelWidth
            height: parent.height
            Repeater {
                model: root.grid ? root.grid.columns : []
                Text {
                    required property var modelData
                    x: modelData.x * timeArea.width + 6
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.label
                    color: "white"
                    font: AppFonts.mediumTitle
                }
            }
        }
    }

    KeyListener {
        id: gridKeys
        objectName: "guideGridKeys"
        anchors.top: timeHeader.bottom
        anchors.topMargin: 6
        anchors.bottom: parent.bottom
        x: 30
        width: parent.width - 60
        handler: root.grid

        ListView {
            id: rows
            objectName: "guideRows"
            anchors.fill: parent
            clip: true
            spacing: root.rowGap
            model: root.grid
            reuseItems: true
            boundsBehavior: Flickable.StopAtBounds
            currentIndex: root.grid ? root.grid.row : -1
            highlightFollowsCurrentItem: false
            // The model asks for the programmes of the rows on screen.
            function tellVisible() {
                if (!root.grid) return
                const pitch = root.rowHeight + root.rowGap
                root.grid.setVisibleRows(Math.floor(contentY / pitch), Math.ceil(height / pitch) + 1)
            }
            // The focused row opens in the middle, once the list has its height.
            property bool placed: false
            onContentYChanged: tellVisible()
            onHeightChanged: {
                if (!placed && height > 0 && root.grid) {
                    placed = true
                    positionViewAtIndex(root.grid.row, ListView.Center)
                }
                tellVisible()
            }

            delegate: Item {
                id: rowItem
                required property var channel
                required property var blocks
                required property int index
                width: rows.width
                height: root.rowHeight

                Rectangle {
                    width: root.channelWidth - 8
                    height: parent.height
                    radius: 6
                    color: root.grid && rowItem.index === root.grid.row ? Qt.rgba(1, 1, 1, 0.14)
                                                                           : Qt.rgba(1, 1, 1, 0.05)
                    Text {
                        id: number
                        x: 10
                        width: 56
                        anchors.verticalCenter: parent.verticalCenter
                        text: rowItem.channel.number
                        color: Theme.hint
                        font: AppFonts.smallTitle
                    }
                    NetImage {
                        id: logo
                        x: 66
                        width: 48
                        height: 40
                        anchors.verticalCenter: parent.verticalCenter
                        source: rowItem.channel.icon || ""
                    }
                    Text {
                        anchors.left: logo.right
                        anchors.leftMargin: 10
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: rowItem.channel.title
                        color: "white"
                        font: AppFonts.mediumTitle
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignLeft
                    }
                }
                Item {
                    id: lane
                    x: root.channelWidth
                    width: parent.width - root.channelWidth
                    height: parent.height
                    Repeater {
                        model: rowItem.blocks
                        Rectangle {
                            required property var modelData
                            x: modelData.x * lane.width
                            width: Math.max(2, modelData.w * lane.width - 3)
                            height: lane.height
                            radius: 4
                            color: modelData.focused ? Theme.gold2
                                 : modelData.state === "now" ? Qt.rgba(1, 1, 1, 0.16)
                                 : modelData.state === "empty" ? Qt.rgba(1, 1, 1, 0.03)
                                 : modelData.state === "past" ? Qt.rgba(1, 1, 1, 0.06)
                                 : Qt.rgba(1, 1, 1, 0.10)
                            border.color: modelData.focused && gridKeys.activeFocus ? "white" : "transparent"
                            border.width: 2
                            Image {
                                id: archiveMark
                                visible: modelData.archive === true && parent.width > 40
                                x: 8
                                width: 16
                                height: 16
                                anchors.verticalCenter: parent.verticalCenter
                                source: Theme.image("timmer.png")
                            }
                            Text {
                                x: archiveMark.visible ? 30 : 10
                                width: parent.width - x - 6
                                anchors.verticalCenter: parent.verticalCenter
                                visible: width > 12
                                text: modelData.title
                                color: modelData.state === "empty" ? Theme.hint : "white"
                                opacity: modelData.state === "past" && !modelData.archive ? 0.6 : 1
                                font: AppFonts.mediumTitle
                                elide: Text.ElideRight
                                horizontalAlignment: Text.AlignLeft
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    gridKeys.forceActiveFocus()
                                    root.grid.clickSlot(rowItem.index, modelData.start)
                                }
                            }
                        }
                    }
                }
            }
        }

        // Now, across every row.
        Rectangle {
            objectName: "guideNowLine"
            visible: root.grid !== null && root.grid.nowX >= 0
            x: root.channelWidth + (root.grid ? root.grid.nowX : 0) * (parent.width - root.channelWidth) - 1
            y: -timeHeader.height - 6
            width: 2
            height: parent.height + timeHeader.height + 6
            color: Theme.error
        }

        // The wheel across, or with Shift, moves the time; the plain wheel goes on to the rows.
        MouseArea {
            anchors.fill: rows
            acceptedButtons: Qt.NoButton
            onWheel: function(wheel) {
                const across = wheel.angleDelta.x !== 0 ? wheel.angleDelta.x
                             : (wheel.modifiers & Qt.ShiftModifier) ? wheel.angleDelta.y : 0
                if (across === 0) {
                    wheel.accepted = false
                    return
                }
                root.grid.scrollTime(across > 0 ? -1 : 1)
            }
        }
    }
}
