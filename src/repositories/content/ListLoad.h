#pragma once

#include "CataloguePhases.h"
#include "ListDownloader.h"
#include "shared/config/AppConfig.h"
#include "shared/utils/AppConstants.h"
#include "shared/utils/LogCategories.h"

#include <QByteArray>
#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QList>
#include <QUrl>
#include <QtConcurrent>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string_view>

namespace orvane {

// Calls fn with the text of one JSON array cut into runs of whole elements of about batchBytes
// each ("a, b, c", without the brackets), so that the parser's buffers (about 14 bytes per input
// byte) follow the batch instead of the whole answer. False when the text is not one array or a
// run is not valid; each run is checked by the parser itself, so a text is accepted exactly when
// the whole would parse.
template <typename Fn>
bool forEachArrayBatch(const QByteArray& text, size_t batchBytes, Fn fn) {
    const char* p = text.constData();
    const size_t n = size_t(text.size());
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    size_t i = 0;
    while (i < n && isSpace(p[i])) ++i;
    if (i >= n || p[i] != '[') return false;
    size_t from = ++i;
    bool split = false;  // a run ended at the comma before `from`
    int depth = 0;
    const auto run = [&](size_t to) {
        const std::string_view piece(p + from, to - from);
        // "[a, ]" would pass as "[a]" and "[]" once cut after the comma.
        if (split && std::all_of(piece.begin(), piece.end(), isSpace)) return false;
        return fn(piece);
    };
    while (i < n) {
        const char c = p[i];
        if (c == '"') {
            const size_t open = ++i;
            for (;;) {
                const void* q = std::memchr(p + i, '"', n - i);
                if (!q) return false;
                const size_t at = size_t(static_cast<const char*>(q) - p);
                size_t k = at;
                while (k > open && p[k - 1] == '\\') --k;
                i = at + 1;
                if ((at - k) % 2 == 0) break;  // not escaped
            }
            continue;
        }
        if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            if (depth == 0) {
                if (c != ']' || !run(i)) return false;
                for (++i; i < n; ++i)
                    if (!isSpace(p[i])) return false;
                return true;
            }
            --depth;
        } else if (c == ',' && depth == 0 && i - from >= batchBytes) {
            if (!run(i)) return false;
            from = i + 1;
            split = true;
        }
        ++i;
    }
    return false;
}

// One catalogue list as built from its text; ok is false when the text or a record was wrong, or
// the list did not fit in memory, and problem then says which.
template <typename T>
struct Built {
    bool ok = false;
    QList<T> list;
    QByteArray cacheText;  // the answer to store, when it came from the panel and was not empty
    QString problem;

    static Built failed(QString problem) {
        Built out;
        out.problem = std::move(problem);
        return out;
    }
};

// Runs a list build on a worker. Running out of memory fails that list like a broken answer: an
// exception must not leave the worker, or the load waiting for it never ends.
template <typename T, typename Fn>
Built<T> buildOrFail(Fn fn) {
    try {
        return fn();
    } catch (const std::bad_alloc&) {
        qCWarning(lcCatalogue) << "a list was too big for the memory left; it fails";
        return Built<T>::failed(QStringLiteral("too big for the memory left"));
    }
}

// A list from the cache, or else from the panel. Cached text is read and built in one job; a
// panel answer is downloaded on the download thread first and built in a job of its own, so no
// worker of the pool waits for the network.
template <typename T, typename Build>
QCoro::Task<Built<T>> loadList(std::function<QByteArray()> read, QUrl url,
                               std::shared_ptr<ListDownloader> downloads, Build build, int timeoutMs,
                               std::shared_ptr<CataloguePhases> phases = nullptr) {
    auto cachedJob = QtConcurrent::run([read, build, phases]() -> std::optional<Built<T>> {
        try {
            CataloguePhases::Span reading(phases.get(), CataloguePhases::Read);
            const QByteArray cached = read();
            if (cached.isEmpty()) {
                reading.dismiss();
                return std::nullopt;
            }
            reading.stop();
            return buildOrFail<T>([&] { return build(cached, false); });
        } catch (const std::bad_alloc&) {
            qCWarning(lcCatalogue) << "a stored list was too big for the memory left; it fails";
            return Built<T>::failed(QStringLiteral("the stored list is too big for the memory left"));
        }
    });
    std::optional<Built<T>> cached = co_await cachedJob;
    if (cached) co_return std::move(*cached);
    QElapsedTimer downloading;
    downloading.start();
    auto download = downloads->get(url, timeoutMs, AppConfig::get().ANSWER_SIZE_LIMIT);
    const ListDownloader::Body body = co_await download;
    if (phases) phases->add(CataloguePhases::Download, downloading.nsecsElapsed(), 0);
    if (body.tooLarge)
        qCWarning(lcCatalogue) << "a list answer passed" << (AppConfig::get().ANSWER_SIZE_LIMIT >> 20)
                               << "MiB (ANSWER_SIZE_LIMIT_MB); the download stopped there and the list fails";
    if (!body.ok) co_return Built<T>::failed(body.error);
    auto buildJob = QtConcurrent::run(
        [bytes = body.bytes, build] { return buildOrFail<T>([&] { return build(bytes, true); }); });
    Built<T> built = co_await buildJob;
    co_return built;
}

}  // namespace orvane
