#pragma once

#include <QByteArray>
#include <QFuture>
#include <QThread>
#include <QUrl>

namespace orvane {

// Downloads programme guides on a thread of their own, like the catalogue lists, and gives up on
// one as soon as it passes the size limit instead of holding all of it first.
class GuideDownloader {
public:
    struct Body {
        bool ok = false;
        bool tooBig = false;
        QString error;
        QByteArray bytes;
    };

    GuideDownloader();
    ~GuideDownloader();
    GuideDownloader(const GuideDownloader&) = delete;
    GuideDownloader& operator=(const GuideDownloader&) = delete;

    // The future always gets exactly one body.
    QFuture<Body> get(const QUrl& url, int timeoutMs, qint64 maxBytes);

private:
    QThread m_thread;
    QObject* m_context = nullptr;  // lives on m_thread; owns the client and its replies
};

}  // namespace orvane
