/*
 * Exercises StorageRepository against real files in a fresh temporary directory for each test: a
 * core store plus one data store per playlist id, each opened by a coroutine that the tests drive
 * to completion with QCoro::waitFor. Calls made before any store is opened are dropped or answer
 * empty. Tests that reopen a store first flush the earlier instance and let it go out of scope, so
 * the second instance reads only what reached the files. The list and per-kind getters are checked
 * through comma-joined strings. The last two tests force an open failure and a write refused past
 * RLIMIT_FSIZE.
 */
#include "TestSupport.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/utils/AppConstants.h"
#include "shared/utils/FileSizeLimit.h"

#include <sys/resource.h>

#include <QCoro/QCoroTask>

using namespace orvane;

class TestStorageRepository : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function. Replacing m_dir deletes the previous
    // temporary directory, so no test sees another's files. The repository's files land under
    // LOCAL_DATA_PATH, as the file checks below show.
    void init() {
        QStandardPaths::setTestModeEnabled(true);
        m_dir = std::make_unique<QTemporaryDir>();
        AppConstants::LOCAL_DATA_PATH = m_dir->path() + "/localData";
    }

    // Neither initCoreStorage nor initDataStroage has been awaited, so the save is dropped and the
    // reads give a null string or the caller's fallback instead of failing.
    void dataOperationsBeforeSelectionAreHarmless() {
        StorageRepository repo;
        repo.saveStringData("x", "y");
        QCOMPARE(repo.getStringData("x"), QString());
        QCOMPARE(repo.getCoreData("x", "fallback"), QStringLiteral("fallback"));
    }

    // The inner scope destroys the first repository before the files are checked and reopened, so
    // the second instance has only the files to go on.
    void coreAndDataStoresLiveInTheirFiles() {
        {
            StorageRepository repo;
            QVERIFY(QCoro::waitFor(repo.initCoreStorage()).ok);
            QVERIFY(QCoro::waitFor(repo.initDataStroage("42")).ok);
            // The playlist id "42" maps to the store name "qen-42", which is also the data file
            // checked below.
            QCOMPARE(repo.setBoxName("42"), QStringLiteral("qen-42"));
            repo.saveCoreData(StorageKeys::languageCode, "de");
            repo.saveStringData(StorageKeys::favoriteChannels, "1,2");
            QCOMPARE(repo.getCoreData(StorageKeys::languageCode), QStringLiteral("de"));
            QVERIFY(repo.flush());
        }
        // The core store uses a fixed file name, while each data store is named after its box
        // name.
        QVERIFY(QFileInfo::exists(AppConstants::LOCAL_DATA_PATH + "/hive-orvane-4k-box.olog"));
        QVERIFY(QFileInfo::exists(AppConstants::LOCAL_DATA_PATH + "/qen-42.olog"));
        StorageRepository repo;
        QVERIFY(QCoro::waitFor(repo.initCoreStorage()).ok);
        QVERIFY(QCoro::waitFor(repo.initDataStroage("42")).ok);
        QCOMPARE(repo.getCoreData(StorageKeys::languageCode), QStringLiteral("de"));
        // favoriteChannels was saved as "1,2", so the channel getter splits it on commas into two
        // ids.
        QCOMPARE(repo.getFavoriteContents(ContentsType::channel), (QStringList{"1", "2"}));
    }

    void switchingPlaylistsKeepsEachStore() {
        StorageRepository repo;
        QVERIFY(QCoro::waitFor(repo.initDataStroage("a")).ok);
        repo.saveStringData("k", "from a");
        // Selecting "b" moves reads to its store, and "k" was written only to "a".
        QVERIFY(QCoro::waitFor(repo.initDataStroage("b")).ok);
        QCOMPARE(repo.getStringData("k"), QString());
        // Back to the first one: the open handle is reused, not opened twice.
        QVERIFY(QCoro::waitFor(repo.initDataStroage("a")).ok);
        QCOMPARE(repo.getStringData("k"), QStringLiteral("from a"));
    }

    void utf8DataReadsBackAsText() {
        // The value holds a non-ASCII letter and a four-byte UTF-8 sequence. A byte-level mismatch
        // between saveUtf8Data and the text or raw readers would therefore show in the
        // comparisons.
        const QByteArray json = QString::fromUtf8("[{\"name\":\"Kraków \xF0\x9F\x93\xBA\"}]").toUtf8();
        {
            StorageRepository repo;
            repo.saveUtf8Data("x", json);  // no store selected yet: dropped
            QVERIFY(QCoro::waitFor(repo.initDataStroage("u")).ok);
            repo.saveUtf8Data(StorageKeys::savedMovies, json);
            QCOMPARE(repo.getStringData(StorageKeys::savedMovies), QString::fromUtf8(json));
            // dataReader returns a callable, and calling it yields the stored bytes unchanged.
            QCOMPARE(repo.dataReader(StorageKeys::savedMovies)(), json);
            QVERIFY(repo.flush());
        }
        StorageRepository repo;
        QVERIFY(QCoro::waitFor(repo.initDataStroage("u")).ok);
        QCOMPARE(repo.dataReader(StorageKeys::savedMovies)(), json);
        QCOMPARE(repo.getStringData(StorageKeys::savedMovies), QString::fromUtf8(json));
    }

    // In the "absent" row the key is never saved: getListData splits the missing value into {""},
    // while getWatchedContents gives an empty list. A trailing or leading comma keeps its empty
    // element in both readers.
    void listReaders_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("listData");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("absent") << QString() << QStringList{""} << QStringList{};
        QTest::newRow("first mark") << "7," << QStringList{"7", ""} << QStringList{"7", ""};
        QTest::newRow("two") << "7,8" << QStringList{"7", "8"} << QStringList{"7", "8"};
        QTest::newRow("leading comma") << ",9" << QStringList{"", "9"} << QStringList{"", "9"};
    }

    void listReaders() {
        QFETCH(QString, stored);
        QFETCH(QStringList, listData);
        QFETCH(QStringList, ids);
        StorageRepository repo;
        QVERIFY(QCoro::waitFor(repo.initDataStroage("p")).ok);
        if (!stored.isNull()) repo.saveStringData(StorageKeys::watchedMovies, stored);
        QCOMPARE(repo.getListData(StorageKeys::watchedMovies), listData);
        QCOMPARE(repo.getWatchedContents(ContentsType::movie), ids);
        // saveListData joins with commas, so writing listData back reproduces the stored string.
        // For {""} it gives an empty string, which compares equal to the null QString.
        repo.saveListData("copy", listData);
        QCOMPARE(repo.getStringData("copy"), stored.isNull() ? QString() : stored);
    }

    // An empty expected key means the kind has no such list: episodes have no locked list, and
    // programs have no list at all.
    void keysByKind_data() {
        QTest::addColumn<ContentsType>("kind");
        QTest::addColumn<QString>("watched");
        QTest::addColumn<QString>("favorite");
        QTest::addColumn<QString>("locked");
        QTest::newRow("movie") << ContentsType::movie << "watched-movies"
                               << "favorite-movies"
                               << "locked-movies";
        QTest::newRow("episod") << ContentsType::episod << "watched-episods"
                                << "favorite-episods"
                                << "";
        QTest::newRow("series") << ContentsType::series << "watched-series"
                                << "favorite-series"
                                << "locked-series";
        QTest::newRow("channel") << ContentsType::channel << "watched-channels"
                                 << "favorite-channels"
                                 << "locked-channels";
        QTest::newRow("program") << ContentsType::program << ""
                                 << ""
                                 << "";
    }

    void keysByKind() {
        QFETCH(ContentsType, kind);
        QFETCH(QString, watched);
        QFETCH(QString, favorite);
        QFETCH(QString, locked);
        StorageRepository repo;
        QVERIFY(QCoro::waitFor(repo.initDataStroage("p")).ok);
        const QStringList all = {"watched-movies",    "favorite-movies",  "locked-movies",
                                 "watched-episods",   "favorite-episods", "watched-series",
                                 "favorite-series",   "locked-series",    "watched-channels",
                                 "favorite-channels", "locked-channels"};
        // Each key is saved with its own name as its value. A getter therefore returns a
        // one-element list naming the key it reads for that kind.
        for (const QString& key : all) repo.saveStringData(key, key);
        QCOMPARE(repo.getWatchedContents(kind), watched.isEmpty() ? QStringList{} : QStringList{watched});
        QCOMPARE(repo.getFavoriteContents(kind), favorite.isEmpty() ? QStringList{} : QStringList{favorite});
        QCOMPARE(repo.getLockedCategories(kind), locked.isEmpty() ? QStringList{} : QStringList{locked});
    }

    void clearCoreDataEmptiesTheStore() {
        StorageRepository repo;
        QVERIFY(QCoro::waitFor(repo.initCoreStorage()).ok);
        repo.saveCoreData("a", "1");
        QCoro::waitFor(repo.clearCoreData());
        QCOMPARE(repo.getCoreData("a"), QString());
        // QFileInfo reports 0 for an empty file and for a missing one alike, so this checks that
        // no bytes of the core store remain.
        QCOMPARE(QFileInfo(AppConstants::LOCAL_DATA_PATH + "/hive-orvane-4k-box.olog").size(), 0);
    }

    void unopenableStoreIsReported() {
        // No new directory can be made under /proc, so opening the core store fails and the result
        // carries ok false and a message.
        AppConstants::LOCAL_DATA_PATH = "/proc/orvane-cannot-exist/localData";
        StorageRepository repo;
        const auto r = QCoro::waitFor(repo.initCoreStorage());
        QVERIFY(!r.ok);
        QVERIFY(!r.error.isEmpty());
    }

    // A write the disk refuses (past the file-size limit) fails the flush, and the log says why.
    void failedFlushIsLogged() {
        // Afterwards a write past the file-size limit returns an error instead of SIGXFSZ ending
        // the test process.
        failWritesPastFileSizeLimit();
        StorageRepository repo;
        // The store is opened before the limit is lowered, so only the later write meets the
        // limit.
        QVERIFY(QCoro::waitFor(repo.initCoreStorage()).ok);
        rlimit before{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit small = before;
        // Only the soft limit drops, to 64 KiB; the hard limit stays, so the old value can be
        // restored.
        small.rlim_cur = 64 * 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        // Both expected warnings must be registered before they are emitted; otherwise Qt Test
        // reports them as unexpected output.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^write to \\S+ failed: "));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^store \\S+ is not all on disk: "));
        // 256 * 1024 characters make at least 256 KiB on disk, four times the 64 KiB limit.
        repo.saveCoreData("big", QString(256 * 1024, u'x'));
        const bool flushed = repo.flush();
        // The limit is restored before the check, because a failing QVERIFY returns at once and
        // would leave later tests under the lowered limit.
        setrlimit(RLIMIT_FSIZE, &before);
        QVERIFY(!flushed);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

// This runs the tests under a QCoreApplication, whose event loop QCoro::waitFor and the store
// need, without a GUI.
QTEST_GUILESS_MAIN(TestStorageRepository)
#include "tst_storagerepository.moc"
