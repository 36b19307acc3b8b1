/*
 * Builds playback addresses and reads or writes player settings for the two source kinds:
 * Xtream-style panels, whose addresses are made from host, credentials and stream id, and M3U
 * playlists, whose channels carry their own addresses and catch-up rules. Programme playback goes
 * through programAddress, which for M3U tries the archive address from the catch-up module and
 * falls back to the live address. Settings are strings in the core data of the StorageRepository
 * service, and each getter falls back to a default when the service is missing or the value does
 * not parse. The rest covers volume and seek steps, building the track list for the audio and
 * subtitle dialogs, and the seek-bar theme.
 */
#include "PlayerRepository.h"

#include "CatchupAddress.h"

#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/config/AppConfig.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/LogCategories.h"

#include <QDateTime>
#include <QLocale>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

QString coreValue(const QString& key) {
    auto storage = service<StorageRepository>();
    // With no storage service the value is empty, so every getter below falls back to its default.
    return storage ? storage->getCoreData(key) : QString();
}

std::optional<qint64> wholeSeconds(const QString& text) {
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return v;
}

// A panel account may hold any character ("#", "/", "&", "%", spaces, letters outside ASCII); each
// credential goes into an address fully percent-encoded, so it stays one path segment or one
// query value.
QString encodedCredential(const QString& credential) {
    // toPercentEncoding leaves only letters, digits and "-._~" unencoded, so '/' and '?' cannot
    // split the path.
    return QString::fromLatin1(QUrl::toPercentEncoding(credential));
}

}  // namespace

QString PlayerRepository::getPlayUrl(const ActiveSource& source, const QString& kind, const QString& streamId,
                                     const QString& extension) {
    // Live streams are always requested as "ts", whatever extension the channel lists. The stream
    // id is inserted without encoding.
    const QString ext = kind == QLatin1String("live") ? QStringLiteral("ts") : extension;
    return source.host + QLatin1Char('/') + kind + QLatin1Char('/') + encodedCredential(source.username) +
           QLatin1Char('/') + encodedCredential(source.password) + QLatin1Char('/') + streamId +
           QLatin1Char('.') + ext;
}

std::optional<QString> PlayerRepository::getProgramPlayUrl(const ActiveSource& source,
                                                           const QString& channelId,
                                                           const ProgramModel& program) {
    const auto start = wholeSeconds(program.start);
    const auto stop = wholeSeconds(program.stop);
    if (!start || !stop) return std::nullopt;
    const qint64 offset = source.timeOffset;
    // The panel's time offset is subtracted first, and the result is written in this machine's
    // local time.
    const QString startText = QDateTime::fromSecsSinceEpoch(*start - offset)
                                  .toLocalTime()
                                  .toString(QStringLiteral("yyyy-MM-dd:HH-mm"));
    // Whole minutes, truncated. Example: a 5400-second programme asks for 90, and 5459 seconds
    // also gives 90.
    const qint64 minutes = (*stop - *start) / 60;
    return source.host + QStringLiteral("/streaming/timeshift.php?username=") +
           encodedCredential(source.username) + QStringLiteral("&password=") +
           encodedCredential(source.password) + QStringLiteral("&stream=") + channelId +
           QStringLiteral("&start=") + startText + QStringLiteral("&duration=") + QString::number(minutes);
}

bool PlayerRepository::isStreamAddress(const QString& url, const QStringList& engineProtocols) {
    const QUrl u(url.trimmed());
    const QString scheme = u.scheme().toLower();
    if (!u.isValid()) return false;
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) return !u.host().isEmpty();
    // Network streams the engine's build plays; its own and local sources never get through.
    static const QStringList kStreaming{QStringLiteral("udp"), QStringLiteral("rtp"), QStringLiteral("rtsp"),
                                        QStringLiteral("rtmp")};
    // A scheme must be both on this fixed list and among the protocols the engine reports; either
    // list alone is not enough.
    if (!kStreaming.contains(scheme) || !engineProtocols.contains(scheme)) return false;
    // "udp://@:1234" listens on every address of this machine.
    const bool listens = (scheme == QLatin1String("udp") || scheme == QLatin1String("rtp")) && u.port() > 0;
    return !u.host().isEmpty() || listens;
}

QString PlayerRepository::liveAddress(const ActiveSource& source, const ChannelModel& channel) {
    // Panel channels get a constructed address; M3U channels use their stored one.
    if (!source.isM3u()) return getPlayUrl(source, QStringLiteral("live"), channel.id(), channel.extension());
    // The address as listed may end in "|User-Agent=…" options, which are not part of it.
    return channel.hasM3u() ? channel.text(ChannelModel::StreamUrl) : channel.m3uUrl();
}

std::optional<QString> PlayerRepository::m3uProgramAddress(const ChannelModel& channel,
                                                           const ProgramModel& program, qint64 now) {
    const std::optional<M3uChannelInfo> info = channel.m3u();
    // Only M3U channels with a catch-up type can have an archive address.
    if (!info || info->catchupType.isEmpty()) return std::nullopt;
    const auto start = wholeSeconds(program.start);
    const auto stop = wholeSeconds(program.stop);
    // Start and stop must be whole Unix seconds in text form, and the programme must lie inside
    // the archive window.
    if (!start || !stop || !catchup::inArchive(*info, *start, *stop, now)) return std::nullopt;
    const catchup::Address a = catchup::address(*info, *start, *stop, now);
    // The reason is logged here; the caller only sees an empty result.
    if (!a.url) qCWarning(lcPlayer).noquote() << "no archive address for a programme:" << a.problem;
    return a.url;
}

std::optional<QString> PlayerRepository::programAddress(const ActiveSource& source,
                                                        const ChannelModel& channel,
                                                        const ProgramModel* program, qint64 now) {
    if (source.isM3u()) {
        // A programme from the archive when the channel has one; otherwise the channel plays live.
        if (program && program->hasArchive)
            if (auto url = m3uProgramAddress(channel, *program, now)) return url;
        return liveAddress(source, channel);
    }
    // Panel sources have no live fallback in this path, so a missing programme gives nothing.
    if (!program) return std::nullopt;
    return getProgramPlayUrl(source, channel.id(), *program);
}

StreamOptions PlayerRepository::streamOptions(const ActiveSource& source, const ChannelModel& channel) {
    if (!source.isM3u() || !channel.hasM3u()) return {};
    // Copied from the channel so the three fields can be moved into the result. Sources other than
    // M3U, and channels without M3U data, get default options.
    M3uChannelInfo info = *channel.m3u();
    return {std::move(info.userAgent), std::move(info.referrer), std::move(info.headers)};
}

QString PlayerRepository::movieAddress(const ActiveSource& source, const ContentModel& movie) {
    return source.isM3u() ? movie.m3uUrl()
                          : getPlayUrl(source, QStringLiteral("movie"), movie.id(), movie.extension());
}

QString PlayerRepository::episodeAddress(const ActiveSource& source, const EpisodModel& episode) {
    return source.isM3u() ? episode.m3uUrl()
                          : getPlayUrl(source, QStringLiteral("series"), episode.id(), episode.extension());
}

QMap<QString, QString> PlayerRepository::streamHeaders() {
    // The user agent goes to the engine as its own option (the real User-Agent header), never as
    // an extra header line.
    return {};
}

bool PlayerRepository::getSubtitleEnabled() {
    const QString v = coreValue(StorageKeys::subtitleEnabled);
    // An unset value means on; any stored value other than "1" means off.
    return v.isEmpty() || v == QLatin1String("1");
}

bool PlayerRepository::getHardwareDecoding() {
    const QString v = coreValue(StorageKeys::hardwareDecoding);
    if (v == QLatin1String("1")) return true;
    if (v == QLatin1String("0")) return false;
    // Only an explicit "1" or "0" overrides the configured default.
    return AppConfig::get().HARDWARE_DECODING;
}

double PlayerRepository::getSubtitleSize() {
    bool ok = false;
    const double v = coreValue(StorageKeys::subtitleSize).toDouble(&ok);
    // A value that is not a usable size falls back to the default.
    return ok && std::isfinite(v) && v > 0 ? v : 40.0;
}

QColor PlayerRepository::getSubtitleColor(bool background) {
    bool ok = false;
    // Colours are stored as decimal ARGB integers. Anything that does not parse or falls outside
    // 32 bits gives the default colour.
    const qint64 v = coreValue(background ? StorageKeys::subtitleBackgroundColor : StorageKeys::subtitleColor)
                         .toLongLong(&ok);
    if (!ok || v < 0 || v > 0xFFFFFFFFLL)
        return background ? QColor::fromRgba(0xDD000000) : QColor::fromRgba(0xFFFFFFFF);
    return QColor::fromRgba(QRgb(quint32(v)));
}

int PlayerRepository::getPicturePostion() {
    bool ok = false;
    const int v = coreValue(StorageKeys::pipPosition).toInt(&ok);
    // A missing or unparseable corner is 0.
    return ok ? v : 0;
}

SubtitleStyle PlayerRepository::subtitleStyle(int marginX, int marginBottom) {
    SubtitleStyle style;
    // Every call reads each setting fresh from storage, so saved changes apply on the next call.
    style.visible = getSubtitleEnabled();
    style.size = getSubtitleSize();
    style.color = getSubtitleColor(false);
    style.background = getSubtitleColor(true);
    style.marginX = marginX;
    style.marginBottom = marginBottom;
    return style;
}

void PlayerRepository::savePicturePosition(int corner) {
    if (auto storage = service<StorageRepository>())
        storage->saveCoreData(StorageKeys::pipPosition, QString::number(corner));
}

void PlayerRepository::saveSubtitleSize(double size) {
    QString text = QString::number(size, 'g', QLocale::FloatingPointShortest);
    // Whole numbers get ".0", so 40 is stored as "40.0". Values already in exponent form are left
    // alone, to avoid text such as "1e+20.0".
    if (std::floor(size) == size && !text.contains(QLatin1Char('e'))) text += QStringLiteral(".0");
    if (auto storage = service<StorageRepository>()) storage->saveCoreData(StorageKeys::subtitleSize, text);
}

void PlayerRepository::volumUp(MediaEngine& engine) {
    // The step is 10 units, and volume() + 10 is passed on without a limit here.
    engine.setVolume(engine.volume() + 10);
}
void PlayerRepository::volumDown(MediaEngine& engine) {
    engine.setVolume(engine.volume() - 10);
}

void PlayerRepository::seekForward(MediaEngine& engine) {
    const double pos = engine.position();
    const double dur = engine.duration();
    // Within 10 seconds of the end the seek goes to the end. Example: at 95 of 100 it seeks to
    // 100, and at 80 it seeks to 90.
    engine.seek(pos <= dur - 10 ? pos + 10 : dur);
}

void PlayerRepository::seekPreview(MediaEngine& engine) {
    const double pos = engine.position();
    // Steps back 10 seconds, but never before 0.
    engine.seek(pos >= 10 ? pos - 10 : 0);
}

std::optional<PlayerRepository::TrackChoice> PlayerRepository::trackChoices(const QList<MediaTrack>& tracks,
                                                                            const QString& current) {
    // The engine always offers "auto" and "no" first; the real tracks follow.
    QList<MediaTrack> all{{MediaEngine::kAutoTrack, {}, {}, {}}, {MediaEngine::kNoTrack, {}, {}, {}}};
    bool anyReal = false;
    for (const MediaTrack& t : tracks) {
        // The engine's own auto and no entries are skipped so they are not listed twice.
        if (t.id == MediaEngine::kAutoTrack || t.id == MediaEngine::kNoTrack) continue;
        anyReal = true;
        all.append(t);
    }
    // With only the auto and off entries there is nothing to choose, so no dialog is offered.
    if (!anyReal) return std::nullopt;
    TrackChoice choice;
    for (const MediaTrack& t : all) {
        const bool pseudo = t.id == MediaEngine::kAutoTrack || t.id == MediaEngine::kNoTrack;
        // Real tracks with neither a title nor a language are left out of the rows, but they still
        // counted toward anyReal above.
        if (pseudo || !t.title.isEmpty() || !t.lang.isEmpty()) choice.rows.append(t);
    }
    // selected is the row whose id equals current. If none matches, it keeps the TrackChoice
    // default.
    for (int i = 0; i < choice.rows.size(); ++i)
        if (choice.rows[i].id == current) {
            choice.selected = i;
            break;
        }
    // 50 per row over a base of 250, capped at 600. Example: 4 rows give 450, and 7 or more give
    // 600.
    choice.dialogHeight = std::min(600.0, 250.0 + 50.0 * double(choice.rows.size()));
    return choice;
}

QString PlayerRepository::trackLabel(const MediaTrack& track) {
    if (track.id == MediaEngine::kNoTrack) return qtTrId("off");
    if (track.id == MediaEngine::kAutoTrack) return qtTrId("auto");
    if (!track.title.isEmpty()) return track.title;
    if (!track.lang.isEmpty()) return track.lang;
    return qtTrId("unknown");
}

std::optional<PlayerRepository::TrackChoice> PlayerRepository::trackChoices(const MediaEngine& engine,
                                                                            bool subtitles) {
    return trackChoices(subtitles ? engine.subtitleTracks() : engine.audioTracks(),
                        subtitles ? engine.subtitleId() : engine.audioId());
}

QVariantMap PlayerRepository::setPlayerTheme() {
    // Fixed sizes and colours for the player's seek bar and buttons; no stored setting changes
    // them.
    return {
        {QStringLiteral("seekBarHeight"), 3.2},
        {QStringLiteral("seekBarHoverHeight"), 5.6},
        {QStringLiteral("seekStripHeight"), 36},
        {QStringLiteral("seekSideMargin"), 16},
        {QStringLiteral("playedColor"), QColor(Qt::white)},
        {QStringLiteral("restColor"), QColor::fromRgbF(1, 1, 1, 0.24f)},
        {QStringLiteral("thumbSize"), 12},
        {QStringLiteral("thumbColor"), QColor(Qt::white)},
        {QStringLiteral("buttonColor"), QColor(Qt::white)},
    };
}

}  // namespace orvane
