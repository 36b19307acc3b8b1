#pragma once

#include "models/ActiveSource.h"
#include "models/ChannelModel.h"
#include "models/ContentModel.h"
#include "models/EpisodModel.h"
#include "models/ProgramModel.h"
#include "player/MediaEngine.h"
#include "shared/utils/ContentsType.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace orvane {

// The viewing history of the selected playlist (favourites, watched marks, resume points), and
// what playback needs: stream addresses, the stored player settings, the seek and volume steps and
// the track choices. History changes read the stored text, change it and write it back without
// yielding.
class PlayerRepository : public QObject {
    Q_OBJECT
public:
    explicit PlayerRepository(QObject* parent = nullptr);

    QCoro::Task<bool> liked(ContentsType kind, QString id);
    QCoro::Task<bool> watched(ContentsType kind, QString id);
    QCoro::Task<bool> saveToContinueWatching(ContentsType kind, QString id, double progress);
    QCoro::Task<bool> removeFromContinueWatching(QString id);

    // The synchronous steps (the tasks above wrap them).
    static bool toggleFavorite(ContentsType kind, const QString& id);
    static bool markWatched(ContentsType kind, const QString& id);
    static bool saveProgress(ContentsType kind, const QString& id, double progress);
    static bool removeProgress(const QString& id);

    // Stream addresses: pure functions of the source and the record (and the time). A panel
    // account goes in percent-encoded, each credential one path segment (one query value in the
    // catch-up address), so any character is safe.
    static QString getPlayUrl(const ActiveSource& source, const QString& kind, const QString& streamId,
                              const QString& extension);
    // Nothing when the programme's times are not whole seconds.
    static std::optional<QString> getProgramPlayUrl(const ActiveSource& source, const QString& channelId,
                                                    const ProgramModel& program);
    // What a record plays: its own address for M3U playlists, the panel's otherwise.
    // Only http and https addresses with a host go to the engine: a playlist line such as
    // "edl://..." or "av://lavfi:..." would otherwise open local files or the engine's own sources.
    static bool isStreamAddress(const QString& url, const QStringList& engineProtocols);
    static QString liveAddress(const ActiveSource& source, const ChannelModel& channel);
    static std::optional<QString> programAddress(const ActiveSource& source, const ChannelModel& channel,
                                                 const ProgramModel* program, qint64 now);
    static QString movieAddress(const ActiveSource& source, const ContentModel& movie);
    static QString episodeAddress(const ActiveSource& source, const EpisodModel& episode);
    // The header map every open passes.
    static QMap<QString, QString> streamHeaders();
    // A channel's own stream options (M3U option lines and address suffixes); empty otherwise.
    static StreamOptions streamOptions(const ActiveSource& source, const ChannelModel& channel);
    // The archive address of a programme of an M3U channel with catch-up; nothing, with a log
    // line, when the programme is outside the archive or its address cannot be built.
    static std::optional<QString> m3uProgramAddress(const ChannelModel& channel, const ProgramModel& program,
                                                    qint64 now);

    // Stored player settings, with their defaults.
    static bool getSubtitleEnabled();
    static double getSubtitleSize();
    static QColor getSubtitleColor(bool background);
    static int getPicturePostion();
    // Hardware video decoding: the stored "1" or "0", else the build's default. Each new engine
    // asks, so a change reaches the next player opened.
    static bool getHardwareDecoding();
    // The stored subtitle look with the view's margins.
    static SubtitleStyle subtitleStyle(int marginX, int marginBottom);
    static void savePicturePosition(int corner);
    static void saveSubtitleSize(double size);

    static void volumUp(MediaEngine& engine);
    static void volumDown(MediaEngine& engine);
    static void seekForward(MediaEngine& engine);
    static void seekPreview(MediaEngine& engine);

    // The rows a track chooser offers and the row selected at first; nothing when the engine has
    // no real track of that kind yet.
    struct TrackChoice {
        QList<MediaTrack> rows;
        int selected = -1;
        double dialogHeight = 0;
    };
    static std::optional<TrackChoice> trackChoices(const QList<MediaTrack>& tracks, const QString& current);
    // A row's label before upper-casing: Off, Auto, the title, the language, or Unknown.
    static QString trackLabel(const MediaTrack& track);
    // What the subtitle or audio chooser offers for the engine's current tracks; nothing when
    // there is nothing to choose (the caller says so).
    static std::optional<TrackChoice> trackChoices(const MediaEngine& engine, bool subtitles);

    // The look of the video view's seek bar and full-screen button.
    static QVariantMap setPlayerTheme();
};

}  // namespace orvane
