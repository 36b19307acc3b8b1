#include "TestSupport.h"
#include "repositories/player/PlayerRepository.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/AppConstants.h"

#include <QCoro/QCoroTask>

using namespace orvane;

class TestLists : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QStandardPaths::setTestModeEnabled(true);
        m_dir = std::make_unique<QTemporaryDir>();
        AppConstants::LOCAL_DATA_PATH = m_dir->path();
        m_storage = std::make_shared<StorageRepository>();
        QVERIFY(QCoro::waitFor(m_storage->initCoreStorage()).ok);
        QVERIFY(QCoro::waitFor(m_storage->initDataStroage("1")).ok);
        ServiceRegistry::instance().registerInstance(m_storage);
    }

    void storedTextsFollowTheListRules() {
        PlayerRepository player;
        auto text = [&](const QString& key) { return m_storage->getStringData(key); };
        QVERIFY(QCoro::waitFor(player.liked(ContentsType::movie, "5")));
        QCOMPARE(text(StorageKeys::favoriteMovies), QStringLiteral(",5"));
        QVERIFY(QCoro::waitFor(player.liked(ContentsType::movie, "5")));
        QCOMPARE(text(StorageKeys::favoriteMovies), QString());

        QCoro::waitFor(player.watched(ContentsType::movie, "5"));
        QCoro::waitFor(player.watched(ContentsType::movie, "7"));
        QCoro::waitFor(player.watched(ContentsType::movie, "5"));
        QCOMPARE(text(StorageKeys::watchedMovies), QStringLiteral("7,5,"));

        QCoro::waitFor(player.saveToContinueWatching(ContentsType::movie, "5", 0.456));
        QCOMPARE(text(StorageKeys::continueWatchMovies), QStringLiteral("5-0.46,"));
        QCoro::waitFor(player.saveToContinueWatching(ContentsType::movie, "55", 0.3));
        QCoro::waitFor(player.saveToContinueWatching(ContentsType::movie, "5", 0.7));
        QCOMPARE(text(StorageKeys::continueWatchMovies), QStringLiteral("5-0.70,55-0.30,"));
        QCoro::waitFor(player.removeFromContinueWatching("5"));
        QCOMPARE(text(StorageKeys::continueWatchMovies), QStringLiteral("55-0.30,"));

        QCoro::waitFor(player.saveToContinueWatching(ContentsType::episod, "12:340", 0.25));
        QCOMPARE(text(StorageKeys::continueWatchEpisods), QStringLiteral("12:340-0.25,"));
    }

    void otherKindsDoNothing() {
        PlayerRepository player;
        QVERIFY(!QCoro::waitFor(player.liked(ContentsType::none, "1")));
        QVERIFY(!QCoro::waitFor(player.watched(ContentsType::program, "1")));
        QVERIFY(m_storage->getWatchedContents(ContentsType::program).isEmpty());
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::shared_ptr<StorageRepository> m_storage;
};

QTEST_GUILESS_MAIN(TestLists)
#include "tst_lists.moc"
