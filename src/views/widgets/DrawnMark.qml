import QtQuick
import QtQuick.Window

// Debug marks (QT_LOGGING_RULES="orvane.views.debug=true"): a line once the next frame with the
// page on it is on screen, so a benchmark can time a page from outside.
QtObject {
    id: mark
    property Item page
    property LoggingCategory log: LoggingCategory {
        name: "orvane.views"
        defaultLogLevel: LoggingCategory.Info
    }
    function drawn(what) {
        const window = mark.page ? mark.page.Window.window : null
        if (!window) return
        // The mark may be gone by the time the frame is: keep its category.
        const log = mark.log
        const once = function() {
            window.frameSwapped.disconnect(once)
            console.debug(log, what)
        }
        window.frameSwapped.connect(once)
    }
}
