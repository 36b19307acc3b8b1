#pragma once

#include <QNetworkReply>

#include <memory>

namespace orvane {

// A reply stopped by limitAnswer finishes inside its own abort(); whoever resumes on that must not
// delete it there and then.
struct DeleteLater {
    void operator()(QObject* object) const {
        if (object) object->deleteLater();
    }
};
using ReplyPtr = std::unique_ptr<QNetworkReply, DeleteLater>;

// Stops a reply once its answer (declared or received) passes maxBytes, so an endless or huge
// answer never fills the memory. The flag tells afterwards that this is why the reply failed.
inline std::shared_ptr<bool> limitAnswer(QNetworkReply* reply, qint64 maxBytes) {
    auto over = std::make_shared<bool>(false);
    QObject::connect(
        reply, &QNetworkReply::downloadProgress, reply,
        [reply, maxBytes, over](qint64 received, qint64 total) {
            if (*over || (received <= maxBytes && total <= maxBytes && reply->bytesAvailable() <= maxBytes))
                return;
            *over = true;
            // Not from inside the reply's own signal: whoever awaits it may delete it
            // as soon as it finishes.
            QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
        });
    return over;
}

}  // namespace orvane
