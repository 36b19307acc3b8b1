#include "ContentRepository.h"

#include "CataloguePhases.h"
#include "GuideListing.h"
#include "ListDownloader.h"
#include "ListLoad.h"
#include "M3uParser.h"
#include "models/PanelRecords.h"
#include "models/ViewingLists.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/config/AppConfig.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/extensions/AnswerLimit.h"
#include "shared/extensions/MyHttpOverrides.h"
#include "shared/utils/AppConstants.h"
#include "shared/utils/HugePages.h"
#include "shared/utils/LogCategories.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroNetworkReply>
#include <QDateTime>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QPromise>
#include <QtConcurrent>

#include <simdjson.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace orvane {

namespace {

const char* kDateFormat = "yyyy-MM-dd HH";

// One parser per worker thread keeps its buffers between calls; they grow to the largest text.
simdjson::dom::parser& threadParser(size_t size) {
    thread_local simdjson::dom::parser parser;
    if (size > parser.capacity() && parser.allocate(size) == simdjson::SUCCESS) {
        // The parser makes at least this much room per input byte: 8 on its tape, 5/3 for
        // strings, 4 for the positions of structural characters.
        adviseHugePages(parser.doc.tape.get(), size * sizeof(uint64_t));
        adviseHugePages(parser.doc.string_buf.get(), size / 3 * 5);
        if (parser.implementation)
            adviseHugePages(parser.implementation->structural_indexes.get(), size * sizeof(uint32_t));
    }
    return parser;
}

// The root of a JSON text, or an error. Text with the parser's padding free past its end is
// read in place instead of being copied first.
simdjson::simdjson_result<simdjson::dom::element> parseJson(const QByteArray& text) {
    const bool padded = text.capacity() - text.size() >= qsizetype(simdjson::SIMDJSON_PADDING);
    return threadParser(size_t(text.size())).parse(text.constData(), size_t(text.size()), !padded);
}

// Movies and series are made many at a time, in chunks on huge pages: one allocation instead of
// one per record, and memory that is faulted in a few large pages. A chunk is freed with the
// last record in it. Chunks grow with the list, so a short list stays small.
class ContentChunks {
public:
    ContentPtr next() {
        if (m_used == m_count) grow();
        return ContentPtr(m_chunk, m_items + m_used++);
    }

private:
    static constexpr size_t kMaxBytes = size_t(4) << 20;
    static constexpr std::align_val_t kAlign{size_t(2) << 20};

    void grow() {
        const size_t count = std::clamp<size_t>(m_made, 64, kMaxBytes / sizeof(ContentModel));
        void* raw = ::operator new(count * sizeof(ContentModel), kAlign);
        adviseHugePages(raw, count * sizeof(ContentModel));
        auto* items = static_cast<ContentModel*>(raw);
        std::uninitialized_default_construct_n(items, count);
        m_chunk = std::shared_ptr<ContentModel>(items, [count](ContentModel* p) {
            std::destroy_n(p, count);
            ::operator delete(p, kAlign);
        });
        m_items = items;
        m_count = count;
        m_used = 0;
        m_made += count;
    }

    std::shared_ptr<ContentModel> m_chunk;
    ContentModel* m_items = nullptr;
    size_t m_count = 0;
    size_t m_used = 0;
    size_t m_made = 0;
};

CategoryPtr special(ContentsType kind) {
    return kind == ContentsType::movie
               ? CategoryModel::make(QStringLiteral("continue-watching"), QStringLiteral("Resume to Watch"))
               : CategoryModel::make(QStringLiteral("recent"), QStringLiteral("Recently Viewed"));
}

// Parses an array answer and builds one record per element; the list fails as a whole when the
// text, the array or any element is wrong. A panel answer is kept for the cache only when
// every element built, so a bad answer never replaces a good cache. The array is parsed a batch
// of elements at a time: the parser's memory stays a few MiB however long the answer.
template <typename T, typename Make>
Built<T> buildList(const QByteArray& text, bool fromPanel, CataloguePhases* phases, Make make) {
    constexpr size_t kBatchBytes = size_t(1) << 20;
    Built<T> out;
    QByteArray batch;
    const auto build = [&](std::string_view elements) {
        CataloguePhases::Span parsing(phases, CataloguePhases::Parse);
        batch.resize(0);  // keeps the room, unlike clear()
        batch.reserve(qsizetype(elements.size() + 2 + simdjson::SIMDJSON_PADDING));
        batch.append('[').append(elements.data(), qsizetype(elements.size())).append(']');
        auto root = parseJson(batch);
        if (root.error()) {
            out.problem = QString::fromUtf8(simdjson::error_message(root.error()));
            return false;
        }
        auto array = root.value_unsafe().get_array();
        if (array.error()) return false;
        parsing.stop();
        CataloguePhases::Span building(phases, CataloguePhases::Build);
        for (simdjson::dom::element e : array.value_unsafe()) {
            auto object = e.get_object();
            if (object.error()) {
                out.problem = QStringLiteral("element %1 is not an object").arg(out.list.size() + 1);
                return false;
            }
            try {
                out.list.append(make(DomMap(object.value_unsafe())));
            } catch (const RecordError& error) {
                out.problem = QStringLiteral("element %1: %2").arg(out.list.size() + 1).arg(error.what());
                return false;
            }
        }
        return true;
    };
    if (!forEachArrayBatch(text, kBatchBytes, build))
        return Built<T>::failed(out.problem.isEmpty() ? QStringLiteral("not one JSON array") : out.problem);
    // The answer is one JSON array, so its own text is what the cache keeps; the parser has
    // checked that it is UTF-8, so it is stored as it came.
    if (fromPanel && !out.list.isEmpty()) out.cacheText = text;
    out.ok = true;
    return out;
}

// The three fixed categories go in front of the panel's.
QList<CategoryPtr> withSpecials(ContentsType kind, QList<CategoryPtr> list) {
    list.insert(0, special(kind));
    list.insert(1, CategoryModel::make(QStringLiteral("all"), QStringLiteral("ALL")));
    list.insert(2, CategoryModel::make(QStringLiteral("favorites"), QStringLiteral("Favorites")));
    return list;
}

// Helpers for the coroutines below: GCC 12 destroys temporaries of the arm of ?: that was not
// taken when the expression sits in a coroutine, so choices are made in plain functions.
QString contentsAction(ContentsType kind) {
    return kind == ContentsType::movie ? QStringLiteral("get_vod_streams") : QStringLiteral("get_series");
}

QString detailsAction(ContentsType kind, const QString& id) {
    return (kind == ContentsType::movie ? QStringLiteral("get_vod_info&vod_id=")
                                        : QStringLiteral("get_series_info&series_id=")) +
           QString::fromLatin1(QUrl::toPercentEncoding(id));
}

ViewingLists listsFor(const std::shared_ptr<StorageRepository>& storage, ContentsType kind) {
    if (!storage) return {};
    return ViewingLists::read(*storage, kind,
                              kind == ContentsType::movie ? StorageKeys::continueWatchMovies : QString());
}

QString listKey(ContentsType kind, bool categories) {
    switch (kind) {
        case ContentsType::movie:
            return categories ? StorageKeys::savedMovieCategories : StorageKeys::savedMovies;
        case ContentsType::series:
            return categories ? StorageKeys::savedSeriesCategories : StorageKeys::savedSeries;
        case ContentsType::channel:
            return categories ? StorageKeys::savedChannelCategories : StorageKeys::savedChannels;
        case ContentsType::m3u:
            return StorageKeys::savedM3uData;
        default:
            return {};
    }
}

QString kindName(ContentsType kind) {
    return QString::fromLatin1(QMetaEnum::fromType<ContentsType>().valueToKey(int(kind)));
}

QString categoryAction(ContentsType kind) {
    switch (kind) {
        case ContentsType::movie:
            return QStringLiteral("get_vod_categories");
        case ContentsType::series:
            return QStringLiteral("get_series_categories");
        default:
            return QStringLiteral("get_live_categories");
    }
}

QUrl tmdbUrl(const QString& path) {
    return QUrl(AppConfig::get().TMDB_API_BASE + path + QStringLiteral("?api_key=") +
                QString::fromLatin1(QUrl::toPercentEncoding(AppConfig::get().TMDB_API_KEY)) +
                QStringLiteral("&language=en-US"));
}

template <typename T>
QList<T> castList(const QByteArray& json, std::shared_ptr<T> (*make)(const JsonMap&, const QString&)) {
    auto root = parseJson(json);
    if (root.error()) return {};
    auto object = root.value_unsafe().get_object();
    if (object.error() || object.value_unsafe().size() == 0) return {};
    auto cast = object.value_unsafe().at_key("cast");
    if (cast.error()) return {};
    auto array = cast.value_unsafe().get_array();
    if (array.error()) return {};
    QList<T> out;
    try {
        for (simdjson::dom::element e : array.value_unsafe()) {
            auto o = e.get_object();
            if (o.error()) return {};
            out.append(*make(DomMap(o.value_unsafe()), AppConfig::get().TMDB_IMAGE_BASE));
        }
    } catch (const RecordError&) {
        return {};
    }
    return out;
}

}  // namespace

ContentRepository::ContentRepository(QObject* parent)
    : QObject(parent),
      m_network(MyHttpOverrides::createClient()),
      m_storage(service<StorageRepository>()),
      m_downloads(std::make_shared<ListDownloader>()),
      m_phases(std::make_shared<CataloguePhases>()),
      m_guideDownloads(std::make_shared<ListDownloader>()) {}

ContentRepository::~ContentRepository() = default;

void ContentRepository::beginLoad() {
    m_inLoad = true;
    m_refresh.reset();
    m_phases->reset();
}

void ContentRepository::endLoad() {
    StorageRepository* storage = m_storage.get();
    if (m_refresh.value_or(false) && storage)
        storage->saveCoreData(StorageKeys::savedContentUpdateDate,
                              now().toString(QString::fromLatin1(kDateFormat)));
    m_inLoad = false;
    m_refresh.reset();
}

bool ContentRepository::isRefresh() {
    if (m_refresh) return *m_refresh;
    StorageRepository* storage = m_storage.get();
    bool refresh = true;
    if (storage) {
        // A damaged period or date must not lock the catalogue out: they count as the default
        // period and as "refresh now".
        bool ok = false;
        const QString periodText = storage->getCoreData(StorageKeys::contentUpdatePeriod);
        qint64 period = periodText.isEmpty() ? 1 : periodText.toLongLong(&ok);
        if (!periodText.isEmpty() && !ok) period = 1;
        const QString stored = storage->getCoreData(StorageKeys::savedContentUpdateDate);
        const QDateTime date = QDateTime::fromString(stored, QString::fromLatin1(kDateFormat));
        if (!stored.isEmpty() && date.isValid()) {
            const qint64 hours = date.secsTo(now()) / 3600;
            refresh = hours >= period * 24;
        }
    }
    // Outside a load every read decides for itself.
    if (m_inLoad) m_refresh = refresh;
    return refresh;
}

ContentRepository::SavedData ContentRepository::getSavedData(ContentsType kind, bool categories) {
    SavedData out;
    out.key = listKey(kind, categories);
    if (out.key.isEmpty()) return {};
    StorageRepository* storage = m_storage.get();
    out.usable = true;
    if (kind == ContentsType::m3u) {
        // No refresh period; the text comes as the UTF-8 it is stored in.
        out.read =
            storage ? storage->dataReader(out.key) : std::function<QByteArray()>([] { return QByteArray(); });
        return out;
    }
    if (isRefresh() || !storage) {
        out.read = [] { return QByteArray(); };
        return out;
    }
    out.read = storage->dataReader(out.key);
    return out;
}

QCoro::Task<ContentRepository::Fetched> ContentRepository::fetch(QUrl url) {
    QNetworkRequest request(url);
    request.setTransferTimeout(kTimeoutMs);
    QPointer<ContentRepository> self(this);
    QNetworkReply* pending = m_network->get(request);
    const auto tooLarge = limitAnswer(pending, AppConfig::get().ANSWER_SIZE_LIMIT);
    ReplyPtr reply(co_await pending);
    Fetched out;
    if (!self || !reply) co_return out;
    if (*tooLarge) {
        qCWarning(lcNetwork) << "an answer passed" << (AppConfig::get().ANSWER_SIZE_LIMIT >> 20)
                             << "MiB (ANSWER_SIZE_LIMIT_MB); it was stopped there";
        co_return out;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(lcNetwork).noquote() << "request failed:" << MyHttpOverrides::failure(reply.get());
        co_return out;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 0 && (status < 200 || status > 299)) {
        qCWarning(lcNetwork).noquote() << "request answered with status" << status;
        co_return out;
    }
    out.ok = true;
    out.body = reply->readAll();
    co_return out;
}

QUrl ContentRepository::panelUrl(const ActiveSource& source, const QString& action) {
    return QUrl(source.apiUrl + QStringLiteral("&action=") + action);
}

// Not a coroutine of its own: `co_return co_await` on a nested task misbehaves with this QCoro.
QCoro::Task<ContentRepository::Fetched> ContentRepository::panel(QString action) {
    return fetch(panelUrl(m_source, action));
}

QCoro::Task<QList<CategoryPtr>> ContentRepository::getCategories(ContentsType kind) {
    if (kind != ContentsType::movie && kind != ContentsType::series && kind != ContentsType::channel)
        co_return {};
    const SavedData saved = getSavedData(kind, true);
    if (!saved.usable) co_return {};
    auto task = loadList<CategoryPtr>(
        saved.read, panelUrl(m_source, categoryAction(kind)), m_downloads,
        [phases = m_phases](const QByteArray& text, bool fromPanel) {
            return buildList<CategoryPtr>(text, fromPanel, phases.get(),
                                          [](const JsonMap& m) { return PanelRecords::category(m); });
        },
        kTimeoutMs, m_phases);
    const Built<CategoryPtr> built = co_await task;
    if (!built.ok) {
        qCWarning(lcCatalogue).noquote() << kindName(kind) << "category list failed:" << built.problem;
        co_return {};
    }
    if (!built.cacheText.isEmpty() && m_storage) {
        CataloguePhases::Span storing(m_phases.get(), CataloguePhases::Store);
        m_storage->saveUtf8Data(saved.key, built.cacheText);
    }
    co_return withSpecials(kind, built.list);
}

QCoro::Task<QList<ContentPtr>> ContentRepository::getContents(ContentsType kind) {
    if (kind != ContentsType::movie && kind != ContentsType::series) co_return {};
    const SavedData saved = getSavedData(kind, false);
    if (!saved.usable) co_return {};
    StorageRepository* storage = m_storage.get();
    const ViewingLists lists = listsFor(m_storage, kind);
    auto task = loadList<ContentPtr>(
        saved.read, panelUrl(m_source, contentsAction(kind)), m_downloads,
        [kind, lists, phases = m_phases](const QByteArray& text, bool fromPanel) {
            ContentChunks chunks;
            return buildList<ContentPtr>(text, fromPanel, phases.get(), [&](const JsonMap& m) {
                ContentPtr c = chunks.next();
                PanelRecords::fillContent(*c, m, kind, lists);
                return c;
            });
        },
        kTimeoutMs, m_phases);
    const Built<ContentPtr> built = co_await task;
    if (!built.ok) {
        qCWarning(lcCatalogue).noquote() << kindName(kind) << "title list failed:" << built.problem;
        co_return {};
    }
    if (!built.cacheText.isEmpty() && storage) {
        CataloguePhases::Span storing(m_phases.get(), CataloguePhases::Store);
        storage->saveUtf8Data(saved.key, built.cacheText);
    }
    co_return built.list;
}

QCoro::Task<QList<ChannelPtr>> ContentRepository::getChannels() {
    const SavedData saved = getSavedData(ContentsType::channel, false);
    if (!saved.usable) co_return {};
    StorageRepository* storage = m_storage.get();
    const ViewingLists lists = listsFor(m_storage, ContentsType::channel);
    // Panels often label this list as text; it is read like the others.
    auto task = loadList<ChannelPtr>(
        saved.read, panelUrl(m_source, QString::fromLatin1("get_live_streams")), m_downloads,
        [lists, phases = m_phases](const QByteArray& text, bool fromPanel) {
            return buildList<ChannelPtr>(text, fromPanel, phases.get(),
                                         [&](const JsonMap& m) { return PanelRecords::channel(m, lists); });
        },
        kTimeoutMs, m_phases);
    const Built<ChannelPtr> built = co_await task;
    if (!built.ok) {
        qCWarning(lcCatalogue).noquote() << "channel list failed:" << built.problem;
        co_return {};
    }
    if (!built.cacheText.isEmpty() && storage) {
        CataloguePhases::Span storing(m_phases.get(), CataloguePhases::Store);
        storage->saveUtf8Data(saved.key, built.cacheText);
    }
    co_return built.list;
}

QCoro::Task<ContentRepository::Details> ContentRepository::getDetails(ContentsType kind, QString id) {
    const Fetched answer = co_await panel(detailsAction(kind, id));
    if (!answer.ok) co_return Details{};
    auto root = parseJson(answer.body);
    if (root.error() || !root.value_unsafe().is_object()) {
        qCWarning(lcCatalogue) << "details answer is not a JSON object";
        co_return Details{};
    }
    co_return Details{answer.body};
}

void ContentRepository::clearLocalContentsData() {
    StorageRepository* storage = m_storage.get();
    if (!storage) return;
    for (const QString& key : StorageKeys::cacheKeys) storage->saveStringData(key, QString());
}

QCoro::Task<std::optional<M3uResult>> ContentRepository::parseM3U(QString address) {
    // Guide questions that come before the channels are known wait for this parse.
    struct Finish {
        QPromise<void> promise;
        Finish() { promise.start(); }
        ~Finish() { promise.finish(); }
    } parsing;
    m_catalogueLoad = parsing.promise.future();
    StorageRepository* storage = m_storage.get();
    // The cached text is copied out of the store on a worker, as UTF-8.
    const auto read = getSavedData(ContentsType::m3u, false).read;
    auto cached = QtConcurrent::run(read);
    QByteArray text = co_await cached;
    const bool download = text.isEmpty();
    // Downloaded on the list thread, straight into one buffer and within the size cap.
    // The future and the awaited body at function scope: see "GCC 12 and coroutines" in the map.
    QFuture<ListDownloader::Body> downloadJob;
    if (download)
        downloadJob = m_downloads->get(QUrl(address), kTimeoutMs, AppConfig::get().ANSWER_SIZE_LIMIT);
    ListDownloader::Body answer;
    if (download) answer = co_await downloadJob;
    if (download && !answer.ok) {
        if (answer.tooLarge)
            qCWarning(lcCatalogue) << "the M3U playlist passed" << (AppConfig::get().ANSWER_SIZE_LIMIT >> 20)
                                   << "MiB (ANSWER_SIZE_LIMIT_MB); the download stopped there and it fails";
        else
            qCWarning(lcCatalogue).noquote() << "the M3U playlist could not be downloaded:" << answer.error;
        co_return std::nullopt;
    }
    if (download) {
        text = std::move(answer.bytes);
        if (!text.isEmpty() && storage) storage->saveTextBytes(StorageKeys::savedM3uData, text);
    }
    M3uLists lists;
    if (storage) {
        lists.movie = ViewingLists::read(*storage, ContentsType::movie);
        lists.series = ViewingLists::read(*storage, ContentsType::series);
        lists.episod = ViewingLists::read(*storage, ContentsType::episod);
        lists.channel = ViewingLists::read(*storage, ContentsType::channel);
    }
    auto job = QtConcurrent::run([text, lists]() -> std::optional<M3uResult> {
        try {
            return M3uParser::parse(text, lists);
        } catch (const std::bad_alloc&) {
            qCWarning(lcCatalogue) << "the M3U playlist was too big for the memory left; it fails";
            return std::nullopt;
        }
    });
    auto result = co_await job;
    if (result && result->oversizedEntries)
        qCWarning(lcCatalogue) << result->oversizedEntries << "M3U entries longer than"
                               << (M3uParser::kMaxEntryBytes >> 10) << "KiB were skipped";
    if (result && result->droppedHeaders)
        qCWarning(lcCatalogue) << result->droppedHeaders
                               << "request headers of M3U entries were left out: a name that is not a token, "
                                  "or a line break or NUL in a value";
    m_m3uChannels = result ? result->channels : QList<ChannelPtr>();
    if (result) {
        // Runs on by itself; getPrograms waits for it while there is no guide yet.
        refreshGuide(result->header);
    }
    co_return result;
}

ContentRepository::Programs ContentRepository::programsFrom(const QByteArray& json, bool isOnlyReply,
                                                            qint64 now, qint64 offset) {
    auto root = parseJson(json);
    if (root.error()) return {};
    return GuideListing::read(root.value_unsafe(), isOnlyReply, now, offset);
}

// Not a coroutine of its own: `co_return co_await` on a nested task misbehaves with this QCoro.
QCoro::Task<ContentRepository::Programs> ContentRepository::getPrograms(QString channelId, bool isOnlyReply) {
    if (m_source.isM3u()) return m3uPrograms(std::move(channelId), isOnlyReply);
    return panelPrograms(std::move(channelId), isOnlyReply);
}

QCoro::Task<ContentRepository::Programs> ContentRepository::panelPrograms(QString channelId,
                                                                          bool isOnlyReply) {
    // The source the question was asked of, even if another is selected meanwhile.
    const qint64 offset = m_source.timeOffset;
    const Fetched answer = co_await panel(QString::fromLatin1("get_simple_data_table&stream_id=") +
                                          QString::fromLatin1(QUrl::toPercentEncoding(channelId)));
    if (!answer.ok) co_return Programs{};
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QByteArray body = answer.body;
    auto job = QtConcurrent::run(
        [body, isOnlyReply, now, offset] { return programsFrom(body, isOnlyReply, now, offset); });
    auto result = co_await job;
    if (!result.programs) qCWarning(lcCatalogue) << "guide answer for a channel could not be read";
    co_return result;
}

QCoro::Task<QList<CastPtr>> ContentRepository::getCasts(QString tmdbId) {
    const Fetched answer = co_await fetch(tmdbUrl(QString::fromLatin1("/3/movie/") +
                                                  QString::fromLatin1(QUrl::toPercentEncoding(tmdbId)) +
                                                  QString::fromLatin1("/credits")));
    if (!answer.ok) co_return {};
    QList<CastPtr> out;
    for (const CastModel& c : castList<CastModel>(answer.body, &CastModel::fromJson))
        out.append(std::make_shared<CastModel>(c));
    co_return out;
}

QCoro::Task<QList<CastMoviePtr>> ContentRepository::getMoviesOfCast(QString personId) {
    const Fetched answer = co_await fetch(tmdbUrl(QString::fromLatin1("/3/person/") +
                                                  QString::fromLatin1(QUrl::toPercentEncoding(personId)) +
                                                  QString::fromLatin1("/movie_credits")));
    if (!answer.ok) co_return {};
    QList<CastMoviePtr> out;
    for (const CastMovieModel& c : castList<CastMovieModel>(answer.body, &CastMovieModel::fromJson))
        out.append(std::make_shared<CastMovieModel>(c));
    co_return out;
}

}  // namespace orvane
