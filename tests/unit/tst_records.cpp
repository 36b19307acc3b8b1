#include "TestSupport.h"
#include "models/CastModel.h"
#include "models/ChannelModel.h"
#include "models/ContentModel.h"
#include "models/PanelRecords.h"

using namespace orvane;

namespace {
// Parses one JSON object; the parser outlives the map built from it.
struct Doc {
    simdjson::dom::parser parser;
    simdjson::dom::object object;
    explicit Doc(const char* json) { object = parser.parse(std::string_view(json)).get_object().value(); }
    DomMap map() const { return DomMap(object); }
};
}  // namespace

class TestRecords : public QObject {
    Q_OBJECT

private slots:
    void channelFields_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("archived");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("id");
        QTest::newRow("empty name") << QByteArray(R"({"stream_id":1,"name":""})") << "Unknown" << false
                                    << "ts"
                                    << "1";
        QTest::newRow("equals removed")
            << QByteArray(R"({"stream_id":"2","name":"A=B"})") << "AB" << false << "ts"
            << "2";
        QTest::newRow("archive number")
            << QByteArray(R"({"stream_id":3,"tv_archive":1})") << "Unknown" << true << "ts"
            << "3";
        QTest::newRow("archive text")
            << QByteArray(R"({"stream_id":4,"tv_archive":"1"})") << "Unknown" << false << "ts"
            << "4";
        QTest::newRow("no id") << QByteArray(R"({"container_extension":"m3u8"})") << "Unknown" << false
                               << "m3u8"
                               << "null";
        QTest::newRow("real id") << QByteArray(R"({"stream_id":5.0})") << "Unknown" << false << "ts"
                                 << "5.0";
    }
    void channelFields() {
        QFETCH(QByteArray, json);
        Doc doc(json.constData());
        const ChannelPtr c = ChannelModel::fromJson(doc.map());
        QTEST(c->title, "title");
        QTEST(c->tvArchived, "archived");
        QTEST(c->extension, "extension");
        QTEST(c->id, "id");
    }

    void wrongTypesFailTheRecord_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("icon number") << QByteArray(R"({"stream_id":1,"stream_icon":5})");
        QTest::newRow("stream_type number") << QByteArray(R"({"stream_id":1,"stream_type":1})");
        QTest::newRow("name number") << QByteArray(R"({"stream_id":1,"name":12})");
        QTest::newRow("liked text") << QByteArray(R"({"stream_id":1,"liked":"yes"})");
    }
    void wrongTypesFailTheRecord() {
        QFETCH(QByteArray, json);
        Doc doc(json.constData());
        QVERIFY_THROWS_EXCEPTION(RecordError, ChannelModel::fromJson(doc.map()));
    }

    void panelMovieMapping() {
        Doc doc(
            R"({"stream_id":123,"name":"Heat","category_id":7,"rating":7.5,"added":"1700000000","tmdb":949})");
        ViewingLists lists;
        lists.favorites = {"123"};
        lists.progress = ViewingLists::parseProgress({"1234-0.90", "123-0.45", "123-0.10"});
        const ContentPtr m = PanelRecords::content(doc.map(), ContentsType::movie, lists);
        QCOMPARE(m->id, QStringLiteral("123"));
        QCOMPARE(m->categoryId, QStringLiteral("7"));
        QCOMPARE(m->extension, QStringLiteral("mp4"));
        QCOMPARE(m->rating, QStringLiteral("7.5"));
        QCOMPARE(m->tmdb, QStringLiteral("949"));
        QVERIFY(m->liked);
        QVERIFY(!m->watched);
        QCOMPARE(m->progress, 0.45);

        Doc bare(R"({"series_id":9})");
        const ContentPtr s = PanelRecords::content(bare.map(), ContentsType::series, lists);
        QCOMPARE(s->rating, QStringLiteral("0"));
        QCOMPARE(s->added, QStringLiteral("0"));
        QCOMPARE(s->title, QStringLiteral("Unknown"));
        QCOMPARE(s->progress, 0.0);
    }

    void valueTextOfNumbers_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << QByteArray(R"({"v":1})") << "1";
        QTest::newRow("whole real") << QByteArray(R"({"v":1.0})") << "1.0";
        QTest::newRow("real") << QByteArray(R"({"v":8.26})") << "8.26";
        QTest::newRow("negative") << QByteArray(R"({"v":-3})") << "-3";
        QTest::newRow("bool") << QByteArray(R"({"v":true})") << "true";
        QTest::newRow("null") << QByteArray(R"({"v":null})") << "null";
        QTest::newRow("absent") << QByteArray(R"({})") << "null";
    }
    void valueTextOfNumbers() {
        QFETCH(QByteArray, json);
        Doc doc(json.constData());
        QTEST(valueText(doc.map().get("v")), "text");
    }

    void episodeAndProgrammeDefaults() {
        Doc ep(R"({"id":77})");
        const EpisodPtr e = EpisodModel::fromJson(ep.map());
        QCOMPARE(e->season, QStringLiteral("1"));
        QCOMPARE(e->extension, QStringLiteral("mp4"));
        QCOMPARE(e->duration, QStringLiteral("0"));

        for (const char* json : {R"({"id":1,"description":"","has_archive":1})",
                                 R"({"id":1,"description":"","has_archive":"1"})"}) {
            Doc p(json);
            QVERIFY(ProgramModel::fromJson(p.map())->hasArchive);
        }
        Doc noDescription(R"({"id":1,"title":"x"})");
        QVERIFY_THROWS_EXCEPTION(RecordError, ProgramModel::fromJson(noDescription.map()));
    }

    void castPictures() {
        Doc person(R"({"id":5,"name":"A"})");
        const CastPtr c = CastModel::fromJson(person.map(), "https://img.example");
        QCOMPARE(c->icon, QStringLiteral("https://img.example/t/p/w220_and_h330_face"));
        Doc movie(R"({"id":6,"poster_path":"/p.jpg","vote_average":7})");
        const CastMoviePtr m = CastMovieModel::fromJson(movie.map(), "https://img.example");
        QCOMPARE(m->icon, QStringLiteral("https://img.example/t/p/w220_and_h330_face/p.jpg"));
        QCOMPARE(m->rating, QStringLiteral("7"));
    }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
