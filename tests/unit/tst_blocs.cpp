/*
 * Tests for the playlist, user and localization blocs: how playlist records are read from service
 * JSON, when a bloc publishes stateChanged, how a playlist selection is ordered against a list
 * update, and how the language code is stored. The blocs queue their work, so each test makes its
 * calls, waits with QTRY_VERIFY until idle(), and then compares what a spy or a logging lambda
 * recorded. A core store in a temporary directory is registered once, so the localization test can
 * read back what the bloc saved.
 */
#include "CoreStoreFixture.h"
#include "TestSupport.h"
#include "blocs/localization/LocalizationBloc.h"
#include "blocs/playlist/PlayListBloc.h"
#include "blocs/user/UserBloc.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/AppConstants.h"

#include <QCoro/QCoroTimer>
#include <QJsonDocument>
#include <QSignalSpy>

using namespace orvane;

namespace {
// A valid record with a URL and a name derived from the id; each call makes a new object, even for
// the same id.
PlayListPtr playlist(const QString& id) {
    return PlayListModel::fromJson(QJsonObject{{"id", id}, {"url", "http://x/" + id}, {"name", "P" + id}});
}
}  // namespace

class TestBlocs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        m_storage = test::registerCoreStore(m_dir.path() + "/localData");
        QVERIFY(m_storage);
    }

    void playlistRecordsFollowTheServiceRules_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isProtected");
        QTest::addColumn<bool>("isDemo");
        // Worked rows: a numeric id 0 is read as the text "0" and marks the demo; a missing or
        // empty name becomes "Unknown"; is_protected counts whether it is "1" or 1; a url that is
        // absent or not text rejects the record, which comes back as a null pointer.
        QTest::newRow("numeric demo id") << QByteArray(R"({"id":0,"url":"u"})") << true << "0"
                                         << "Unknown" << false << true;
        QTest::newRow("protected text")
            << QByteArray(R"({"id":"7","url":"u","name":"Mine","is_protected":"1"})") << true << "7"
            << "Mine" << true << false;
        QTest::newRow("protected number")
            << QByteArray(R"({"id":8,"url":"u","name":"","is_protected":1})") << true << "8"
            << "Unknown" << true << false;
        QTest::newRow("url not text") << QByteArray(R"({"id":"9","url":5})") << false << ""
                                      << "" << false << false;
        QTest::newRow("url missing") << QByteArray(R"({"id":"9"})") << false << ""
                                     << "" << false << false;
    }
    void playlistRecordsFollowTheServiceRules() {
        QFETCH(QByteArray, json);
        QFETCH(bool, valid);
        const auto model = PlayListModel::fromJson(QJsonDocument::fromJson(json).object());
        QCOMPARE(bool(model), valid);
        if (!valid) return;
        QTEST(model->id, "id");
        QTEST(model->name, "name");
        QTEST(model->isProtected, "isProtected");
        QTEST(model->isDemo, "isDemo");
    }

    void sameRecordsPublishNothingRebuiltRecordsDo() {
        PlayListBloc bloc;
        QSignalSpy spy(&bloc, &PlayListBloc::stateChanged);
        const QList<PlayListPtr> list = {playlist("1"), playlist("2")};
        bloc.updatePlayLists(list);
        QTRY_VERIFY(bloc.idle());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(bloc.state().status, PlayListProcessStatus::UPDATED);
        // The same record objects again publish nothing, while new objects with the same ids
        // publish again: the list only counts as unchanged when the same objects come back.
        bloc.updatePlayLists(list);
        QTRY_VERIFY(bloc.idle());
        QCOMPARE(spy.count(), 1);
        bloc.updatePlayLists({playlist("1"), playlist("2")});
        QTRY_VERIFY(bloc.idle());
        QCOMPARE(spy.count(), 2);
    }

    void selectionHoldsTheQueue() {
        PlayListBloc bloc;
        QStringList log;
        // A selector that takes 30 ms and logs its start and end, so the log shows whether any
        // later call ran while it was busy.
        bloc.setSelector([&](QObject*, QString id) -> QCoro::Task<> {
            log << "select " + id + " begins";
            co_await QCoro::sleepFor(std::chrono::milliseconds(30));
            log << "select " + id + " ends";
        });
        connect(&bloc, &PlayListBloc::stateChanged, this, [&] {
            log << QString("status %1 selected=%2 lists=%3")
                       .arg(int(bloc.state().status))
                       .arg(bloc.selectedPlaylistId())
                       .arg(bloc.playlistCount());
        });
        // The three calls queue: the selection runs to its end and publishes with no lists yet,
        // then the update publishes with one list, and the repeated selection runs no selector but
        // still publishes.
        bloc.selectPlayList(nullptr, "5", false);
        bloc.updatePlayLists({playlist("5")});
        bloc.selectPlayList(nullptr, "5", true);  // already selected: no selection run
        QTRY_VERIFY(bloc.idle());
        QCOMPARE(log, (QStringList{"select 5 begins", "select 5 ends", "status 2 selected=5 lists=0",
                                   "status 1 selected=5 lists=1", "status 2 selected=5 lists=1"}));
    }

    void everyLoginPublishesBothSteps() {
        UserBloc bloc;
        QList<std::pair<UserProcessStatus, QString>> seen;
        connect(&bloc, &UserBloc::stateChanged, this, [&] {
            seen.append({bloc.state().status, bloc.state().expireAt});
        });
        // Each of two identical expiry updates publishes both steps; the first step still carries
        // the previous expiry, which is empty the first time.
        bloc.updateExpired("1800000000");
        bloc.updateExpired("1800000000");
        QTRY_VERIFY(bloc.idle());
        using S = UserProcessStatus;
        QCOMPARE(seen, (QList<std::pair<S, QString>>{{S::EXPIRE_UPDATE, ""},
                                                     {S::EXPIRE_UPDATED, "1800000000"},
                                                     {S::EXPIRE_UPDATE, "1800000000"},
                                                     {S::EXPIRE_UPDATED, "1800000000"}}));
    }

    void languageIsStoredLowerCaseAndAlwaysPublished() {
        LocalizationBloc bloc;
        QList<std::pair<LocalizationProcessStatus, QString>> seen;
        connect(&bloc, &LocalizationBloc::stateChanged, this, [&] {
            seen.append({bloc.state().status, bloc.state().selectedCode});
        });
        // Both spellings select the same lower-cased code, and the second call is published in
        // full although nothing changed.
        bloc.selectLanguage("pt_BR");
        bloc.selectLanguage("pt_br");
        QTRY_VERIFY(bloc.idle());
        using S = LocalizationProcessStatus;
        QCOMPARE(seen,
                 (QList<std::pair<S, QString>>{
                     {S::SELECT, ""}, {S::SELECTED, "pt_br"}, {S::SELECT, "pt_br"}, {S::SELECTED, "pt_br"}}));
        QCOMPARE(m_storage->getCoreData(StorageKeys::languageCode), QStringLiteral("pt_br"));
    }

private:
    // Declared before the store so the store is destroyed first, while its directory still exists.
    QTemporaryDir m_dir;
    std::shared_ptr<StorageRepository> m_storage;
};

QTEST_GUILESS_MAIN(TestBlocs)
#include "tst_blocs.moc"
