#include "LogStore.h"

#include "StoreFrame.h"

#include "shared/utils/HugePages.h"
#include "shared/utils/LogCategories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace orvane::store {

namespace {

// fsync of the folder holding path, so a rename in it survives a power cut.
bool syncFolderOf(const QString& path) {
    const int dir = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return false;
    const bool ok = ::fsync(dir) == 0;
    ::close(dir);
    return ok;
}

QString sysError(const QString& what, const QString& path) {
    return QStringLiteral("%1 %2: %3")
        .arg(what, QDir::toNativeSeparators(path), QString::fromLocal8Bit(strerror(errno)));
}

QByteArray nativePath(const QString& path) {
    return QFile::encodeName(path);
}

// Writes every part in order from offset; the parts are consumed on the way.
bool writeAllParts(int fd, std::vector<iovec>& parts, qint64 offset) {
    size_t i = 0;
    while (i < parts.size()) {
        const int count = int(std::min<size_t>(parts.size() - i, IOV_MAX));
        const ssize_t n = ::pwritev(fd, parts.data() + i, count, offset);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        offset += n;
        size_t left = size_t(n);
        while (left > 0 && i < parts.size()) {
            if (left >= parts[i].iov_len) {
                left -= parts[i].iov_len;
                ++i;
            } else {
                parts[i].iov_base = static_cast<char*>(parts[i].iov_base) + left;
                parts[i].iov_len -= left;
                left = 0;
            }
        }
    }
    return true;
}

bool writeAll(int fd, const char* data, qint64 size, qint64 offset) {
    std::vector<iovec> one{{const_cast<char*>(data), size_t(size)}};
    return size <= 0 || writeAllParts(fd, one, offset);
}

qint64 readFull(int fd, char* data, qint64 size, qint64 offset) {
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, data + done, size_t(size - done), offset + done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (n == 0) break;
        done += n;
    }
    return done;
}

// The length a frame that failed its checks claims, when that length fits what remains (so the
// next frame may start there); 0 when even the length is unreadable.
qint64 damagedFrameLength(const char* data, qint64 remaining) {
    if (remaining < 4) return 0;
    const quint32 length = qFromLittleEndian<quint32>(data);
    return length >= 8 && qint64(length) < remaining ? qint64(length) : 0;
}

}  // namespace

struct LogStore::LogFile {
    explicit LogFile(int descriptor) : fd(descriptor) {}
    ~LogFile() {
        if (fd >= 0) ::close(fd);
    }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    const int fd;
};

LogStore::OpenResult LogStore::open(const QString& directory, const QString& name) {
    OpenResult result;
    std::unique_ptr<LogStore> store(new LogStore());
    const QString error = store->openFiles(directory, name);
    if (!error.isEmpty()) {
        result.error = error;
        return result;
    }
    store->startWriter();
    result.store = std::move(store);
    return result;
}

QString LogStore::openFiles(const QString& directory, const QString& rawName) {
    m_name = rawName.toLower();
    QString dir = directory;
    while (dir.size() > 1 && (dir.endsWith(u'/') || dir.endsWith(QDir::separator()))) dir.chop(1);
    if (!QDir().mkpath(dir))
        return QStringLiteral("cannot create the store directory %1").arg(QDir::toNativeSeparators(dir));

    const QString base = dir + u'/' + m_name;
    m_logPath = base + QLatin1String(kLogExtension);
    m_compactPath = m_logPath + u'c';
    m_lockPath = base + QStringLiteral(".lock");

    // The lock comes first: nothing of the store's files may be touched while another process
    // holds it (it could be in the middle of a compaction).
    for (int attempt = 0; attempt < 5; ++attempt) {
        m_lockFd = ::open(nativePath(m_lockPath).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (m_lockFd < 0) return sysError(QStringLiteral("cannot open the lock file"), m_lockPath);
        if (::flock(m_lockFd, LOCK_EX | LOCK_NB) != 0) {
            const bool busy = errno == EWOULDBLOCK;
            QString err =
                busy ? QStringLiteral("store \"%1\" is already open in another process (lock held on %2)")
                           .arg(m_name, QDir::toNativeSeparators(m_lockPath))
                     : sysError(QStringLiteral("cannot lock"), m_lockPath);
            ::close(m_lockFd);
            m_lockFd = -1;
            return err;
        }
        // The holder may have deleted the file between our open and our lock; then lock anew.
        struct stat byFd {
        }, byPath{};
        if (::fstat(m_lockFd, &byFd) == 0 && ::stat(nativePath(m_lockPath).constData(), &byPath) == 0 &&
            byFd.st_ino == byPath.st_ino && byFd.st_dev == byPath.st_dev)
            break;
        ::close(m_lockFd);
        m_lockFd = -1;
    }
    if (m_lockFd < 0) return QStringLiteral("cannot lock %1").arg(QDir::toNativeSeparators(m_lockPath));

    auto fail = [this](const QString& message) {
        m_file.reset();
        m_fd = -1;
        ::unlink(nativePath(m_lockPath).constData());
        ::close(m_lockFd);
        m_lockFd = -1;
        return message;
    };

    if (QFileInfo::exists(m_logPath)) {
        if (QFileInfo::exists(m_compactPath)) ::unlink(nativePath(m_compactPath).constData());
    } else if (QFileInfo::exists(m_compactPath)) {
        std::fputs("Restoring compacted file.\n", stderr);
        if (::rename(nativePath(m_compactPath).constData(), nativePath(m_logPath).constData()) != 0)
            return fail(sysError(QStringLiteral("cannot restore"), m_compactPath));
        if (!syncFolderOf(m_logPath))
            return fail(sysError(QStringLiteral("cannot sync the folder of"), m_logPath));
    }

    m_fd = ::open(nativePath(m_logPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_fd < 0) return fail(sysError(QStringLiteral("cannot open the store file"), m_logPath));
    m_file = std::make_shared<LogFile>(m_fd);
    struct stat st {};
    if (::fstat(m_fd, &st) != 0) return fail(sysError(QStringLiteral("cannot read"), m_logPath));
    const qint64 fileSize = st.st_size;

    qint64 pos = 0;
    if (fileSize > 0) {
        // The small values read at open stay in this mapping until they are first read or
        // replaced. Large ones are read from the file when asked for: the scan touches only
        // their heads, so their pages are never brought in here.
        void* map = ::mmap(nullptr, size_t(fileSize), PROT_READ, MAP_PRIVATE, m_fd, 0);
        if (map == MAP_FAILED) return fail(sysError(QStringLiteral("cannot read"), m_logPath));
        m_map = map;
        m_mapSize = size_t(fileSize);
        const char* data = static_cast<const char*>(map);
        while (pos < fileSize) {
            // A large value's checksum is checked when it is read back, not here: a write cut
            // short by a crash leaves a length past the end of the file, which the scan sees, and
            // a value damaged inside counts as missing when it is read.
            const auto frame = StoreFrame::parse(data + pos, fileSize - pos, kLargeValue);
            if (!frame) {
                // A damaged frame whose length still leads to a sound frame is skipped, so one bad
                // byte costs one entry; the bytes stay (as dead) until the next compaction.
                const qint64 next = pos + damagedFrameLength(data + pos, fileSize - pos);
                if (next == pos || !StoreFrame::parse(data + next, fileSize - next)) break;
                qCWarning(lcStore).nospace().noquote()
                    << "Recovering corrupted box. " << QDir::toNativeSeparators(m_logPath)
                    << ": skipped the damaged frame at byte " << pos << " (" << next - pos
                    << " bytes), kept the frames from byte " << next << " on";
                ++m_dead;
                pos = next;
                continue;
            }
            auto disk = m_disk.find(frame->keyField);
            const bool existed = disk != m_disk.end();
            if (frame->valueSize == 0) {
                if (existed) {
                    m_disk.erase(disk);
                    ++m_dead;
                }
                ++m_dead;
                m_mem.remove(frame->keyField);
                m_unchecked.remove(frame->keyField);
            } else {
                MemEntry e;
                if (!frame->checked) {
                    // Torn by a crash or damaged since, this frame must leave the key its
                    // previous value, as a checked scan would: remember it until the check.
                    std::vector<Location> chain;
                    if (existed) chain.push_back(*disk);
                    if (auto u = m_unchecked.find(frame->keyField); u != m_unchecked.end())
                        chain.insert(chain.end(), u->begin(), u->end());
                    m_unchecked.insert(frame->keyField, std::move(chain));
                    if (auto old = m_mem.find(frame->keyField); old != m_mem.end())
                        e.earlier = std::make_shared<const MemEntry>(std::move(*old));
                } else {
                    m_unchecked.remove(frame->keyField);
                }
                if (existed) ++m_dead;
                m_disk.insert(frame->keyField, Location{pos, frame->length});
                if (frame->length > kLargeValue) {
                    e.file = m_file;
                    e.frame = Location{pos, frame->length};
                } else {
                    e.raw = QByteArray::fromRawData(data + pos + frame->valueOffset, frame->valueSize);
                }
                m_mem.insert(frame->keyField, std::move(e));
            }
            pos += frame->length;
        }
        if (pos < fileSize) {
            qCWarning(lcStore).nospace().noquote()
                << "Recovering corrupted box. " << QDir::toNativeSeparators(m_logPath) << ": cut at byte "
                << pos << " of " << fileSize << ", the frame there is unreadable";
            if (::ftruncate(m_fd, pos) != 0)
                return fail(sysError(QStringLiteral("cannot cut the damaged tail of"), m_logPath));
        }
    }
    m_pos = pos;
    m_open = true;
    return {};
}

LogStore::~LogStore() {
    close();
    {
        std::lock_guard lock(m_memMutex);
        m_mem.clear();
    }
    if (m_map) ::munmap(m_map, m_mapSize);
}

void LogStore::startWriter() {
    m_writer = std::thread([this] { writerLoop(); });
}

std::optional<QString> LogStore::decodedValue(const QByteArray& keyField) const {
    std::unique_lock lock(m_memMutex);
    auto it = m_mem.find(keyField);
    if (it == m_mem.end()) return std::nullopt;
    if (it->file) {
        // Read without the lock: the entry's file stays open for as long as this copy lives.
        const MemEntry onDisk = *it;
        lock.unlock();
        const std::optional<QByteArray> bytes = readLarge(keyField, onDisk, 0);
        if (!bytes) return std::nullopt;
        return QString::fromUtf8(*bytes);
    }
    if (!it->decoded) {
        std::optional<QString> text;
        if (it->plain)
            text = QString::fromUtf8(it->raw);
        else
            text = StoreFrame::decodeTextValue(it->raw.constData(), it->raw.size());
        if (!text) return std::nullopt;
        it->text = *text;
        it->raw = QByteArray();
        it->decoded = true;
        it->plain = false;
    }
    return it->text;
}

std::optional<QString> LogStore::get(const QString& key) const {
    const QByteArray field = StoreFrame::textKeyField(key);
    if (field.isEmpty()) return std::nullopt;
    return decodedValue(field);
}

std::optional<QByteArray> LogStore::getUtf8(const QString& key) const {
    const QByteArray field = StoreFrame::textKeyField(key);
    if (field.isEmpty()) return std::nullopt;
    MemEntry entry;
    {
        std::lock_guard lock(m_memMutex);
        auto it = m_mem.find(field);
        if (it == m_mem.end()) return std::nullopt;
        entry = *it;
    }
    if (entry.file) return readLarge(field, entry, 64);
    if (entry.decoded) return entry.text.toUtf8();
    if (entry.plain) return entry.raw;
    // The stored bytes already are UTF-8: take them without a round trip through UTF-16. A copy,
    // so the caller never holds bytes of a mapping that closes with the store; values this small
    // cost nothing to copy, large ones come from the file above.
    const std::optional<QByteArray> bytes =
        StoreFrame::textValueBytes(entry.raw.constData(), entry.raw.size(), 64);
    if (!bytes) return std::nullopt;
    return *bytes;
}

std::optional<QByteArray> LogStore::readFromDisk(const QByteArray& keyField, const MemEntry& entry,
                                                 qsizetype spare) const {
    const qsizetype headSize = StoreFrame::headSize(keyField);
    const qint64 valueSize = entry.frame.length - headSize - 4;
    const qint64 at = entry.frame.offset;
    const int fd = entry.file->fd;
    QByteArray head(headSize, Qt::Uninitialized);
    QByteArray value;
    char crc[4];
    bool ok = valueSize >= 0 && readFull(fd, head.data(), headSize, at) == headSize;
    // The frame must still be the one indexed: same length and key, a text value of that size.
    ok = ok && qFromLittleEndian<quint32>(head.constData()) == quint64(entry.frame.length) &&
         QByteArrayView(head).sliced(4, keyField.size()) == keyField &&
         quint8(head.at(4 + keyField.size())) == StoreFrame::kTextValue &&
         qFromLittleEndian<quint32>(head.constData() + 5 + keyField.size()) == quint64(valueSize);
    if (!ok) return std::nullopt;
    value.reserve(valueSize + spare);
    value.resize(valueSize);
    makePresent(value.data(), size_t(valueSize));
    // The checksum follows the reads piece by piece, over bytes still in the cache.
    constexpr qint64 kPiece = qint64(256) << 10;
    quint32 sum = StoreFrame::crc32(head.constData(), headSize);
    for (qint64 done = 0; ok && done < valueSize; done += kPiece) {
        const qint64 n = std::min(kPiece, valueSize - done);
        ok = readFull(fd, value.data() + done, n, at + headSize + done) == n;
        if (ok) sum = StoreFrame::crc32(sum, value.constData() + done, n);
    }
    ok = ok && readFull(fd, crc, 4, at + headSize + valueSize) == 4 && sum == qFromLittleEndian<quint32>(crc);
    if (!ok) return std::nullopt;
    return value;
}

std::optional<QByteArray> LogStore::readLarge(const QByteArray& keyField, const MemEntry& entry,
                                              qsizetype spare) const {
    std::optional<QByteArray> bytes = readFromDisk(keyField, entry, spare);
    const MemEntry* served = &entry;
    for (const MemEntry* e = entry.earlier.get(); !bytes && e; e = e->earlier.get()) {
        served = e;
        bytes = e->file ? readFromDisk(keyField, *e, spare)
                        : StoreFrame::textValueBytes(e->raw.constData(), e->raw.size(), spare);
    }
    if (!bytes || served != &entry) {
        const QString place = QDir::toNativeSeparators(m_logPath);
        if (bytes)
            qCWarning(lcStore).nospace().noquote()
                << "The stored value of " << StoreFrame::keyFieldToString(keyField) << " in " << place
                << " (byte " << entry.frame.offset << ") fails its checksum; its earlier value is kept";
        else
            qCWarning(lcStore).nospace().noquote()
                << "The stored value of " << StoreFrame::keyFieldToString(keyField) << " in " << place
                << " (byte " << entry.frame.offset
                << ") cannot be read back or fails its checksum; it counts as missing";
    }
    if (entry.earlier) {
        // Checked now: the index keeps what was served (or nothing more to fall back on).
        std::lock_guard lock(m_memMutex);
        auto it = m_mem.find(keyField);
        if (it != m_mem.end() && it->gen == entry.gen && it->file == entry.file &&
            it->frame.offset == entry.frame.offset) {
            if (bytes && served != &entry) {
                MemEntry kept = *served;
                kept.earlier.reset();
                kept.gen = entry.gen;
                *it = std::move(kept);
            } else {
                it->earlier.reset();
            }
        }
    }
    return bytes;
}

bool LogStore::contains(const QString& key) const {
    const QByteArray field = StoreFrame::textKeyField(key);
    std::lock_guard lock(m_memMutex);
    return !field.isEmpty() && m_mem.contains(field);
}

qsizetype LogStore::size() const {
    std::lock_guard lock(m_memMutex);
    return m_mem.size();
}

QList<QPair<QByteArray, std::optional<QString>>> LogStore::entries() const {
    QList<QByteArray> keys;
    {
        std::lock_guard lock(m_memMutex);
        keys = m_mem.keys();
    }
    QList<QPair<QByteArray, std::optional<QString>>> out;
    out.reserve(keys.size());
    for (const QByteArray& k : keys) out.append({k, decodedValue(k)});
    return out;
}

bool LogStore::put(const QString& key, const QString& value) {
    return putAll({{key, value}});
}

bool LogStore::putAll(const QList<QPair<QString, QString>>& values) {
    if (!m_open) return false;
    Job job;
    job.kind = Job::Kind::Write;
    for (const auto& [key, value] : values) {
        QByteArray field = StoreFrame::textKeyField(key);
        if (field.isEmpty()) return false;
        job.items.push_back(JobItem{std::move(field), value, std::nullopt, std::nullopt});
    }
    {
        std::lock_guard lock(m_memMutex);
        job.gen = ++m_gen;
        for (JobItem& item : job.items) {
            auto it = m_mem.find(item.keyField);
            if (it != m_mem.end()) item.previous = *it;
            MemEntry e;
            e.text = *item.value;
            e.decoded = true;
            e.gen = job.gen;
            m_mem.insert(item.keyField, std::move(e));
            m_removedGen.remove(item.keyField);
        }
    }
    enqueue(std::move(job));
    return true;
}

bool LogStore::putUtf8(const QString& key, const QByteArray& utf8) {
    if (!m_open) return false;
    QByteArray field = StoreFrame::textKeyField(key);
    if (field.isEmpty()) return false;
    Job job;
    job.kind = Job::Kind::Write;
    job.items.push_back(JobItem{std::move(field), std::nullopt, utf8, std::nullopt});
    {
        std::lock_guard lock(m_memMutex);
        job.gen = ++m_gen;
        JobItem& item = job.items.front();
        auto it = m_mem.find(item.keyField);
        if (it != m_mem.end()) item.previous = *it;
        MemEntry e;
        e.raw = utf8;
        e.plain = true;
        e.gen = job.gen;
        m_mem.insert(item.keyField, std::move(e));
        m_removedGen.remove(item.keyField);
    }
    enqueue(std::move(job));
    return true;
}

bool LogStore::remove(const QString& key) {
    if (!m_open) return false;
    QByteArray field = StoreFrame::textKeyField(key);
    if (field.isEmpty()) return false;
    Job job;
    job.kind = Job::Kind::Write;
    {
        std::lock_guard lock(m_memMutex);
        job.gen = ++m_gen;
        std::optional<MemEntry> previous;
        auto it = m_mem.find(field);
        if (it != m_mem.end()) {
            previous = *it;
            m_mem.erase(it);
        }
        m_removedGen.insert(field, job.gen);
        job.items.push_back(JobItem{std::move(field), std::nullopt, std::nullopt, std::move(previous)});
    }
    enqueue(std::move(job));
    return true;
}

void LogStore::clear() {
    if (!m_open) return;
    {
        std::lock_guard lock(m_memMutex);
        m_mem.clear();
        m_removedGen.clear();
        ++m_gen;
    }
    Job job;
    job.kind = Job::Kind::Clear;
    enqueue(std::move(job));
}

void LogStore::enqueue(Job job) {
    {
        std::lock_guard lock(m_queueMutex);
        m_queue.push_back(std::move(job));
        ++m_enqueued;
    }
    m_queueCv.notify_one();
}

bool LogStore::flush() {
    std::unique_lock lock(m_queueMutex);
    const quint64 target = m_enqueued;
    m_doneCv.wait(lock, [&] { return m_completed >= target; });
    const bool ok = !m_failedSinceFlush;
    m_failedSinceFlush = false;
    return ok;
}

QString LogStore::lastError() const {
    std::lock_guard lock(m_queueMutex);
    return m_lastError;
}

void LogStore::setErrorHandler(std::function<void(const QString&)> handler) {
    std::lock_guard lock(m_queueMutex);
    m_errorHandler = std::move(handler);
}

void LogStore::reportError(const QString& message) {
    std::function<void(const QString&)> handler;
    {
        std::lock_guard lock(m_queueMutex);
        m_failedSinceFlush = true;
        m_lastError = message;
        handler = m_errorHandler;
    }
    if (handler) handler(message);
}

LogStore::Stats LogStore::stats() {
    Stats s;
    if (!m_open) return s;
    // A failed write was reported when it failed; the counts are of what the store holds.
    static_cast<void>(flush());
    // The writer is idle after flush and only this thread can queue more work.
    s.live = m_disk.size();
    s.dead = m_dead;
    struct stat st {};
    if (::fstat(m_fd, &st) == 0) s.bytes = st.st_size;
    s.syncs = m_syncs;
    return s;
}

void LogStore::close() {
    if (!m_open) return;
    Job stop;
    stop.kind = Job::Kind::Stop;
    enqueue(std::move(stop));
    if (m_writer.joinable()) m_writer.join();
    m_open = false;
    // Large values already read back keep the file open through their entries.
    m_file.reset();
    m_fd = -1;
    if (m_lockFd >= 0) {
        ::unlink(nativePath(m_lockPath).constData());
        ::close(m_lockFd);
    }
    m_lockFd = -1;
}

// Group commit: the writer takes jobs while there are any (at most kBatch), syncs once, and only
// then counts them as done, so flush() returns when what it covers is on disk while put() never
// waits for the disk.
void LogStore::writerLoop() {
    constexpr int kBatch = 1024;
    int batch = 0;
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_queueMutex);
            while (m_queue.empty()) {
                if (!m_queueCv.wait_for(lock, std::chrono::seconds(5), [&] { return !m_queue.empty(); })) {
                    m_scratch.reset();
                    m_scratchSize = 0;
                }
            }
            job = std::move(m_queue.front());
            m_queue.pop_front();
        }
        const bool stop = job.kind == Job::Kind::Stop;
        if (job.kind == Job::Kind::Write)
            runWrite(job);
        else if (job.kind == Job::Kind::Clear)
            runClear();
        ++batch;
        bool drained = false;
        {
            std::lock_guard lock(m_queueMutex);
            drained = m_queue.empty();
        }
        if (!drained && !stop && batch < kBatch) continue;
        syncWrites();
        {
            std::lock_guard lock(m_queueMutex);
            m_completed += quint64(batch);
        }
        batch = 0;
        m_doneCv.notify_all();
        if (stop) return;
    }
}

bool LogStore::syncWrites() {
    if (!m_unsynced || m_fd < 0) return true;
    m_unsynced = false;
    ++m_syncs;
    if (::fdatasync(m_fd) == 0) return true;
    reportError(sysError(QStringLiteral("cannot sync"), m_logPath));
    return false;
}

void LogStore::runWrite(Job& job) {
    // Text frames are encoded into one buffer (UTF-8 and all); UTF-8 values stay where they are,
    // with only their heads and checksums in the buffer. Everything goes out in one write.
    qsizetype worst = 0;
    for (const JobItem& item : job.items)
        worst += item.utf8 ? StoreFrame::headSize(item.keyField) + 4
                           : StoreFrame::maxFrameSize(item.keyField, item.value ? &*item.value : nullptr);
    // Touching fresh memory costs more than encoding into it, so a burst of writes reuses one
    // buffer; the writer frees it once it has been idle for a while.
    std::unique_ptr<char[]> oneOff;
    char* base = nullptr;
    if (worst <= kScratchLimit) {
        if (m_scratchSize < worst) {
            m_scratch.reset(new char[size_t(worst)]);
            m_scratchSize = worst;
        }
        base = m_scratch.get();
    } else {
        oneOff.reset(new char[size_t(worst)]);
        base = oneOff.get();
    }
    std::vector<qint64> lengths;
    std::vector<iovec> parts;
    auto add = [&parts](const char* data, qsizetype size) {
        if (size == 0) return;
        // Neighbours in memory and in the file make one part.
        if (!parts.empty() &&
            static_cast<const char*>(parts.back().iov_base) + parts.back().iov_len == data) {
            parts.back().iov_len += size_t(size);
            return;
        }
        parts.push_back(iovec{const_cast<char*>(data), size_t(size)});
    };
    char* out = base;
    for (const JobItem& item : job.items) {
        if (item.utf8) {
            const QByteArray& value = *item.utf8;
            char* head = out;
            out = StoreFrame::writeHead(out, item.keyField, value.size());
            add(head, out - head);
            add(value.constData(), value.size());
            qToLittleEndian(StoreFrame::frameCrc(head, out - head, value.constData(), value.size()), out);
            add(out, 4);
            out += 4;
            lengths.push_back(StoreFrame::frameSize(item.keyField, value.size(), false));
        } else {
            char* end = StoreFrame::write(out, item.keyField, item.value ? &*item.value : nullptr);
            add(out, end - out);
            lengths.push_back(end - out);
            out = end;
        }
    }

    if (!writeAllParts(m_fd, parts, m_pos)) {
        const QString message = sysError(QStringLiteral("cannot write to"), m_logPath);
        // Drop whatever part of the write reached the file, and roll the index back unless a
        // later call already replaced the value.
        if (::ftruncate(m_fd, m_pos) != 0) {
        }
        {
            std::lock_guard lock(m_memMutex);
            for (auto it = job.items.rbegin(); it != job.items.rend(); ++it) {
                auto cur = m_mem.find(it->keyField);
                const bool ours = !it->deletion()
                                      ? (cur != m_mem.end() && cur->gen == job.gen)
                                      : (cur == m_mem.end() && m_removedGen.value(it->keyField) == job.gen);
                if (!ours) continue;
                if (it->deletion()) m_removedGen.remove(it->keyField);
                if (it->previous)
                    m_mem.insert(it->keyField, *it->previous);
                else
                    m_mem.remove(it->keyField);
            }
        }
        reportError(message);
        return;
    }

    qint64 offset = m_pos;
    std::vector<qint64> offsets;
    offsets.reserve(job.items.size());
    for (size_t i = 0; i < job.items.size(); ++i) {
        const JobItem& item = job.items[i];
        offsets.push_back(offset);
        m_unchecked.remove(item.keyField);
        auto it = m_disk.find(item.keyField);
        if (it != m_disk.end()) {
            ++m_dead;
            if (item.deletion()) m_disk.erase(it);
        }
        if (!item.deletion())
            m_disk.insert(item.keyField, Location{offset, lengths[i]});
        else
            ++m_dead;
        offset += lengths[i];
    }
    m_pos = offset;
    m_unsynced = true;

    // Large values now on disk leave memory (unless a later call replaced them meanwhile).
    {
        std::lock_guard lock(m_memMutex);
        for (size_t i = 0; i < job.items.size(); ++i) {
            if (job.items[i].deletion() || lengths[i] <= kLargeValue) continue;
            auto it = m_mem.find(job.items[i].keyField);
            if (it == m_mem.end() || it->gen != job.gen || it->file) continue;
            MemEntry onDisk;
            onDisk.gen = job.gen;
            onDisk.file = m_file;
            onDisk.frame = Location{offsets[i], lengths[i]};
            *it = std::move(onDisk);
        }
    }

    const qint64 live = m_disk.size();
    if (m_dead > 60 && (live == 0 || double(m_dead) / double(live) > 0.15)) compact();
}

void LogStore::runClear() {
    if (::ftruncate(m_fd, 0) != 0) {
        reportError(sysError(QStringLiteral("cannot clear"), m_logPath));
        return;
    }
    m_pos = 0;
    m_disk.clear();
    m_unchecked.clear();
    m_dead = 0;
    m_unsynced = true;
}

bool LogStore::compact() {
    struct Live {
        QByteArray key;
        Location loc;
    };
    std::vector<Live> frames;
    frames.reserve(m_disk.size());
    for (auto it = m_disk.cbegin(); it != m_disk.cend(); ++it) frames.push_back({it.key(), it.value()});
    std::sort(frames.begin(), frames.end(),
              [](const Live& a, const Live& b) { return a.loc.offset < b.loc.offset; });

    // Opened for reading too: after the rename it becomes the log, so the store never has to
    // open the file again by name (and cannot be left without one).
    const int out =
        ::open(nativePath(m_compactPath).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) {
        reportError(sysError(QStringLiteral("Could not compact box:"), m_compactPath));
        return false;
    }
    constexpr qint64 kBuffer = 64000;
    std::vector<char> buf(kBuffer);
    qint64 written = 0;
    QString error;
    // Copies a frame; a checked one whose checksum fails is taken back (false).
    const auto copy = [&](Location loc, bool check) {
        const qint64 start = written;
        quint32 sum = StoreFrame::crc32(nullptr, 0);
        char stored[4];
        for (qint64 done = 0; done < loc.length && error.isEmpty();) {
            const qint64 chunk = std::min(loc.length - done, kBuffer);
            if (readFull(m_fd, buf.data(), chunk, loc.offset + done) != chunk)
                error = QStringLiteral("Could not compact box: Unexpected EOF.");
            else if (!writeAll(out, buf.data(), chunk, written))
                error = sysError(QStringLiteral("Could not compact box:"), m_compactPath);
            if (check && error.isEmpty()) {
                const qint64 summed = std::clamp<qint64>(loc.length - 4 - done, 0, chunk);
                sum = StoreFrame::crc32(sum, buf.data(), summed);
                for (qint64 i = summed; i < chunk; ++i) stored[done + i - (loc.length - 4)] = buf[size_t(i)];
            }
            done += chunk;
            written += chunk;
        }
        if (!check || !error.isEmpty() || sum == qFromLittleEndian<quint32>(stored)) return true;
        written = start;
        return false;
    };
    // What each live frame became: the frame copied (its own or, when it failed its check, an
    // earlier one of its key; none when no good one was left), and the value of a small one.
    struct Moved {
        qint64 length = 0;
        bool checked = false;
        bool fellBack = false;
        QByteArray small;
    };
    std::vector<Moved> moved(frames.size());
    for (size_t i = 0; i < frames.size() && error.isEmpty(); ++i) {
        const Live& f = frames[i];
        const auto earlier = m_unchecked.constFind(f.key);
        if (earlier == m_unchecked.cend()) {
            copy(f.loc, false);
            moved[i].length = f.loc.length;
            continue;
        }
        moved[i].checked = true;
        std::vector<Location> candidates{f.loc};
        candidates.insert(candidates.end(), earlier->begin(), earlier->end());
        for (const Location& loc : candidates) {
            if (!copy(loc, true)) continue;
            if (error.isEmpty()) {
                moved[i].length = loc.length;
                moved[i].fellBack = loc.offset != f.loc.offset;
                if (loc.length <= kLargeValue) {
                    const auto parsed = StoreFrame::parse(buf.data(), loc.length);
                    if (parsed)
                        moved[i].small = QByteArray(buf.data() + parsed->valueOffset, parsed->valueSize);
                }
            }
            break;
        }
        if (error.isEmpty() && (moved[i].fellBack || moved[i].length == 0))
            qCWarning(lcStore).nospace().noquote()
                << "Compacting " << QDir::toNativeSeparators(m_logPath) << ": the value of "
                << StoreFrame::keyFieldToString(f.key) << " at byte " << f.loc.offset
                << " fails its checksum; "
                << (moved[i].length ? "its earlier value is kept" : "no earlier value is left");
    }
    if (error.isEmpty() && ::ftruncate(out, written) != 0)
        error = sysError(QStringLiteral("Could not compact box:"), m_compactPath);
    if (error.isEmpty() && ::fdatasync(out) != 0)
        error = sysError(QStringLiteral("Could not compact box:"), m_compactPath);
    if (!error.isEmpty()) {
        ::close(out);
        ::unlink(nativePath(m_compactPath).constData());
        reportError(error);
        return false;
    }

    if (::rename(nativePath(m_compactPath).constData(), nativePath(m_logPath).constData()) != 0) {
        const QString message = sysError(QStringLiteral("Could not compact box:"), m_logPath);
        ::close(out);
        ::unlink(nativePath(m_compactPath).constData());
        reportError(message);
        return false;
    }
    // The new name is durable only once the folder that holds it is.
    if (!syncFolderOf(m_logPath))
        reportError(sysError(QStringLiteral("cannot sync the folder of"), m_logPath));
    const std::shared_ptr<const LogFile> previous = m_file;
    m_file = std::make_shared<LogFile>(out);
    m_fd = out;
    qint64 offset = 0;
    {
        // Large values follow their frames into the new file; a reader that already took an
        // entry still reads the old one, which stays open until it is done.
        std::lock_guard lock(m_memMutex);
        for (size_t i = 0; i < frames.size(); ++i) {
            const Live& f = frames[i];
            const Moved& m = moved[i];
            auto it = m_mem.find(f.key);
            if (m.length == 0) {
                m_disk.remove(f.key);
                // Unless a later call replaced it, the value from open is gone for good.
                if (it != m_mem.end() && it->gen == 0) m_mem.erase(it);
                continue;
            }
            m_disk[f.key] = Location{offset, m.length};
            if (m.checked) {
                // Still the value from open (or the earlier one a read fell back to): it is now
                // the checked frame just copied.
                if (it != m_mem.end() && it->gen == 0) {
                    MemEntry e;
                    if (m.length > kLargeValue) {
                        e.file = m_file;
                        e.frame = Location{offset, m.length};
                    } else {
                        e.raw = m.small;
                    }
                    *it = std::move(e);
                }
            } else if (it != m_mem.end() && it->file == previous && it->frame.offset == f.loc.offset) {
                it->frame.offset = offset;
                it->file = m_file;
            }
            offset += m.length;
        }
    }
    m_unchecked.clear();
    m_pos = offset;
    m_dead = 0;
    return true;
}

}  // namespace orvane::store
