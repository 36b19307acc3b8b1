#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace orvane::store {

// An append-only key-value log with an in-memory index. Reads come from memory; writes update
// memory at once and reach the disk in call order through a writer thread, so callers never wait
// on the disk. A value of more than a page is kept in memory only until it is on disk; the index
// then holds where its frame is, and a read takes it from the file again (checksum checked).
// An exclusive lock file keeps a second process out while the store is open.
class LogStore {
public:
    struct OpenResult {
        std::unique_ptr<LogStore> store;
        QString error;
    };
    struct Stats {
        qint64 live = 0;
        qint64 dead = 0;
        qint64 bytes = 0;
        quint64 syncs = 0;  // fdatasync calls of the writer so far
    };

    static constexpr const char* kLogExtension = ".olog";

    static OpenResult open(const QString& directory, const QString& name);
    ~LogStore();
    LogStore(const LogStore&) = delete;
    LogStore& operator=(const LogStore&) = delete;

    QString name() const { return m_name; }
    QString logPath() const { return m_logPath; }

    std::optional<QString> get(const QString& key) const;
    // The value as UTF-8, decoded without caching: meant for worker threads reading large values.
    std::optional<QByteArray> getUtf8(const QString& key) const;
    bool contains(const QString& key) const;
    // Every live key in on-disk form, with its text value (nothing for values in another layout).
    QList<QPair<QByteArray, std::optional<QString>>> entries() const;
    qsizetype size() const;

    // False when the key cannot be stored (over 255 UTF-8 bytes) or the store is closed.
    bool put(const QString& key, const QString& value);
    bool putAll(const QList<QPair<QString, QString>>& values);
    // A value given as valid UTF-8: kept and written as it is, never widened to UTF-16.
    bool putUtf8(const QString& key, const QByteArray& utf8);
    bool remove(const QString& key);
    void clear();

    // Waits until everything requested so far is on disk (or failed). False when a write failed
    // since the previous flush; lastError() tells why.
    bool flush();
    QString lastError() const;
    Stats stats();
    void close();
    bool isOpen() const { return m_open; }

    // Called on the writer thread when a write or compaction fails.
    void setErrorHandler(std::function<void(const QString&)> handler);

    // Values (frames) longer than this live on disk only, once written.
    static constexpr qint64 kLargeValue = 4096;

private:
    struct LogFile;
    struct Location {
        qint64 offset = 0;
        qint64 length = 0;
    };
    struct MemEntry {
        QByteArray raw;  // value bytes as on disk (inside the open mapping), until decoded
        QString text;
        bool decoded = false;
        bool plain = false;  // raw holds the bare UTF-8 of a putUtf8
        quint64 gen = 0;
        // A large value on disk: the file that holds it (kept open while any entry needs it, so
        // a compaction never pulls it away from a reader) and where its frame is.
        std::shared_ptr<const LogFile> file;
        Location frame;
        // Set at open for a large frame whose checksum is still unchecked: the value it replaced,
        // served instead when the frame turns out torn or damaged (checked in turn, the same way).
        std::shared_ptr<const MemEntry> earlier;
    };
    struct JobItem {
        QByteArray keyField;
        std::optional<QString> value;  // nothing and no utf8: deletion
        std::optional<QByteArray> utf8;
        std::optional<MemEntry> previous;
        bool deletion() const { return !value && !utf8; }
    };
    struct Job {
        enum class Kind { Write, Clear, Stop } kind = Kind::Write;
        quint64 gen = 0;
        std::vector<JobItem> items;
    };

    LogStore() = default;
    QString openFiles(const QString& directory, const QString& name);
    void startWriter();
    void enqueue(Job job);
    void writerLoop();
    // Makes what the writer wrote durable; false (and an error reported) when the disk refused.
    bool syncWrites();
    void runWrite(Job& job);
    void runClear();
    bool compact();
    void reportError(const QString& message);
    std::optional<QString> decodedValue(const QByteArray& keyField) const;
    // The UTF-8 of a large value's frame, read from its file, with spare room past the end;
    // nothing when it cannot be read or fails its checksum.
    std::optional<QByteArray> readFromDisk(const QByteArray& keyField, const MemEntry& entry,
                                           qsizetype spare) const;
    // readFromDisk, falling back to the earlier values of an unchecked frame; the index then
    // keeps the value served, so a damaged frame is reported once.
    std::optional<QByteArray> readLarge(const QByteArray& keyField, const MemEntry& entry,
                                        qsizetype spare) const;

    QString m_name;
    QString m_logPath;
    QString m_compactPath;
    QString m_lockPath;
    int m_fd = -1;  // m_file's descriptor, for the writer
    std::shared_ptr<const LogFile> m_file;
    int m_lockFd = -1;
    bool m_open = false;

    // Memory index: shared by the caller and the writer thread (which may roll back a failed write).
    mutable std::mutex m_memMutex;
    mutable QHash<QByteArray, MemEntry> m_mem;
    // Which call removed a key, so a failed deletion can be undone unless a later call touched it.
    QHash<QByteArray, quint64> m_removedGen;
    quint64 m_gen = 0;

    // Disk state: owned by the writer thread once it runs.
    QHash<QByteArray, Location> m_disk;
    // Keys whose live frame is large and unchecked since open: their earlier frames, newest first,
    // for a compaction that finds the live one damaged.
    QHash<QByteArray, std::vector<Location>> m_unchecked;
    qint64 m_dead = 0;
    qint64 m_pos = 0;

    // Mapping of the log as it was at open; entries not yet read point into it.
    void* m_map = nullptr;
    size_t m_mapSize = 0;
    static constexpr qsizetype kScratchLimit = qsizetype(256) << 20;
    std::unique_ptr<char[]> m_scratch;
    qsizetype m_scratchSize = 0;

    std::thread m_writer;
    mutable std::mutex m_queueMutex;
    std::condition_variable m_queueCv;
    std::condition_variable m_doneCv;
    std::deque<Job> m_queue;
    quint64 m_enqueued = 0;
    quint64 m_completed = 0;  // jobs done and synced: what flush() waits for
    bool m_unsynced = false;  // writer only: bytes written since the last sync
    quint64 m_syncs = 0;      // writer only
    bool m_failedSinceFlush = false;
    QString m_lastError;
    std::function<void(const QString&)> m_errorHandler;
};

}  // namespace orvane::store
