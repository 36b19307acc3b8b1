#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <QThread>
#include <QUrl>

#include <functional>

namespace orvane {

// Downloads the large panel answers (the catalogue lists) on a thread of its own, straight into
// a buffer that the JSON parser reads in place. No worker of the thread pool waits for the
// network, and the bytes never pass through the interface thread. The thread starts with the
// first download.
class ListDownloader {
public:
    struct Body {
        bool ok = false;        // false: network error, time-out, or a status outside 200 to 299
        bool tooLarge = false;  // failed because the answer passed maxBytes
        QByteArray bytes;       // the parser's padding is free past the end
        QString error;          // why it failed, for the log
    };

    // Takes the bytes as they arrive, on the download thread, instead of the body; false stops
    // the download (it then fails with "stopped by its reader").
    using Sink = std::function<bool(const char* data, qsizetype size)>;

    ListDownloader();
    ~ListDownloader();
    ListDownloader(const ListDownloader&) = delete;
    ListDownloader& operator=(const ListDownloader&) = delete;

    // A GET with the given transfer time-out. The future always gets exactly one body: a download
    // still under way when the downloader goes ends as a failure, and one that passes maxBytes
    // (declared or received) is stopped there and fails.
    QFuture<Body> get(const QUrl& url, int timeoutMs, qint64 maxBytes, Sink sink = {});

private:
    QThread m_thread;
    QObject* m_context = nullptr;  // lives on m_thread; owns the client and its replies
};

}  // namespace orvane
