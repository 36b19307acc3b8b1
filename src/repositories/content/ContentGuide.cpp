// The M3U playlist's programme guide: XMLTV downloads, the store, and the answers from it.
#include "ContentRepository.h"
#include "ListDownloader.h"
#include "M3uParser.h"
#include "XmltvGuide.h"
#include "repositories/player/CatchupAddress.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/config/AppConfig.h"
#include "shared/extensions/MyHttpOverrides.h"
#include "shared/utils/AppConstants.h"
#include "shared/utils/LogCategories.h"

#include <QCoro/QCoroFuture>
#include <QFutureWatcher>
#include <QPointer>
#include <QPromise>
#include <QTimer>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orvane {

namespace {

// Complete maps to an empty text, which refreshGuide reads as no problem to report; every other
// outcome gives one short phrase that is added to the warning at most once.
QString outcomeText(xmltv::GuideBuilder::Outcome outcome) {
    using O = xmltv::GuideBuilder::Outcome;
    switch (outcome) {
        case O::Complete:
            return {};
        case O::CutOff:
            return QStringLiteral("a guide broke off; what came before is kept");
        case O::NotXml:
            return QStringLiteral("a guide is not XMLTV");
        case O::TooBig:
            return QStringLiteral("a guide is larger than XMLTV_MAX_MB");
        case O::Refused:
            return QStringLiteral("a guide declares entities and was refused");
        case O::BadGzip:
            return QStringLiteral("a guide's compression is damaged; what came before is kept");
    }
    return {};
}

// Choices made outside the coroutines (GCC 12 and `?:`: docs/architecture.md).
QString keptText(bool stored) {
    // Only reached when no newly written guide could be opened: stored is the store opened at the
    // start of refreshGuide, and m_guide falls back to it.
    return stored ? QStringLiteral("the last good guide stays") : QStringLiteral("there is no guide");
}

// Guides come from the web only: a playlist must not make the player read its own files.
bool webAddress(const QString& url) {
    QString scheme;
    // isWebAddress fills in the scheme, which is only needed for the warning below; a refused
    // address is skipped by refreshGuide without calling begin or end on the builder.
    if (MyHttpOverrides::isWebAddress(url, &scheme)) return true;
    qCWarning(lcCatalogue).noquote() << "programme guide: an address with the scheme" << scheme
                                     << "is not read; only http and https are";
    return false;
}

QString guidePath(StorageRepository* storage) {
    // Without storage the path is empty, and refreshGuide then finishes its load at once and
    // leaves m_guide empty.
    return storage ? storage->dataFilePath(QStringLiteral(".xmltv")) : QString();
}

std::shared_ptr<const xmltv::GuideStore> openStore(const QString& path) {
    // Kept as a plain function so QtConcurrent::run can open the file off the interface thread;
    // refreshGuide treats a null result as having no usable guide.
    return xmltv::GuideStore::open(path);
}

// Whether the channel's archive addresses can be built at all: the placeholders are the same for
// every programme, so one try tells.
bool archiveUsable(const M3uChannelInfo& info, qint64 now, QString* problem) {
    // A channel with no catch-up type never has an archive, and problem is left untouched.
    // Otherwise a probe window from two hours ago to one hour ago is tried, e.g. now=10000 gives
    // start 2800 and stop 6400.
    if (info.catchupType.isEmpty()) return false;
    const catchup::Address a = catchup::address(info, now - 7200, now - 3600, now);
    if (!a.url && problem) *problem = a.problem;
    return a.url.has_value();
}

}  // namespace

bool ContentRepository::guideIsStale(qint64 builtAt) const {
    // The period is in days and defaults to 1 when the stored value is missing, not a number, or
    // not positive. Example: period 1, built 90000 s ago: 90000 ≥ 86400, so the guide is stale.
    qint64 period = 1;
    if (StorageRepository* storage = m_storage.get()) {
        bool ok = false;
        const qint64 stored = storage->getCoreData(StorageKeys::contentUpdatePeriod).toLongLong(&ok);
        if (ok && stored > 0) period = stored;
    }
    const qint64 age = now().toSecsSinceEpoch() - builtAt;
    // A negative age, meaning built in the future by this clock, also counts as stale, so the
    // guide is rebuilt.
    return age < 0 || age >= period * 86400;
}

// Runs on a worker: it turns the builder's counters into problem texts and writes the store file.
// A bad_alloc while writing is reported as a problem instead of escaping the thread.
ContentRepository::GuideBuild ContentRepository::writeGuide(xmltv::GuideBuilder& builder, const QString& path,
                                                            qint64 builtAt, const QString& sources) {
    GuideBuild out;
    try {
        if (builder.badTimes() > 0)
            out.problems.append(
                QStringLiteral("%1 programmes with wrong times left out").arg(builder.badTimes()));
        if (builder.leftOut() > 0)
            out.problems.append(
                QStringLiteral("%1 programmes past the most a guide keeps left out").arg(builder.leftOut()));
        out.programmes = builder.programmeCount();
        // With no programmes, write is never called, so an empty result never replaces the guide
        // file already stored.
        if (out.programmes == 0) return out;
        out.written = builder.write(path, builtAt, sources);
        if (!out.written) out.problems.append(QStringLiteral("the guide could not be stored"));
    } catch (const std::bad_alloc&) {
        out.problems.append(QStringLiteral("a guide was too big for the memory left"));
        out.written = false;
    }
    return out;
}

// Gives up to three key hashes per channel: tvg-id and tvg-name for M3U channels, and the title
// for every channel. Texts that fold to nothing add no key, so the reserve is only an upper bound.
// Null channels are skipped.
std::vector<uint64_t> ContentRepository::guideKeys(const QList<ChannelPtr>& channels) {
    std::vector<uint64_t> keys;
    keys.reserve(size_t(channels.size()) * 3);
    const auto add = [&keys](const QString& text) {
        const QByteArray folded = xmltv::foldKey(text);
        if (!folded.isEmpty()) keys.push_back(xmltv::GuideBuilder::keyHash(folded));
    };
    // One buffer for every text: a playlist has hundreds of thousands of channels.
    QString text;
    for (const ChannelPtr& c : channels) {
        if (!c) continue;
        if (c->hasM3u()) {
            c->textView(ChannelModel::TvgId, text);
            add(text);
            c->textView(ChannelModel::TvgName, text);
            add(text);
        }
        c->textView(ChannelModel::Title, text);
        add(text);
    }
    return keys;
}

// Each call bumps m_guideGeneration. After every await the generation is checked, so a newer
// refresh, or a destroyed repository, makes an older run stop without touching m_guide.
QCoro::Task<> ContentRepository::refreshGuide(M3uHeader header) {
    QPointer<ContentRepository> self(this);
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    m_guideLoad = promise->future();
    const quint64 generation = ++m_guideGeneration;
    // Cleared so that questions asked now wait on m_guideLoad instead of answering from the
    // previous playlist's guide.
    m_guide.reset();
    StorageRepository* storage = m_storage.get();
    const QString path = guidePath(storage);
    const QString sources = header.guideUrls.join(u'\n');
    if (path.isEmpty() || header.guideUrls.isEmpty()) {
        promise->finish();
        co_return;
    }
    // Stored, answered from while a newer one is made, and kept when the newer one fails.
    auto openJob = QtConcurrent::run(openStore, path);
    std::shared_ptr<const xmltv::GuideStore> stored = co_await openJob;
    if (!self || generation != m_guideGeneration) co_return;
    // The stored guide is answered from only when it was built from the same newline-joined
    // address list. Its load finishes here, so waiting questions are released before any download
    // starts.
    if (stored && stored->sources() == sources) {
        m_guide = stored;
        promise->finish();
        emit guideChanged();
        // A fresh stored guide needs no rebuild; a stale one keeps answering while the rebuild
        // below runs.
        if (!guideIsStale(stored->builtAt())) co_return;
    }

    // Only the playlist's channels are kept; their keys are made off the interface thread.
    QStringList problems;
    const qint64 maxBytes = AppConfig::get().XMLTV_MAX_BYTES;
    auto keysJob = QtConcurrent::run(guideKeys, m_m3uChannels);
    std::vector<uint64_t> keys = co_await keysJob;
    if (!self || generation != m_guideGeneration) co_return;
    auto builder = std::make_shared<xmltv::GuideBuilder>(maxBytes);
    // The builder keeps only programmes whose channel key is among these hashes, which bounds the
    // guide to the playlist's channels.
    builder->keepOnly(std::move(keys));

    // One document at a time, read as it arrives: none is held whole.
    std::shared_ptr<ListDownloader> downloads = m_guideDownloads;
    QFuture<ListDownloader::Body> download;
    ListDownloader::Body body;
    for (const QString& url : header.guideUrls) {
        if (!webAddress(url)) continue;
        builder->begin();
        download = downloads->get(
            QUrl(url.trimmed()), kTimeoutMs, maxBytes,
            [builder](const char* data, qsizetype size) { return builder->feed(data, size_t(size)); });
        body = co_await download;
        if (!self || generation != m_guideGeneration) co_return;
        const QString problem = outcomeText(builder->end());
        // A download ended by its reader is not reported as a download failure; the builder's own
        // outcome text explains why it stopped.
        if (!body.ok && body.error != QLatin1String("stopped by its reader"))
            problems.append(QStringLiteral("a guide could not be downloaded (%1)").arg(body.error));
        // The same outcome from several guides is reported once.
        if (!problem.isEmpty() && !problems.contains(problem)) problems.append(problem);
    }

    const qint64 builtAt = now().toSecsSinceEpoch();
    auto buildJob = QtConcurrent::run(
        [builder, path, builtAt, sources] { return writeGuide(*builder, path, builtAt, sources); });
    const GuideBuild built = co_await buildJob;
    if (!self || generation != m_guideGeneration) co_return;
    problems += built.problems;
    // Awaited values stay at function scope (GCC 12 and coroutines: docs/architecture.md).
    QFuture<std::shared_ptr<const xmltv::GuideStore>> reopenJob;
    std::shared_ptr<const xmltv::GuideStore> fresh;
    // The written file is opened again, so the new guide is answered from the same on-disk store
    // as a stored one.
    if (built.written) {
        reopenJob = QtConcurrent::run(openStore, path);
        fresh = co_await reopenJob;
        if (!self || generation != m_guideGeneration) co_return;
    }
    if (fresh) {
        m_guide = fresh;
        emit guideChanged();
    } else {
        // When nothing new could be opened, the guide opened at the start comes back, which may be
        // null, and the warning says which of the two cases happened.
        m_guide = stored;
        problems.append(keptText(stored != nullptr));
    }
    if (!built.written || !problems.isEmpty())
        qCWarning(lcCatalogue).noquote() << "programme guide:" << problems.join(QStringLiteral("; "));
    // Releases questions still waiting on m_guideLoad once m_guide holds its final value.
    promise->finish();
}

// Resolves true as soon as the future is finished or canceled, otherwise after the future finishes
// or ms pass, whichever comes first. Example: a guide still loading after guideWaitMs gives false.
QCoro::Task<bool> ContentRepository::finishedWithin(QFuture<void> future, int ms) {
    if (future.isFinished() || future.isCanceled()) co_return true;
    QPromise<void> gate;
    gate.start();
    QFuture<void> opened = gate.future();
    const auto open = [&gate, opened] {
        // Both the watcher and the timer can fire; the check lets only the first one finish the
        // gate.
        if (!opened.isFinished()) gate.finish();
    };
    QFutureWatcher<void> watcher;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&watcher, &QFutureWatcher<void>::finished, &watcher, open);
    QObject::connect(&timer, &QTimer::timeout, &timer, open);
    watcher.setFuture(future);
    timer.start(ms);
    co_await opened;
    // After a timeout this is false. The local watcher and timer are destroyed when the coroutine
    // ends, so no signal can reach the gate afterwards.
    co_return future.isFinished();
}

ChannelPtr ContentRepository::m3uChannel(const QString& id) const {
    // Ids are entry numbers, so the parse gives them in increasing order: shorter numbers first,
    // then by their digits. Anything else is looked for one by one.
    const auto before = [](const ChannelPtr& c, const QString& wanted) {
        const QUtf8StringView have = c->utf8(ChannelModel::Id);
        // A shorter id sorts first, e.g. "9" before "10"; equal lengths compare digit by digit.
        // Each UTF-8 byte is compared with one UTF-16 unit, which lines up for ASCII ids.
        if (have.size() != wanted.size()) return have.size() < wanted.size();
        for (qsizetype i = 0; i < have.size(); ++i)
            if (char16_t(uchar(have.data()[i])) != wanted.at(i).unicode())
                return char16_t(uchar(have.data()[i])) < wanted.at(i).unicode();
        return false;
    };
    const auto it = std::lower_bound(m_m3uChannels.cbegin(), m_m3uChannels.cend(), id, before);
    if (it != m_m3uChannels.cend() && (*it)->textIs(ChannelModel::Id, id)) return *it;
    // Reached when the binary search missed, e.g. ids not in the order above; a linear scan still
    // finds any match.
    for (const ChannelPtr& c : m_m3uChannels)
        if (c->textIs(ChannelModel::Id, id)) return c;
    return nullptr;
}

QCoro::Task<ContentRepository::Programs> ContentRepository::m3uPrograms(QString channelId, bool isOnlyReply) {
    QPointer<ContentRepository> self(this);
    // A question asked while the playlist is being read waits for its channels, then for the
    // guide (stored or downloading), each for a while; a later guide is announced.
    QCoro::Task<bool> wait;
    // The catalogue parse is waited for only when the channel is not known yet, and only for
    // guideWaitMs.
    if (!m3uChannel(channelId) && m_catalogueLoad.isRunning()) {
        wait = finishedWithin(m_catalogueLoad, guideWaitMs);
        co_await wait;
        if (!self) co_return Programs{};
    }
    const ChannelPtr channel = m3uChannel(channelId);
    // The guide is waited for only when none is loaded yet; a stored guide released early skips
    // the wait.
    if (channel && !m_guide && m_guideLoad.isRunning()) {
        wait = finishedWithin(m_guideLoad, guideWaitMs);
        co_await wait;
    }
    if (!self || !channel || !m_guide) co_return Programs{};
    const Programs out = m3uProgramsFrom(*m_guide, *channel, isOnlyReply, QDateTime::currentSecsSinceEpoch());
    // The catch-up probe is repeated here only to log why a channel's archive cannot be played; it
    // does not change the answer.
    if (const auto info = channel->m3u(); info && !info->catchupType.isEmpty()) {
        QString problem;
        if (!archiveUsable(*info, QDateTime::currentSecsSinceEpoch(), &problem))
            qCWarning(lcCatalogue).noquote() << "catch-up of a channel is not playable:" << problem;
    }
    co_return out;
}

ContentRepository::Programs ContentRepository::m3uProgramsFrom(const xmltv::GuideStore& store,
                                                               const ChannelModel& channel, bool isOnlyReply,
                                                               qint64 now, std::optional<qint64> from,
                                                               std::optional<qint64> to) {
    Programs out;
    // Always set, even when the channel is not found, because getGuide dereferences programs
    // without checking it.
    out.programs = QList<ProgramPtr>();
    const std::optional<M3uChannelInfo> info = channel.m3u();
    const auto found = info ? store.find(info->tvgId, info->tvgName, channel.title())
                            : store.find(QString(), QString(), channel.title());
    if (!found) return out;
    // Hours become seconds, rounded, e.g. 1.5 h gives 5400 s. The store is asked in guide time and
    // times are shifted back: with now=1000000, three catch-up days and shift 3600, the query is
    // 737200..1082800.
    const qint64 shift = info ? qint64(std::llround(info->shiftHours * 3600)) : 0;
    const int days = info ? std::max(info->catchupDays, 1) : 1;
    const qint64 first = from.value_or(now - qint64(days) * 86400);
    const qint64 last = to.value_or(now + 86400);
    const bool archive = info && archiveUsable(*info, now, nullptr);
    for (const xmltv::GuideStore::Programme& p : store.programmes(*found, first - shift, last - shift)) {
        auto program = std::make_shared<ProgramModel>();
        const qint64 start = p.start + shift;
        const qint64 stop = p.stop + shift;
        program->id = QString::number(store.indexOf(p));
        program->title = store.title(p);
        // An empty guide title is shown as "Unknown".
        if (program->title.isEmpty()) program->title = QStringLiteral("Unknown");
        program->description = store.description(p);
        program->start = QString::number(start);
        program->stop = QString::number(stop);
        program->plainText = true;
        program->hasArchive = archive && catchup::inArchive(*info, start, stop, now);
        // isOnlyReply filters only the list. The current programme is chosen from all programmes,
        // with strict bounds, so one ending exactly at now is not current; the first match is
        // kept.
        if (!isOnlyReply || program->hasArchive) out.programs->append(program);
        if (!out.currentProgram && start < now && now < stop) out.currentProgram = program;
    }
    return out;
}

QCoro::Task<QHash<QString, QList<ProgramPtr>>> ContentRepository::getGuide(QList<ChannelPtr> channels,
                                                                           qint64 from, qint64 to) {
    QHash<QString, QList<ProgramPtr>> out;
    QPointer<ContentRepository> self(this);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QCoro::Task<bool> wait;
    // M3U sources answer every channel from the one store with the given window. Panel sources ask
    // per channel and keep programmes that overlap from..to, e.g. with from=100 and to=200, 50–100
    // is dropped and 150–250 is kept.
    if (m_source.isM3u()) {
        if (!m_guide && m_guideLoad.isRunning()) {
            wait = finishedWithin(m_guideLoad, guideWaitMs);
            co_await wait;
        }
        if (!self || !m_guide) co_return out;
        for (const ChannelPtr& c : channels)
            if (c) out.insert(c->id(), *m3uProgramsFrom(*m_guide, *c, false, now, from, to).programs);
        co_return out;
    }
    // A panel answers per channel; a few at a time keeps the panel and the loop responsive.
    constexpr qsizetype kAtOnce = 8;
    std::vector<QCoro::Task<Programs>> batch;
    Programs answer;
    for (qsizetype at = 0; at < channels.size(); at += kAtOnce) {
        batch.clear();
        const qsizetype end = std::min(channels.size(), at + kAtOnce);
        // QCoro tasks start when created, so the batch's requests run together and are then
        // awaited in order.
        for (qsizetype i = at; i < end; ++i) batch.push_back(panelPrograms(channels[i]->id(), false));
        for (qsizetype i = at; i < end; ++i) {
            answer = co_await batch[size_t(i - at)];
            // If the repository is gone, the channels answered so far are returned.
            if (!self) co_return out;
            QList<ProgramPtr> list;
            // A failed channel answer leaves programs unset, and that channel gets an empty list.
            for (const ProgramPtr& p : answer.programs.value_or(QList<ProgramPtr>())) {
                const qint64 start = p->start.toLongLong();
                const qint64 stop = p->stop.toLongLong();
                if (stop > from && start < to) list.append(p);
            }
            out.insert(channels[i]->id(), list);
        }
    }
    co_return out;
}

}  // namespace orvane
