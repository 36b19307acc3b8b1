#pragma once

#include "GuideListing.h"
#include "models/CastModel.h"
#include "models/CategoryModel.h"
#include "models/ChannelModel.h"
#include "models/ContentModel.h"
#include "models/ProgramModel.h"
#include "shared/utils/ContentsType.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace orvane {

class ListDownloader;
class StorageRepository;
struct M3uResult;

// The catalogue of the selected playlist: panel lists with a per-playlist cache, the M3U
// playlist, details, the programme guide and cast look-ups. The catalogue lists are downloaded on
// a thread of their own and parsed and turned into records on a worker thread; stores and state
// changes stay on this thread.
class ContentRepository : public QObject {
    Q_OBJECT
public:
    static constexpr int kTimeoutMs = 180000;

    struct SavedData {
        bool usable = false;  // false: the cache could not be read (a failure for the caller)
        QString key;
        // Reads the cached text (empty: fetch), on a worker; for m3u always the stored text.
        std::function<QByteArray()> read;
    };
    using Programs = GuideListing;
    // A panel's detail answer: a JSON object's text, or empty.
    struct Details {
        QByteArray json;
        bool isEmpty() const { return json.isEmpty(); }
    };

    explicit ContentRepository(QObject* parent = nullptr);
    ~ContentRepository() override;

    // The local time the refresh rule reads; tests fix it so a load cannot straddle an hour.
    using Clock = std::function<QDateTime()>;
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // One catalogue load reads every kind against one refresh decision, taken at its first read
    // and stamped when it ends.
    void beginLoad();
    void endLoad();

    SavedData getSavedData(ContentsType kind, bool categories);
    QCoro::Task<QList<CategoryPtr>> getCategories(ContentsType kind);
    QCoro::Task<QList<ContentPtr>> getContents(ContentsType kind);
    QCoro::Task<QList<ChannelPtr>> getChannels();
    QCoro::Task<Details> getDetails(ContentsType kind, QString id);
    void clearLocalContentsData();
    // Nothing when the download or the text fails as a whole.
    QCoro::Task<std::optional<M3uResult>> parseM3U(QString address);
    QCoro::Task<Programs> getPrograms(QString channelId, bool isOnlyReply = false);
    QCoro::Task<QList<CastPtr>> getCasts(QString tmdbId);
    QCoro::Task<QList<CastMoviePtr>> getMoviesOfCast(QString personId);

    // The guide answer turned into programmes (public for tests and the CLI).
    static Programs programsFrom(const QByteArray& json, bool isOnlyReply, qint64 now, qint64 offset);

private:
    struct Fetched {
        bool ok = false;
        QByteArray body;
    };
    QCoro::Task<Fetched> fetch(QUrl url);
    QCoro::Task<Fetched> panel(QString action);
    bool isRefresh();
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }

    std::unique_ptr<QNetworkAccessManager> m_network;
    std::shared_ptr<StorageRepository> m_storage;  // the registry's, taken when made
    Clock m_clock;
    std::shared_ptr<ListDownloader> m_downloads;  // shared with the list loads still under way
    std::optional<bool> m_refresh;                // the decision of the load under way
    bool m_inLoad = false;
};

}  // namespace orvane
