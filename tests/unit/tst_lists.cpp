/*
 * Exercises list loading and the per-user lists kept in storage. loadList takes a reader for
 * stored text, a panel URL, a downloader and a build function, and returns a Built whose ok, list
 * and cacheText report the outcome. The tests check how it handles a build that throws and the
 * configured answer-size cap. forEachArrayBatch is checked against simdjson parsing the whole text
 * at once. QtTest runs init() before every slot, giving each one fresh core and data storage in a
 * new temporary directory, registered in ServiceRegistry, so each check reads back only what that
 * slot wrote.
 */
#include "FakeHttpServer.h"
#include "TestConfig.h"
#include "TestSupport.h"
#include "blocs/content/ContentBloc.h"
#include "repositories/content/ListLoad.h"
#include "repositories/player/PlayerRepository.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/config/AppConfig.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/AppConstants.h"

#include <QCoro/QCoroTask>

#include <simdjson.h>

using namespace orvane;
using test::FakeHttpServer;

class TestLists : public QObject {
    Q_OBJECT

private slots:
    // A list build that runs out of memory fails that list, from the store and from the panel
    // alike, and the load that waits for it finishes.
    void outOfMemoryFailsTheList_data() {
        // In the stored row, read returns text. In the panel row it returns nothing, so the text
        // has to come from the fake panel.
        QTest::addColumn<bool>("stored");
        QTest::newRow("stored text") << true;
        QTest::newRow("panel answer") << false;
    }
    void outOfMemoryFailsTheList() {
        QFETCH(bool, stored);
        FakeHttpServer panel([](const FakeHttpServer::Request&) {
            return FakeHttpServer::Answer{200, "[{}]"};
        });
        const auto read = [stored] { return stored ? QByteArray("[{}]") : QByteArray(); };
        int builds = 0;
        // build throws bad_alloc every time. loadList is expected to contain it, call build just
        // once, and return a failed Built with an empty list and empty cache text.
        const auto build = [&builds](const QByteArray&, bool) -> Built<int> {
            ++builds;
            throw std::bad_alloc();
        };
        auto task = loadList<int>(read, QUrl(panel.baseUrl() + "list"), std::make_shared<ListDownloader>(),
                                  build, 10000);
        // waitFor returning at all is part of the check: the load waiting on the failed build has
        // to finish.
        const Built<int> built = QCoro::waitFor(task);
        QCOMPARE(builds, 1);
        QVERIFY(!built.ok);
        QVERIFY(built.list.isEmpty() && built.cacheText.isEmpty());
    }

    // A list answer is parsed a run of elements at a time; cut anywhere, it is accepted exactly
    // when the whole text is one valid array, with the same elements.
    void arrayBatchesAcceptWhatTheWholeParses_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty array") << QByteArray(" [ ] \n");
        QTest::newRow("objects") << QByteArray("[{\"a\":1},{\"b\":[1,2,{\"c\":\"]\"}]},{}]");
        // Brackets and commas inside strings must not split elements.
        QTest::newRow("brackets and commas in strings")
            << QByteArray("[{\"a\":\"],[{,\"},{\"b\":\"\\\"]\\\\\"}]");
        // The escaped backslash means the quote after it closes the string. A splitter that only
        // looked at the preceding character would think the string stays open.
        QTest::newRow("escaped backslash before quote") << QByteArray("[{\"a\":\"x\\\\\"},{\"b\":\"y\"}]");
        QTest::newRow("scalars") << QByteArray("[1, \"two\", null, true, [3]]");
        QTest::newRow("trailing comma") << QByteArray("[{\"a\":1},]");
        QTest::newRow("two commas") << QByteArray("[{\"a\":1},,{\"b\":2}]");
        QTest::newRow("leading comma") << QByteArray("[,{\"a\":1}]");
        QTest::newRow("text after the array") << QByteArray("[{\"a\":1}] x");
        QTest::newRow("second array") << QByteArray("[1][2]");
        QTest::newRow("not closed") << QByteArray("[{\"a\":1},{\"b\":2}");
        QTest::newRow("string not closed") << QByteArray("[{\"a\":\"1},{\"b\":2}]");
        QTest::newRow("mismatched brackets") << QByteArray("[{\"a\":[1}],{\"b\":2}]");
        QTest::newRow("object at the top") << QByteArray("{\"a\":[1,2]}");
        QTest::newRow("bad UTF-8") << QByteArray("[{\"a\":\"\xff\"},{\"b\":2}]");
        QTest::newRow("control character in a string") << QByteArray("[{\"a\":\"\x01\"},{}]");
        QTest::newRow("nothing") << QByteArray("");
    }
    void arrayBatchesAcceptWhatTheWholeParses() {
        QFETCH(QByteArray, text);
        simdjson::dom::parser parser;
        // One parser is reused. count gives the array size, or nothing when the text is invalid or
        // not an array.
        const auto count = [&](std::string_view json) -> std::optional<size_t> {
            auto array = parser.parse(json.data(), json.size()).get_array();
            if (array.error()) return std::nullopt;
            return array.value_unsafe().size();
        };
        const std::optional<size_t> whole = count(std::string_view(text.constData(), size_t(text.size())));
        // Batch sizes 1, 8 and 1<<20 cover one element per piece, a few per piece, and the whole
        // array in one piece.
        for (const size_t batch : {size_t(1), size_t(8), size_t(1) << 20}) {
            size_t elements = 0;
            // Pieces arrive without the outer brackets, so each one is wrapped again before
            // parsing. The callback reports whether the wrapped piece parsed.
            const bool accepted = forEachArrayBatch(text, batch, [&](std::string_view piece) {
                const auto n = count("[" + std::string(piece) + "]");
                elements += n.value_or(0);
                return n.has_value();
            });
            // Acceptance must match whether the whole text parses as an array, and the pieces'
            // counts must add up to its size. For "[1, \"two\", null, true, [3]]" at batch 1, that
            // is five pieces of one element each, total 5.
            QCOMPARE(accepted, whole.has_value());
            if (accepted) QCOMPARE(elements, *whole);
        }
    }

    // An answer past the size cap (announced or sent) stops there and fails its list; one within
    // it is read.
    void answersPastTheCapFail_data() {
        QTest::addColumn<qsizetype>("bodyBytes");
        // -1 keeps the real length. Any positive value makes the server announce 1<<30 bytes
        // instead.
        QTest::addColumn<qsizetype>("announced");  // -1: the real length
        QTest::addColumn<bool>("ok");
        QTest::newRow("within the cap") << qsizetype(60000) << qsizetype(-1) << true;
        QTest::newRow("sent past the cap") << qsizetype(200000) << qsizetype(-1) << false;
        QTest::newRow("announced past the cap") << qsizetype(1000) << qsizetype(1) << false;
    }
    void answersPastTheCapFail() {
        QFETCH(qsizetype, bodyBytes);
        QFETCH(qsizetype, announced);
        QFETCH(bool, ok);
        // The previous cap is kept for restoring, and the cap is set to 64 KiB: 60000 bytes fit,
        // 200000 do not.
        const qint64 before = AppConfig::get().ANSWER_SIZE_LIMIT;
        test::configure([&](AppConfig& c) { c.ANSWER_SIZE_LIMIT = 64 * 1024; });
        // A bracketed run of spaces of exactly bodyBytes bytes, which is a valid empty array.
        QByteArray body = "[" + QByteArray(bodyBytes - 2, ' ') + "]";
        FakeHttpServer panel([&](const FakeHttpServer::Request&) {
            FakeHttpServer::Answer a{200, body};
            if (announced > 0) a.contentLength = qsizetype(1) << 30;
            return a;
        });
        // Empty stored text forces a download. build returns the length of the text it received,
        // so a passing row proves the whole body arrived, for example {60000}.
        auto task = loadList<int>([] { return QByteArray(); }, QUrl(panel.baseUrl() + "list"),
                                  std::make_shared<ListDownloader>(),
                                  [](const QByteArray& text, bool) {
                                      Built<int> b;
                                      b.ok = true;
                                      b.list = {int(text.size())};
                                      return b;
                                  },
                                  10000);
        const Built<int> built = QCoro::waitFor(task);
        // The cap is restored before the checks, because a failing QCOMPARE returns early and
        // would leave the small cap for later slots.
        test::configure([&](AppConfig& c) { c.ANSWER_SIZE_LIMIT = before; });
        QCOMPARE(built.ok, ok);
        if (ok) QCOMPARE(built.list, QList<int>{int(bodyBytes)});
    }

    void init() {
        QStandardPaths::setTestModeEnabled(true);
        m_dir = std::make_unique<QTemporaryDir>();
        // LOCAL_DATA_PATH must point at the new directory before the storage initialises.
        AppConstants::LOCAL_DATA_PATH = m_dir->path();
        m_storage = std::make_shared<StorageRepository>();
        QVERIFY(QCoro::waitFor(m_storage->initCoreStorage()).ok);
        QVERIFY(QCoro::waitFor(m_storage->initDataStroage("1")).ok);
        ServiceRegistry::instance().registerInstance(m_storage);
    }

    // liked toggles: the first call stores ",5" and the second removes it. Watching 5 again moves
    // it to the end, giving "7,5,". Resume entries are "id-progress," with two decimals (0.456
    // becomes 0.46), newest first, one per id. Saving 5 at 0.7 moves it to the front, and removing
    // "5" leaves "55" untouched. An episode id containing a colon is stored as it is, under its
    // own key.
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

    // For these kinds, liked and watched return false and nothing is stored for program.
    void otherKindsDoNothing() {
        PlayerRepository player;
        QVERIFY(!QCoro::waitFor(player.liked(ContentsType::none, "1")));
        QVERIFY(!QCoro::waitFor(player.watched(ContentsType::program, "1")));
        QVERIFY(m_storage->getWatchedContents(ContentsType::program).isEmpty());
    }

    // Clearing one kind's history empties exactly its watched and resume lists; favourites and
    // the other kinds' lists stay, and the records mirror the change.
    void clearingHistory_data() {
        QTest::addColumn<int>("kind");
        // Keys that must end up empty; every other key must keep its seeded "<key>-1" value.
        QTest::addColumn<QStringList>("emptied");
        QTest::newRow("movies") << int(ContentsType::movie)
                                << QStringList{StorageKeys::continueWatchMovies, StorageKeys::watchedMovies};
        QTest::newRow("series") << int(ContentsType::series)
                                << QStringList{StorageKeys::watchedEpisods, StorageKeys::watchedSeries};
        QTest::newRow("channels") << int(ContentsType::channel) << QStringList{StorageKeys::watchedChannels};
    }
    void clearingHistory() {
        QFETCH(int, kind);
        QFETCH(QStringList, emptied);
        const QStringList keys{StorageKeys::favoriteMovies,      StorageKeys::favoriteSeries,
                               StorageKeys::favoriteEpisods,     StorageKeys::favoriteChannels,
                               StorageKeys::watchedMovies,       StorageKeys::watchedSeries,
                               StorageKeys::watchedEpisods,      StorageKeys::watchedChannels,
                               StorageKeys::continueWatchMovies, StorageKeys::continueWatchEpisods};
        // Each key gets a distinct value, so a key cleared by mistake shows up.
        for (const QString& key : keys) m_storage->saveStringData(key, key + "-1");
        // Records start watched, liked and half played, so the checks can see which flags clearing
        // drops.
        auto record = [](const QString& id) {
            auto c = std::make_shared<ContentModel>();
            c->setId(id);
            c->watched = true;
            c->liked = true;
            c->progress = 0.5;
            return c;
        };
        auto channel = std::make_shared<ChannelModel>();
        channel->setId("3");
        channel->watched = true;
        ContentState seeded;
        seeded.status = ContentProcessStatus::LOADED;
        seeded.movies = {record("1")};
        seeded.series = {record("2")};
        seeded.channels = {channel};
        ContentBloc bloc;
        bloc.seed(seeded);
        bloc.clearLocalContent(ContentsType(kind));
        // Waits until the status reaches CLEARED, so the check holds even if clearing finishes
        // after the call returns.
        QTRY_COMPARE(bloc.state().status, ContentProcessStatus::CLEARED);
        for (const QString& key : keys)
            QCOMPARE(m_storage->getStringData(key), emptied.contains(key) ? QString() : key + "-1");
        const ContentPtr movie = bloc.state().movies.first(), series = bloc.state().series.first();
        // Only the cleared kind loses watched, and for movies progress drops to 0. liked survives
        // in every row.
        QCOMPARE(movie->watched, kind != int(ContentsType::movie));
        QCOMPARE(movie->progress, kind == int(ContentsType::movie) ? 0.0 : 0.5);
        QCOMPARE(series->watched, kind != int(ContentsType::series));
        QCOMPARE(bloc.state().channels.first()->watched, kind != int(ContentsType::channel));
        QVERIFY(movie->liked && series->liked);
    }

private:
    // A unique_ptr, so init can replace the directory for each slot. The old QTemporaryDir is
    // destroyed and, by its default, removes its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::shared_ptr<StorageRepository> m_storage;
};

QTEST_GUILESS_MAIN(TestLists)
#include "tst_lists.moc"
