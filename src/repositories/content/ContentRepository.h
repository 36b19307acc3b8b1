#pragma once

#include "GuideListing.h"
#include "models/ActiveSource.h"
#include "models/CastModel.h"
#include "models/CategoryModel.h"
#include "models/ChannelModel.h"
#include "models/ContentModel.h"
#include "models/ProgramModel.h"
#include "shared/utils/ContentsType.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QNetworkAccessManager;

namespace orvane {

class CataloguePhases;
class ListDownloader;
class StorageRepository;
struct M3uHeader;
struct M3uResult;
namespace xmltv {
class GuideBuilder;
class GuideStore;
}  // namespace xmltv

// The catalogue of the selected playlist: panel lists with a per-playlist cache, the M3U
// playlist, details, the programme guide and cast look-ups. The catalogue lists are downloaded on
// a thread of their own and parsed and turned into records on a worker thread; stores and state
// changes stay on this thread.
class ContentRepository : public QObject {
    Q_OBJECT
public:
    static constexpr int kTimeoutMs = 180000;
    // How long a guide question waits for the M3U catalogue or its guide to be read; a guide
    // that comes later is announced by guideChanged.
    static inline int guideWaitMs = 15000;  // tests shorten it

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

    // The source the catalogue is loaded from; the catalogue load sets it before it reads.
    void setSource(ActiveSource source) { m_source = std::move(source); }
    const ActiveSource& source() const { return m_source; }
    // A panel list or guide address: PANEL_API_URL with "&action=" and the action.
    static QUrl panelUrl(const ActiveSource& source, const QString& action);

    // One catalogue load reads every kind against one refresh decision, taken at its first read
    // and stamped when it ends.
    void beginLoad();
    void endLoad();
    // Where the time of the panel load under way (or the last one) went.
    const std::shared_ptr<CataloguePhases>& phases() const { return m_phases; }

    SavedData getSavedData(ContentsType kind, bool categories);
    QCoro::Task<QList<CategoryPtr>> getCategories(ContentsType kind);
    QCoro::Task<QList<ContentPtr>> getContents(ContentsType kind);
    QCoro::Task<QList<ChannelPtr>> getChannels();
    QCoro::Task<Details> getDetails(ContentsType kind, QString id);
    void clearLocalContentsData();
    // Nothing when the download or the text fails as a whole.
    QCoro::Task<std::optional<M3uResult>> parseM3U(QString address);
    // A panel channel's guide from the panel; an M3U channel's from the playlist's XMLTV store.
    QCoro::Task<Programs> getPrograms(QString channelId, bool isOnlyReply = false);
    // The programmes of many channels over [from, to), by channel id, for the guide grid: M3U
    // channels from the store at once, panel channels one answer each.
    QCoro::Task<QHash<QString, QList<ProgramPtr>>> getGuide(QList<ChannelPtr> channels, qint64 from,
                                                            qint64 to);
    // The M3U playlist's guide: the stored one when it is from the header's addresses and younger
    // than the refresh period, else downloaded, stored and opened. A guide that yields nothing
    // leaves the last good one in place. parseM3U starts it; it never fails, it logs.
    QCoro::Task<> refreshGuide(M3uHeader header);
    // Whether a guide is loading or loaded; the store as it is now (tests).
    std::shared_ptr<const xmltv::GuideStore> guideStore() const { return m_guide; }
    QFuture<void> guideLoad() const { return m_guideLoad; }
    // Finished once the M3U text under way has been read (or failed); finished when none is.
    QFuture<void> catalogueLoad() const { return m_catalogueLoad; }
    // Whether the future finished within ms (at once when it has already).
    static QCoro::Task<bool> finishedWithin(QFuture<void> future, int ms);
    QCoro::Task<QList<CastPtr>> getCasts(QString tmdbId);
    QCoro::Task<QList<CastMoviePtr>> getMoviesOfCast(QString personId);

    // The guide answer turned into programmes (public for tests and the CLI).
    static Programs programsFrom(const QByteArray& json, bool isOnlyReply, qint64 now, qint64 offset);
    // An M3U channel's programmes from a guide store, moved by its tvg-shift, marked playable from
    // the archive by its catch-up; [from, to) defaults to its archive days behind now and a day
    // ahead, like a panel's listing.
    static Programs m3uProgramsFrom(const xmltv::GuideStore& store, const ChannelModel& channel,
                                    bool isOnlyReply, qint64 now, std::optional<qint64> from = {},
                                    std::optional<qint64> to = {});
    // Writes the store of what the builder read; the problems met, one phrase each.
    struct GuideBuild {
        size_t programmes = 0;
        bool written = false;
        QStringList problems;
    };
    static GuideBuild writeGuide(xmltv::GuideBuilder& builder, const QString& path, qint64 builtAt,
                                 const QString& sources);
    // The keys (xmltv::GuideBuilder::keyHash) under which a guide can name these channels.
    static std::vector<uint64_t> guideKeys(const QList<ChannelPtr>& channels);
    // A stored guide is refreshed with the catalogue's period (in days, stored in the core store).
    bool guideIsStale(qint64 builtAt) const;

signals:
    // The M3U playlist's guide came (stored or downloaded): answers given before it were empty.
    void guideChanged();

private:
    struct Fetched {
        bool ok = false;
        QByteArray body;
    };
    QCoro::Task<Fetched> fetch(QUrl url);
    QCoro::Task<Fetched> panel(QString action);
    QCoro::Task<Programs> panelPrograms(QString channelId, bool isOnlyReply);
    QCoro::Task<Programs> m3uPrograms(QString channelId, bool isOnlyReply);
    bool isRefresh();
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }

    std::unique_ptr<QNetworkAccessManager> m_network;
    ActiveSource m_source;
    std::shared_ptr<StorageRepository> m_storage;  // the registry's, taken when made
    Clock m_clock;
    std::shared_ptr<ListDownloader> m_downloads;  // shared with the list loads still under way
    std::shared_ptr<CataloguePhases> m_phases;    // shared with the list builds still under way
    std::optional<bool> m_refresh;                // the decision of the load under way
    bool m_inLoad = false;
    std::shared_ptr<ListDownloader> m_guideDownloads;  // guides wait on no list
    std::shared_ptr<const xmltv::GuideStore> m_guide;
    QFuture<void> m_guideLoad;      // finished once the refresh under way has a guide or none
    QFuture<void> m_catalogueLoad;  // finished once the M3U parse under way has ended
    quint64 m_guideGeneration = 0;  // a newer refresh makes an older one drop its result
    // The parsed playlist's channels, as the parse gave them: shares the catalogue's list.
    QList<ChannelPtr> m_m3uChannels;
    // One of them by id, or null.
    ChannelPtr m3uChannel(const QString& id) const;
};

}  // namespace orvane
