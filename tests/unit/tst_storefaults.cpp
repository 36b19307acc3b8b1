// The store under failures beyond a killed process: a disk that stops taking bytes (a file-size
// limit) and a write torn or garbled at any byte of its last frames.
#include "TestSupport.h"
#include "shared/utils/FileSizeLimit.h"
#include "store/LogStore.h"
#include "store/StoreFrame.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <map>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace orvane;
using namespace orvane::store;
using orvane::test::readFile;
using orvane::test::writeFile;

namespace {

using Values = std::map<QString, std::optional<QString>>;

std::unique_ptr<LogStore> openOk(const QString& dir) {
    auto r = LogStore::open(dir, QStringLiteral("box"));
    if (!r.store) qWarning() << r.error;
    return std::move(r.store);
}

// Write i of a run under the limit.
struct Writes {
    int keys;
    std::function<int(int)> size;
    QString key(int i) const { return QStringLiteral("k%1").arg(i % keys); }
    QString value(int i) const {
        return QStringLiteral("%1:").arg(i) + QString(size(i), QChar(u'a' + i % 26));
    }
};

// What a child reports through the pipe: the index of each write acknowledged as synced, then
// -(i + 1) for the write that failed.
constexpr int kReopenFailed = 10;
constexpr int kOpenFailed = 11;
constexpr int kNeverFailed = 12;
constexpr int kNoReason = 13;

[[noreturn]] void runChild(const QString& dir, const Writes& writes, rlim_t limit, bool ignoreSignal,
                           int fd) {
    if (ignoreSignal)
        failWritesPastFileSizeLimit();
    else
        std::signal(SIGXFSZ, SIG_DFL);  // whatever the test runner left
    rlimit r{};
    getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = limit;
    if (setrlimit(RLIMIT_FSIZE, &r) != 0) ::_exit(2);
    auto store = openOk(dir);
    if (!store) ::_exit(kOpenFailed);
    for (int i = 0; i < 100000; ++i) {
        store->put(writes.key(i), writes.value(i));
        if (store->flush()) {
            if (::write(fd, &i, sizeof i) != sizeof i) ::_exit(3);
            continue;
        }
        const int failed = -(i + 1);
        if (::write(fd, &failed, sizeof failed) != sizeof failed) ::_exit(3);
        if (store->lastError().isEmpty()) ::_exit(kNoReason);
        store.reset();
        // Opening writes nothing, so it works under the limit too.
        ::_exit(openOk(dir) ? 0 : kReopenFailed);
    }
    ::_exit(kNeverFailed);
}

// Where a frame boundary lies: the file sizes after each flush of a fixture.
struct Fixture {
    QByteArray synced;     // the file once every earlier write was synced
    QByteArray full;       // with the last batch too
    Values before;         // values of the keys the last batch touches, before it
    Values after;          // and after it
    QList<QString> order;  // those keys in the order of their frames
    Values earlier;        // every other key
};

}  // namespace

class TestStoreFaults : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void fileSizeLimit_data() {
        QTest::addColumn<int>("keys");
        QTest::addColumn<bool>("growing");
        QTest::addColumn<bool>("ignoreSignal");
        QTest::newRow("new keys, the file grows") << 100000 << false << true;
        // Values that outgrow the file over a few keys, with compactions on the way.
        QTest::newRow("few keys, growing values, compactions") << 3 << true << true;
        // Without the start-up setting the kernel ends the process at the limit.
        QTest::newRow("signal left as it was: killed") << 100000 << false << false;
    }

    // A child process writes through a file-size limit: every write acknowledged as synced before
    // the limit survives, the write that crosses it reports a failure (no SIGXFSZ), and the store
    // reopens, there and here, with the failed write whole or absent.
    void fileSizeLimit() {
        QFETCH(int, keys);
        QFETCH(bool, growing);
        QFETCH(bool, ignoreSignal);
        const Writes writes{keys, [growing](int i) { return growing ? 50 + 40 * i : 3000; }};
        constexpr rlim_t kLimit = 200 * 1024;
        const QString dir = m_dir->path();

        int fds[2];
        QCOMPARE(::pipe(fds), 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::close(fds[0]);
            runChild(dir, writes, kLimit, ignoreSignal, fds[1]);
        }
        ::close(fds[1]);
        QList<int> acked;
        int failed = -1;
        int n = 0;
        while (::read(fds[0], &n, sizeof n) == sizeof n) {
            if (n >= 0)
                acked.append(n);
            else
                failed = -n - 1;
        }
        ::close(fds[0]);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);

        if (!ignoreSignal) {
            QVERIFY(WIFSIGNALED(status));
            QCOMPARE(WTERMSIG(status), SIGXFSZ);
        } else {
            QVERIFY2(WIFEXITED(status),
                     qPrintable(QStringLiteral("ended by signal %1").arg(WTERMSIG(status))));
            QCOMPARE(WEXITSTATUS(status), 0);
            QVERIFY(failed > 0);
            QCOMPARE(acked.size(), failed);
        }
        QVERIFY(!acked.isEmpty());

        auto store = openOk(dir);
        QVERIFY(store);
        const int last = acked.last();
        const int crossing = ignoreSignal ? failed : last + 1;
        for (int k = 0; k < std::min(keys, crossing); ++k) {
            // The latest acknowledged write of this key, or the one in flight when it is this key.
            int latest = last - ((last - k) % keys + keys) % keys;
            const auto value = store->get(writes.key(k));
            QVERIFY2(value, qPrintable(writes.key(k)));
            const bool ok = *value == writes.value(latest) ||
                            (writes.key(crossing) == writes.key(k) && *value == writes.value(crossing));
            QVERIFY2(ok, qPrintable(QStringLiteral("%1 holds %2").arg(writes.key(k), value->left(12))));
        }
        // A new key in flight: whole or absent.
        if (crossing < keys) {
            const auto inFlight = store->get(writes.key(crossing));
            QVERIFY(!inFlight || *inFlight == writes.value(crossing));
        }
    }

    void tornLastBatch_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("new key") << 0;
        QTest::newRow("new value of a key") << 1;
        QTest::newRow("two frames in one batch") << 2;
        QTest::newRow("deletion") << 3;
        QTest::newRow("UTF-8 value") << 4;
        // An earlier value of more than a page is read back from the file, not from memory.
        QTest::newRow("new key after a large value") << 5;
        // The earlier value stays when the large one replacing it is torn.
        QTest::newRow("large value replacing a large value") << 6;
        QTest::newRow("large value replacing a small value") << 7;
    }

    // The last batch cut after each of its bytes, and each of its bytes garbled: the store opens,
    // every earlier synced write is there, the frames of the batch are whole or absent (and after
    // a cut whole ones are a leading run of it), and writing goes on at the cut.
    void tornLastBatch() {
        QFETCH(int, kind);
        const Fixture f = fixture(kind);
        QVERIFY(f.full.size() > f.synced.size());

        // Every byte of a batch; of one over 1 kB, its ends and every 61st byte between.
        const qsizetype from = f.synced.size();
        const bool longBatch = f.full.size() - from > 1024;
        const auto next = [&](qsizetype at) {
            return !longBatch || at - from < 64 || f.full.size() - at <= 64 ? at + 1 : at + 61;
        };
        for (qsizetype cut = from; cut < f.full.size(); cut = next(cut))
            QVERIFY2(opensSound(f, f.full.left(cut), true), qPrintable(QStringLiteral("cut at %1").arg(cut)));
        for (qsizetype at = from; at < f.full.size(); at = next(at)) {
            QByteArray garbled = f.full;
            garbled[at] = char(garbled[at] ^ 0xa5);
            QVERIFY2(opensSound(f, garbled, false), qPrintable(QStringLiteral("garbled at %1").arg(at)));
        }
        // Garbage past a whole batch (a write that began and never got its length right).
        QByteArray noise(37, '\0');
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), 9);
        QVERIFY(opensSound(f, f.full + noise, false));
        QVERIFY(opensSound(f, f.full + QByteArray::fromHex("ffffff7f01"), false));
    }

private:
    // Earlier writes, each synced, then one last batch of the given kind.
    Fixture fixture(int kind) {
        QTemporaryDir dir;
        Fixture f;
        auto s = openOk(dir.path());
        if (!s) return f;
        const QString big = QString(60, u'é') + QStringLiteral("✓");
        const QString large = QString(3000, u'é') + QStringLiteral("✓");
        for (const QString& k : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}) {
            const QString value = k + ((kind == 5 || kind == 6) && k == "b" ? large : big);
            s->put(k, value);
            f.earlier[k] = value;
            s->flush();
        }
        const QString log = s->logPath();
        auto touch = [&f](const QString& key, std::optional<QString> value) {
            f.before[key] = f.earlier.count(key) ? f.earlier[key] : std::nullopt;
            f.earlier.erase(key);
            f.after[key] = std::move(value);
            f.order.append(key);
        };
        f.synced = readFile(log);
        switch (kind) {
            case 0:
                touch("d", QStringLiteral("d") + big);
                s->put("d", *f.after["d"]);
                break;
            case 1:
                touch("b", QStringLiteral("new b"));
                s->put("b", "new b");
                break;
            case 2:
                touch("a", QStringLiteral("new a") + big);
                touch("e", QStringLiteral("e"));
                s->putAll({{"a", *f.after["a"]}, {"e", "e"}});
                break;
            case 3:
                touch("c", std::nullopt);
                s->remove("c");
                break;
            case 4:
                touch("u", big);
                s->putUtf8("u", big.toUtf8());
                break;
            case 5:
                touch("d", QStringLiteral("d") + big);
                s->put("d", *f.after["d"]);
                break;
            case 6:
            case 7:
                touch("b", QStringLiteral("new b") + large);
                s->put("b", *f.after["b"]);
                break;
        }
        s->flush();
        f.full = readFile(log);
        return f;
    }

    // Opens a copy holding bytes and checks it as tornLastBatch describes; false with a warning.
    bool opensSound(const Fixture& f, const QByteArray& bytes, bool isPrefix) {
        QTemporaryDir copy;
        if (!writeFile(copy.filePath("box.olog"), bytes)) return false;
        auto s = openOk(copy.path());
        if (!s) return false;
        for (const auto& [key, value] : f.earlier) {
            if (s->get(key) != value) {
                qWarning() << "earlier write lost:" << key;
                return false;
            }
        }
        bool stillWhole = true;
        for (const QString& key : f.order) {
            const auto value = s->get(key);
            const bool whole = value == f.after.at(key);
            const bool absent = value == f.before.at(key);
            if (!whole && !absent) {
                qWarning() << "half a write:" << key;
                return false;
            }
            // A cut keeps a leading run of the batch; a garbled byte may cost one frame of it
            // and keep the later ones (its length still leads to them).
            if (isPrefix && whole && !stillWhole && f.after.at(key) != f.before.at(key)) {
                qWarning() << "a later frame whole after a lost one:" << key;
                return false;
            }
            stillWhole = stillWhole && whole;
        }
        const qint64 kept = QFileInfo(s->logPath()).size();
        if (kept < f.synced.size() || (isPrefix && kept > bytes.size())) {
            qWarning() << "cut at" << kept << "of" << bytes.size();
            return false;
        }
        // Writing goes on at the cut, and the next open reads what this one did, and that write.
        std::map<QByteArray, std::optional<QString>> seen;
        for (const auto& [field, value] : s->entries()) seen[field] = value;
        s->put("z", "after the cut");
        if (!s->flush()) return false;
        seen[StoreFrame::textKeyField("z")] = QStringLiteral("after the cut");
        s.reset();
        auto again = openOk(copy.path());
        if (!again) return false;
        std::map<QByteArray, std::optional<QString>> reread;
        for (const auto& [field, value] : again->entries()) reread[field] = value;
        if (reread != seen) qWarning() << "the write after the cut changed what was there";
        return reread == seen;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestStoreFaults)
#include "tst_storefaults.moc"
