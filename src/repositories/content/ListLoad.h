#pragma once

#include "ListDownloader.h"
#include "shared/utils/LogCategories.h"

#include <QByteArray>
#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QList>
#include <QUrl>
#include <QtConcurrent>

#include <functional>
#include <memory>
#include <new>
#include <optional>

namespace orvane {

// One catalogue list as built from its text; ok is false when the text or a record was wrong, or
// the list did not fit in memory.
template <typename T>
struct Built {
    bool ok = false;
    QList<T> list;
    QByteArray cacheText;  // the answer to store, when it came from the panel and was not empty
};

// Runs a list build on a worker. Running out of memory fails that list like a broken answer: an
// exception must not leave the worker, or the load waiting for it never ends.
template <typename T, typename Fn>
Built<T> buildOrFail(Fn fn) {
    try {
        return fn();
    } catch (const std::bad_alloc&) {
        qCWarning(lcCatalogue) << "a list was too big for the memory left; it fails";
        return Built<T>{};
    }
}

// A list from the cache, or else from the panel. Cached text is read and built in one job; a
// panel answer is downloaded on the download thread first and built in a job of its own, so no
// worker of the pool waits for the network.
template <typename T, typename Build>
QCoro::Task<Built<T>> loadList(std::function<QByteArray()> read, QUrl url,
                               std::shared_ptr<ListDownloader> downloads, Build build, int timeoutMs) {
    auto cachedJob = QtConcurrent::run([read, build]() -> std::optional<Built<T>> {
        try {
            const QByteArray cached = read();
            if (cached.isEmpty()) return std::nullopt;
            return buildOrFail<T>([&] { return build(cached, false); });
        } catch (const std::bad_alloc&) {
            qCWarning(lcCatalogue) << "a stored list was too big for the memory left; it fails";
            return Built<T>{};
        }
    });
    std::optional<Built<T>> cached = co_await cachedJob;
    if (cached) co_return std::move(*cached);
    auto download = downloads->get(url, timeoutMs);
    const ListDownloader::Body body = co_await download;
    if (!body.ok) co_return Built<T>{};
    auto buildJob = QtConcurrent::run(
        [bytes = body.bytes, build] { return buildOrFail<T>([&] { return build(bytes, true); }); });
    Built<T> built = co_await buildJob;
    co_return built;
}

}  // namespace orvane
