import QtQuick
import Orvane.Widgets
import Orvane.Home
import Orvane.Live
import Orvane.Latest
import Orvane.Search
import Orvane.Contents
import Orvane.Playlist
import Orvane.Settings

// The main screen: the side menu and the page of the chosen entry.
BackgroundWidget {
    id: root
    objectName: "homeScreen"
    backgroundImage: home.backgroundImage
    coverImage: home.coverImage
    showTitleBar: home.menuVisible

    HomeModel {
        id: home
        onFocusEntry: function(index) {
            if (index < 0) {
                keys.forceActiveFocus()
                return
            }
            const entry = index < 8 ? upper.itemAt(index) : lower.itemAt(index - 8)
            if (entry) entry.forceActiveFocus()
        }
        onFocusContent: pageLoader.forceActiveFocus()
    }
    function handleCloseRequest() { home.confirmExit() }

    DrawnMark {
        id: drawnMark
        page: root
    }
    Component.onCompleted: drawnMark.drawn("home screen drawn")

    KeyListener {
        id: keys
        anchors.fill: parent
        handler: home

        // The page; a press in it folds the menu.
        FocusScope {
            id: content
            objectName: "homeContent"
            anchors.fill: parent
            anchors.leftMargin: home.menuVisible ? 90 : 0
            anchors.rightMargin: home.menuVisible ? 30 : 0
            onActiveFocusChanged: home.contentHasFocus = activeFocus
            TapHandler { onPressedChanged: if (pressed) home.menuExpanded = false }
            Loader {
                id: pageLoader
                objectName: "homePage"
                anchors.fill: parent
                focus: true
                property string page: home.page
                // Reload and account have no page of their own.
                sourceComponent: home.page === "live" ? livePage
                               : home.page === "catchup" ? replyPage
                               : home.page === "home" ? latestPage
                               : home.page === "search" ? searchPage
                               : home.page === "movies" ? moviesPage
                               : home.page === "series" ? seriesPage
                               : home.page === "playlist" ? playlistPage
                               : home.page === "settings" ? settingsPage : emptyPage
            }
            Component {
                id: livePage
                ChannelsScreen { onFullScreenToggled: home.toggleMenuVisible() }
            }
            Component {
                id: replyPage
                ReplyScreen {}
            }
            Component {
                id: latestPage
                LatestScreen { onCoverRequested: function(address) { home.setCoverImage(address) } }
            }
            Component {
                id: searchPage
                SearchScreen {
                    onCoverRequested: function(address) { home.setCoverImage(address) }
                    // A chosen channel: Live TV opens on it.
                    onOpenLive: home.onClick(2)
                }
            }
            Component {
                id: moviesPage
                ContentsScreen {
                    kind: "movie"
                    onBackgroundRequested: function(address) { home.setCoverImage(address) }
                    onLeaveRequested: home.focusEntry(home.selectedIndex)
                }
            }
            Component {
                id: seriesPage
                ContentsScreen {
                    kind: "series"
                    onBackgroundRequested: function(address) { home.setCoverImage(address) }
                    onLeaveRequested: home.focusEntry(home.selectedIndex)
                }
            }
            Component {
                id: playlistPage
                PlaylistScreen {}
            }
            Component {
                id: settingsPage
                SettingsScreen {
                    // The update itself belongs to the home screen.
                    onUpdateRequested: home.updateApp()
                }
            }
            Component {
                id: emptyPage
                Item { objectName: "page_" + home.page }
            }
        }

        // The menu: icons only, or titles beside them while the pointer is over it.
        Item {
            id: menu
            objectName: "homeMenu"
            visible: home.menuVisible
            width: home.menuExpanded ? 500 : 150
            height: parent.height
            Behavior on width { NumberAnimation { duration: 200 } }
            Rectangle {
                anchors.fill: parent
                visible: home.menuExpanded
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "black" }
                    GradientStop { position: 1; color: "transparent" }
                }
            }
            HoverHandler { onHoveredChanged: home.menuExpanded = hovered }

            Image {
                id: logo
                x: 37
                y: 14
                width: 50
                height: 50
                fillMode: Image.PreserveAspectFit
                source: Theme.image("logo.png")
            }
            Column {
                anchors.top: logo.bottom
                anchors.topMargin: 30
                x: 40
                spacing: 14
                Repeater {
                    id: upper
                    model: home.entries.slice(0, 8)
                    MenuEntry { model: home }
                }
            }
            Column {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 30
                x: 40
                spacing: 14
                Repeater {
                    id: lower
                    model: home.entries.slice(8)
                    MenuEntry { model: home }
                }
            }
        }
    }
}
