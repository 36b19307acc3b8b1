/*
 * Builds the demo's video files with ffmpeg and then loads them into memory. prepare creates the
 * cache directory and takes a lock file on it. It then checks that the version stamp equals
 * kVersion and that every name in kFiles exists, and calls make only when something is missing.
 * make writes three subtitle files into a temporary directory inside the cache and runs the four
 * ffmpeg recipes there in a fixed order, since the MP4 movie is remuxed from the Matroska one. It
 * then moves the results into the cache and writes the stamp last. load reads each finished file
 * into one shared string.
 */
#include "DemoMedia.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace orvane::panel {

namespace {

// Bump when the recipes change, so caches made by older builds are remade.
constexpr const char* kVersion = "orvane-panel media 2";
// The four outputs that make moves into the cache and prepare checks for; a name added here also
// needs a recipe in make and a load in prepare.
const char* const kFiles[] = {"live.ts", "movie.mkv", "movie.mp4", "episode.mp4"};

// 9.6 s holds whole 25 fps frames and whole 1024-sample AAC frames at 48 kHz, so the looped
// clip has neither a gap nor an overlap where it restarts.
constexpr const char* kLiveSeconds = "9.6";

// Writes `cues` SubRip cues, one every `every` seconds: cue i (from 0) runs from i*every s to
// (i+1)*every-1 s plus 500 ms. With every=3 that gives 00:00:00,000 --> 00:00:02,500, then
// 00:00:03,000 --> 00:00:05,500. Only the seconds field is filled, so the last `to` must stay
// below 60; 10 cues of 3 s end at 29,500.
QByteArray srt(const char* text, int cues, int every) {
    QByteArray out;
    for (int i = 0; i < cues; ++i) {
        const int from = i * every;
        const int to = from + every - 1;
        out += QByteArray::number(i + 1) + '\n';
        out += QStringLiteral("00:00:%1,000 --> 00:00:%2,500\n")
                   .arg(from, 2, 10, QLatin1Char('0'))
                   .arg(to, 2, 10, QLatin1Char('0'))
                   .toUtf8();
        out += QByteArray(text) + ' ' + QByteArray::number(i + 1) + "\n\n";
    }
    return out;
}

// True only if the file opened (created or emptied), every byte was written and the flush
// succeeded.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
}

// Runs ffmpeg without a shell; its messages go to `logPath`.
bool ffmpeg(const QStringList& arguments, const QString& workDir, const QString& logPath, QString* error) {
    // execvp needs char pointers into buffers that stay alive until exec; storage owns the UTF-8
    // bytes and is filled completely before argv takes pointers into it.
    std::vector<QByteArray> storage;
    storage.push_back("ffmpeg");
    for (const QString& a : QStringList{"-nostdin", "-hide_banner", "-loglevel", "error", "-y"} + arguments)
        storage.push_back(a.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& a : storage) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Converted before fork, so the child needs no Qt calls between fork and exec.
    const QByteArray dir = QFile::encodeName(workDir);
    const QByteArray log = QFile::encodeName(logPath);

    const pid_t child = fork();
    if (child < 0) {
        *error = QStringLiteral("cannot start ffmpeg");
        return false;
    }
    if (child == 0) {
        // If the log cannot be opened, ffmpeg keeps writing to the panel's own stdout and stderr.
        const int fd = ::open(log.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd >= 0) {
            dup2(fd, STDOUT_FILENO);
            dup2(fd, STDERR_FILENO);
        }
        // The panel blocks its stop signals for its waiter thread; ffmpeg must still get them.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        // Exit codes 126 and 127 set the failed chdir and the failed exec apart; only 127 is
        // reported as ffmpeg missing, and 126 gets the general failure message.
        if (chdir(dir.constData()) != 0) _exit(126);
        execvp("ffmpeg", argv.data());
        _exit(127);
    }
    int status = 0;
    // Waits again whenever a signal interrupts the wait.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    // Every recipe appends to the same log, so on failure its last 600 characters carry ffmpeg's
    // latest messages.
    QFile f(logPath);
    const QString messages =
        f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
    *error = WIFEXITED(status) && WEXITSTATUS(status) == 127
                 ? QStringLiteral("ffmpeg is not installed")
                 : QStringLiteral("ffmpeg failed: %1").arg(messages.right(600));
    return false;
}

bool make(const QString& directory, QString* error) {
    // Everything is built inside a fresh .make-XXXXXX directory under the cache; QTemporaryDir
    // removes it and anything left in it when make returns, so a failed build leaves nothing
    // beside the cached files.
    QTemporaryDir work(directory + QStringLiteral("/.make-XXXXXX"));
    if (!work.isValid()) {
        *error = QStringLiteral("cannot write to %1").arg(directory);
        return false;
    }
    const QString w = work.path();
    const QString log = work.filePath(QStringLiteral("ffmpeg.log"));
    // The movie gets two 30 s subtitle tracks (10 cues every 3 s), and the 10 s episode gets one
    // of 5 cues every 2 s.
    if (!writeFile(work.filePath("eng.srt"), srt("English subtitle, line", 10, 3)) ||
        !writeFile(work.filePath("fra.srt"), srt("Sous-titre français, ligne", 10, 3)) ||
        !writeFile(work.filePath("episode.srt"), srt("Episode subtitle, line", 5, 2))) {
        *error = QStringLiteral("cannot write to %1").arg(w);
        return false;
    }
    // A keyframe every 25 frames, one per second at 25 fps; -sc_threshold 0 turns off extra
    // keyframes at scene cuts, so the spacing stays fixed.
    const QStringList video = {"-c:v", "libx264", "-preset",     "ultrafast", "-pix_fmt",      "yuv420p",
                               "-g",   "25",      "-keyint_min", "25",        "-sc_threshold", "0"};
    const QStringList audio = {"-c:a", "aac", "-b:a", "64k", "-ac", "2"};

    // Small bitrate and a keyframe every second: quick to join, cheap to send to many viewers.
    QStringList live = {"-f",   "lavfi",      "-i",   "testsrc2=size=640x360:rate=25",
                        "-f",   "lavfi",      "-i",   "sine=frequency=440:sample_rate=48000:beep_factor=4",
                        "-t",   kLiveSeconds, "-map", "0:v",
                        "-map", "1:a"};
    // 9.6 s of test pattern with a beeping 440 Hz tone, capped at 500 kbit/s and written as
    // MPEG-TS, the packet format LiveLoop repeats.
    live << video << "-b:v"
         << "500k"
         << "-maxrate"
         << "500k"
         << "-bufsize"
         << "1000k" << audio << "-metadata:s:a:0"
         << "language=eng"
         // One audio frame per PES packet, so the loop can cut the audio at a frame boundary.
         << "-pes_payload_size"
         << "0"
         << "-metadata"
         << "service_name=Orvane Demo"
         << "-f"
         << "mpegts"
         << "live.ts";

    // 90 s with two tones as two audio tracks (tagged English and Spanish) and the two SRT files
    // as Matroska text subtitles (tagged English and French); input indexes 0 to 4 are the ones
    // the -map options name.
    QStringList movie = {"-f",   "lavfi",   "-i",   "testsrc2=size=640x360:rate=25",
                         "-f",   "lavfi",   "-i",   "sine=frequency=440:sample_rate=48000",
                         "-f",   "lavfi",   "-i",   "sine=frequency=660:sample_rate=48000",
                         "-i",   "eng.srt", "-i",   "fra.srt",
                         "-t",   "90",      "-map", "0:v",
                         "-map", "1:a",     "-map", "2:a",
                         "-map", "3:s",     "-map", "4:s"};
    movie << video << "-b:v"
          << "600k" << audio << "-c:s"
          << "srt"
          << "-metadata:s:a:0"
          << "language=eng"
          << "-metadata:s:a:0"
          << "title=English"
          << "-metadata:s:a:1"
          << "language=spa"
          << "-metadata:s:a:1"
          << "title=Español"
          << "-metadata:s:s:0"
          << "language=eng"
          << "-metadata:s:s:0"
          << "title=English"
          << "-metadata:s:s:1"
          << "language=fra"
          << "-metadata:s:s:1"
          << "title=Français"
          << "-metadata"
          << "title=Orvane demo movie"
          << "movie.mkv";

    // The same streams in MP4; moov first so a player can start before the end has arrived.
    const QStringList movieMp4 = {"-i",   "movie.mkv", "-map",      "0",          "-c",       "copy",
                                  "-c:s", "mov_text",  "-movflags", "+faststart", "movie.mp4"};

    // 10 s of the testsrc pattern with one 550 Hz tone and the episode subtitles converted to MP4
    // text.
    QStringList episode = {"-f",   "lavfi",       "-i",   "testsrc=size=640x360:rate=25",
                           "-f",   "lavfi",       "-i",   "sine=frequency=550:sample_rate=48000",
                           "-i",   "episode.srt", "-t",   "10",
                           "-map", "0:v",         "-map", "1:a",
                           "-map", "2:s"};
    episode << video << "-b:v"
            << "500k" << audio << "-c:s"
            << "mov_text"
            << "-metadata:s:a:0"
            << "language=eng"
            << "-metadata:s:s:0"
            << "language=eng"
            << "-movflags"
            << "+faststart"
            << "episode.mp4";

    // Order matters: movieMp4 reads movie.mkv, which the step before it makes. The first failing
    // recipe stops the build with ffmpeg's reason in error.
    for (const QStringList* recipe :
         std::initializer_list<const QStringList*>{&live, &movie, &movieMp4, &episode})
        if (!ffmpeg(*recipe, w, log, error)) return false;
    for (const char* name : kFiles) {
        // An old copy is removed first because QFile::rename does not overwrite; the work
        // directory lies inside the cache, so each move stays within one directory tree.
        QFile::remove(directory + u'/' + QLatin1String(name));
        if (!QFile::rename(work.filePath(QLatin1String(name)), directory + u'/' + QLatin1String(name))) {
            *error = QStringLiteral("cannot move %1 into %2").arg(QLatin1String(name), directory);
            return false;
        }
    }
    // The stamp is written after all four files are in place, so prepare sees a complete cache
    // only once every file has moved in.
    return writeFile(directory + QStringLiteral("/media.version"), kVersion);
}

// Reads the whole file into one immutable shared string; returns nullptr when it cannot be opened,
// which prepare reports as a failure.
DemoMedia::Blob load(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return nullptr;
    return std::make_shared<const std::string>(f.readAll().toStdString());
}

}  // namespace

QString DemoMedia::defaultDirectory() {
    // $XDG_CACHE_HOME if set, else $HOME/.cache, else the system temp directory, with orvane-panel
    // appended.
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    if (base.isEmpty() && !qEnvironmentVariable("HOME").isEmpty())
        base = qEnvironmentVariable("HOME") + QStringLiteral("/.cache");
    if (base.isEmpty()) base = QDir::tempPath();
    return base + QStringLiteral("/orvane-panel");
}

bool DemoMedia::prepare(const QString& directory, QString* error) {
    if (!QDir().mkpath(directory)) {
        *error = QStringLiteral("cannot create %1").arg(directory);
        return false;
    }
    // Two panels started together on one cache make the files once.
    QLockFile lock(directory + QStringLiteral("/.lock"));
    // A lock file older than 180000 ms (3 minutes) may be treated as stale and taken over.
    lock.setStaleLockTime(180000);
    // lock() waits while another panel holds the lock, so a second panel finds the stamp and files
    // already in place and skips make.
    if (!lock.lock()) {
        *error = QStringLiteral("cannot lock %1").arg(directory);
        return false;
    }
    QFile stamp(directory + QStringLiteral("/media.version"));
    // Complete only when the stamp holds exactly kVersion and all four files exist; a missing
    // stamp, an older version or any missing file rebuilds all of them.
    bool complete = stamp.open(QIODevice::ReadOnly) && stamp.readAll() == kVersion;
    for (const char* name : kFiles)
        complete = complete && QFile::exists(directory + u'/' + QLatin1String(name));
    if (!complete && !make(directory, error)) return false;

    // Loaded while the lock is still held, so another panel cannot be replacing these files during
    // the reads.
    m_live = load(directory + QStringLiteral("/live.ts"));
    m_movieMkv = load(directory + QStringLiteral("/movie.mkv"));
    m_movieMp4 = load(directory + QStringLiteral("/movie.mp4"));
    m_episode = load(directory + QStringLiteral("/episode.mp4"));
    if (!m_live || !m_movieMkv || !m_movieMp4 || !m_episode) {
        *error = QStringLiteral("cannot read the media in %1").arg(directory);
        return false;
    }
    return true;
}

}  // namespace orvane::panel
