/*
 * Fetches a programme guide on a thread of its own and hands the result back through a future. get
 * makes a context object on that thread on first use, then queues each request onto it. All of a
 * download's handlers share one Pending, and the first call to its settle fixes the body. If the
 * last handler holding the Pending goes before then, its destructor settles it as cancelled.
 */
#include "GuideDownloader.h"

#include "shared/extensions/MyHttpOverrides.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPromise>

#include <memory>

namespace orvane {

namespace {

// Settles the promise once, whatever ends the download (its end, the limit, or the thread going).
struct Pending {
    QPromise<GuideDownloader::Body> promise;
    QByteArray bytes;
    bool settled = false;

    void settle(GuideDownloader::Body body) {
        // Later calls are ignored, so whichever of the limit, the reply's end or the destructor
        // comes first decides the body.
        if (settled) return;
        settled = true;
        promise.addResult(std::move(body));
        promise.finish();
    }
    // Runs when the last handler holding it goes, for instance when the reply is deleted with the
    // thread, so the caller awaiting the future always resumes.
    ~Pending() { settle({false, false, QStringLiteral("cancelled"), {}}); }
};

}  // namespace

GuideDownloader::GuideDownloader() {
    m_thread.setObjectName(QStringLiteral("guide downloads"));
}

GuideDownloader::~GuideDownloader() {
    if (!m_thread.isRunning()) return;
    m_thread.quit();
    m_thread.wait();
}

QFuture<GuideDownloader::Body> GuideDownloader::get(const QUrl& url, int timeoutMs, qint64 maxBytes) {
    // The first call makes the context, moves it to the thread and ties its deletion to the
    // thread's end; later calls reuse it.
    if (!m_context) {
        m_context = new QObject;
        m_context->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_context, &QObject::deleteLater);
        m_thread.start();
    }
    auto pending = std::make_shared<Pending>();
    pending->promise.start();
    QFuture<Body> future = pending->promise.future();
    QObject* context = m_context;
    QMetaObject::invokeMethod(
        context,
        [context, url, timeoutMs, maxBytes, pending] {
            // The client is made on the download thread as the context's direct child, and later
            // downloads reuse it.
            auto* client = context->findChild<QNetworkAccessManager*>(QString(), Qt::FindDirectChildrenOnly);
            if (!client) client = MyHttpOverrides::createClient(context);
            QNetworkRequest request(url);
            request.setTransferTimeout(timeoutMs);
            QNetworkReply* reply = client->get(request);
            QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, pending, maxBytes] {
                if (pending->settled) return;
                pending->bytes += reply->readAll();
                // The size is checked after each chunk, so it can pass the limit by one chunk:
                // with maxBytes 10, chunks of 8 and 8 give up at 16.
                if (pending->bytes.size() > maxBytes) {
                    pending->bytes.clear();
                    // Settled before the abort, because the abort finishes the reply and done must
                    // then only delete it.
                    pending->settle({false, true, QStringLiteral("larger than the limit"), {}});
                    reply->abort();
                }
            });
            auto done = [reply, pending] {
                reply->deleteLater();
                if (pending->settled) return;
                const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                if (reply->error() != QNetworkReply::NoError) {
                    pending->settle({false, false, reply->errorString(), {}});
                    return;
                }
                // A status of 0 means the reply carried no HTTP status and is accepted; otherwise
                // only 2xx counts as success.
                if (status != 0 && (status < 200 || status > 299)) {
                    pending->settle({false, false, QStringLiteral("status %1").arg(status), {}});
                    return;
                }
                // Takes whatever was still unread when the reply finished.
                pending->bytes += reply->readAll();
                pending->settle({true, false, {}, std::move(pending->bytes)});
            };
            QObject::connect(reply, &QNetworkReply::finished, reply, done);
            // Handles a reply that had already finished before the connection was made.
            if (reply->isFinished()) done();
        },
        Qt::QueuedConnection);
    return future;
}

}  // namespace orvane
