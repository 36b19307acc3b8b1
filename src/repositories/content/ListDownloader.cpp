#include "ListDownloader.h"

#include "shared/extensions/MyHttpOverrides.h"
#include "shared/utils/HugePages.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPromise>

#include <simdjson.h>

#include <algorithm>
#include <memory>

namespace orvane {

namespace {

// Reads what has arrived onto the end of out, keeping the parser's padding free past the end.
// Growth doubles, and large blocks grow in place, so each byte is written once. Memory is made
// present a few megabytes ahead of the bytes (present: how far it is), not page by page as they
// land. False when the answer would pass maxBytes; nothing is read then.
bool appendAvailable(QNetworkReply& reply, QByteArray& out, qsizetype& present, qint64 maxBytes) {
    constexpr qsizetype kAhead = qsizetype(8) << 20;
    const qint64 available = reply.bytesAvailable();
    if (available <= 0) return true;
    if (qint64(out.size()) + available > maxBytes) return false;
    const qsizetype old = out.size();
    const qsizetype needed = old + qsizetype(available) + qsizetype(simdjson::SIMDJSON_PADDING);
    if (out.capacity() < needed) {
        // A block past the allocator's largest heap block (32 MiB) is mapped on its own and grows
        // by remapping, not copying; so an answer past a megabyte goes to such a block at once.
        // Its pages cost nothing until they are made present.
        qsizetype want = std::max(needed, 2 * out.capacity());
        if (want > (qsizetype(1) << 20)) want = std::max(want, qsizetype(64) << 20);
        out.reserve(want);
        adviseHugePages(out.constData(), size_t(out.capacity()));
        present = old;  // the bytes so far were copied; the rest of the new block is fresh
    }
    out.resize(old + qsizetype(available));
    if (out.size() > present) {
        const qsizetype upTo = std::min(out.capacity(), out.size() + kAhead);
        makePresent(out.data() + present, size_t(upTo - present));
        present = upTo;
    }
    const qint64 got = reply.read(out.data() + old, available);
    out.resize(old + qsizetype(std::max<qint64>(got, 0)));
    return true;
}

// One download's promise and what has arrived. Whatever drops the last reference (the reply's
// end, or the reply or a queued start being deleted with the thread) settles the promise, so
// the awaiting side always resumes.
struct Pending {
    QPromise<ListDownloader::Body> promise;
    QByteArray bytes;
    qsizetype present = 0;  // how much of bytes' block is made present
    ListDownloader::Sink sink;
    qint64 received = 0;  // what went to the sink
    bool settled = false;

    void settle(ListDownloader::Body body) {
        if (settled) return;
        settled = true;
        promise.addResult(std::move(body));
        promise.finish();
    }
    ~Pending() { settle({false, false, {}, QStringLiteral("cancelled")}); }
};

}  // namespace

ListDownloader::ListDownloader() {
    m_thread.setObjectName(QStringLiteral("list downloads"));
}

ListDownloader::~ListDownloader() {
    if (!m_thread.isRunning()) return;
    // The client and any reply still under way go with the thread's last deferred deletions.
    m_thread.quit();
    m_thread.wait();
}

// Hands what has arrived to the sink in parts; false when the answer would pass maxBytes or the
// sink asked to stop (stopped is set then).
static bool passAvailable(QNetworkReply& reply, Pending& pending, qint64 maxBytes, bool& stopped) {
    char part[64 * 1024];
    while (reply.bytesAvailable() > 0) {
        const qint64 got = reply.read(part, sizeof part);
        if (got <= 0) break;
        pending.received += got;
        if (pending.received > maxBytes) return false;
        if (!pending.sink(part, qsizetype(got))) {
            stopped = true;
            return false;
        }
    }
    return true;
}

QFuture<ListDownloader::Body> ListDownloader::get(const QUrl& url, int timeoutMs, qint64 maxBytes,
                                                  Sink sink) {
    if (!m_context) {
        m_context = new QObject;
        m_context->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_context, &QObject::deleteLater);
        m_thread.start();
    }
    auto pending = std::make_shared<Pending>();
    pending->sink = std::move(sink);
    pending->promise.start();
    QFuture<Body> future = pending->promise.future();
    QString scheme;
    if (!MyHttpOverrides::isWebAddress(url.toString(), &scheme)) {
        pending->settle(
            {false,
             false,
             {},
             QStringLiteral("the scheme %1 is not fetched; only http and https are").arg(scheme)});
        return future;
    }
    QObject* context = m_context;
    QMetaObject::invokeMethod(
        context,
        [context, url, timeoutMs, maxBytes, pending] {
            // The client is made on the download thread and goes with the context.
            auto* client = context->findChild<QNetworkAccessManager*>(QString(), Qt::FindDirectChildrenOnly);
            if (!client) client = MyHttpOverrides::createClient(context);
            QNetworkRequest request(url);
            request.setTransferTimeout(timeoutMs);
            QNetworkReply* reply = client->get(request);
            // Flow control: past this much unread, the network thread stops reading the socket,
            // so a sender faster than this thread cannot pile data up in queued events.
            reply->setReadBufferSize(qint64(4) << 20);
            // Taken as it arrives: the reply's own buffer then never holds the whole answer
            // beside the copy made of it.
            auto tooLarge = [reply, pending] {
                if (pending->settled) return;
                ListDownloader::Body body;
                body.tooLarge = true;
                body.error = QStringLiteral("larger than the limit");
                pending->settle(std::move(body));  // first: the abort below finishes the reply
                pending->bytes = QByteArray();
                reply->deleteLater();
                reply->abort();
            };
            QObject::connect(
                reply, &QNetworkReply::metaDataChanged, reply, [reply, pending, maxBytes, tooLarge] {
                    const QVariant declared = reply->header(QNetworkRequest::ContentLengthHeader);
                    if (!declared.isValid()) return;
                    const qint64 size = declared.toLongLong();
                    if (size > maxBytes) {
                        tooLarge();
                        return;
                    }
                    // The whole answer in one block: grown by doubling, it would be copied on
                    // the way. (Memory is only reserved here; it is made present as bytes come.)
                    if (!pending->sink && size > 0 && pending->bytes.isEmpty())
                        pending->bytes.reserve(qsizetype(size) + qsizetype(simdjson::SIMDJSON_PADDING));
                });
            // The reader stopped it: the reason is the reader's to give.
            auto stop = [reply, pending] {
                pending->settle({false, false, {}, QStringLiteral("stopped by its reader")});
                reply->deleteLater();
                reply->abort();
            };
            // False once the download was settled here.
            auto take = [reply, pending, maxBytes, tooLarge, stop] {
                if (pending->settled) return false;
                // A reader gets only the body of a good answer.
                const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                if (pending->sink && status != 0 && (status < 200 || status > 299)) {
                    // Settled here; the reply goes when it finishes.
                    pending->settle({false, false, {}, QStringLiteral("status %1").arg(status)});
                    return false;
                }
                bool stopped = false;
                const bool ok = pending->sink
                                    ? passAvailable(*reply, *pending, maxBytes, stopped)
                                    : appendAvailable(*reply, pending->bytes, pending->present, maxBytes);
                if (ok) return true;
                if (stopped)
                    stop();
                else
                    tooLarge();
                return false;
            };
            QObject::connect(reply, &QNetworkReply::readyRead, reply, [take] { take(); });
            auto done = [reply, pending, take] {
                reply->deleteLater();
                if (pending->settled) return;
                const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                if (reply->error() != QNetworkReply::NoError) {
                    pending->settle({false, false, {}, MyHttpOverrides::failure(reply)});
                    return;
                }
                if (status != 0 && (status < 200 || status > 299)) {
                    pending->settle({false, false, {}, QStringLiteral("status %1").arg(status)});
                    return;
                }
                if (!take()) return;
                pending->settle({true, false, std::move(pending->bytes), {}});
            };
            QObject::connect(reply, &QNetworkReply::finished, reply, done);
            if (reply->isFinished()) done();
        },
        Qt::QueuedConnection);
    return future;
}

}  // namespace orvane
