/*
 * Checks how panel and M3U records are read and stored. Each test parses a JSON literal with
 * simdjson into a Doc and wraps it in a DomMap, then builds a record through the record's own
 * fromJson or through PanelRecords, which also takes the viewing lists. The getters' texts are
 * then compared, and a field of the wrong type is expected to throw RecordError. Other tests work
 * on storage directly: a record's texts sit in one allocation, copies and moves must carry whole
 * texts, M3U texts may live in a RecordPool that a copy outlives, and a channel's guide goes with
 * its record.
 */
#include "TestSupport.h"
#include "models/CastModel.h"
#include "models/ChannelModel.h"
#include "models/ContentModel.h"
#include "models/EpisodModel.h"
#include "models/PanelRecords.h"
#include "models/RecordJson.h"
#include "models/RecordPool.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace orvane;

namespace {
// Parses one JSON object; the parser outlives the map built from it.
struct Doc {
    // DOM values point into the parser's buffer, so the parser is declared before object and must
    // live as long as any DomMap built from it.
    simdjson::dom::parser parser;
    simdjson::dom::object object;
    explicit Doc(const char* json) { object = parser.parse(std::string_view(json)).get_object().value(); }
    DomMap map() const { return DomMap(object); }
};

// Maps a ContentModel field index to the key that toJson writes, so the order must follow the
// Field enum. It covers indices 0 to 9 only.
QString fieldName(int field) {
    static const char* const names[] = {"id",        "categoryId", "title",  "icon",    "rating",
                                        "extension", "added",      "m3uUrl", "trailer", "tmdb"};
    return QString::fromLatin1(names[field]);
}

// Works for any record type that has Field, Texts, FieldCount, setTexts, setText, text and textIs.
// Each field's text is its own index, Title gets the tested text, Icon gets one unit more, and
// M3uUrl is empty, so neighbouring stored lengths differ.
template <typename Record>
void storedTextsOf(const QString& big) {
    using F = typename Record::Field;
    Record r;
    typename Record::Texts texts;
    for (int f = 0; f < Record::FieldCount; ++f) texts[size_t(f)] = QString::number(f);
    texts[Record::Title] = big;
    texts[Record::Icon] = u'x' + big;  // one byte longer
    texts[Record::M3uUrl] = QString();
    r.setTexts(texts);
    for (int f = 0; f < Record::FieldCount; ++f) {
        QCOMPARE(r.text(F(f)), texts[size_t(f)]);
        QVERIFY(r.textIs(F(f), texts[size_t(f)]));
        // The requires-expression skips textView for a record type that has no such member, and
        // the code still compiles.
        if constexpr (requires(QString b) { r.textView(F(f), b); }) {
            QString buffer;
            QCOMPARE(r.textView(F(f), buffer).toString(), texts[size_t(f)]);
        }
    }
    // textIs must report a mismatch when another field's text is given, not merely match any
    // stored text.
    QVERIFY(!r.textIs(Record::Id, texts[Record::Title]));

    // Changes two texts in the copy, one of them growing from empty. The original must keep its
    // Title and its empty address, which shows the copy shares no text storage.
    Record copy = r;
    copy.setText(Record::Title, u"other");
    copy.setText(Record::M3uUrl, big + u'!');
    QCOMPARE(copy.text(Record::Title), QStringLiteral("other"));
    QCOMPARE(copy.text(Record::M3uUrl), big + u'!');
    QCOMPARE(copy.text(Record::Icon), texts[Record::Icon]);
    QCOMPARE(copy.text(Record::Id), texts[Record::Id]);
    QCOMPARE(r.text(Record::Title), texts[Record::Title]);
    QCOMPARE(r.text(Record::M3uUrl), QString());

    // Move assignment must bring over the copy's texts in full.
    r = std::move(copy);
    QCOMPARE(r.text(Record::Title), QStringLiteral("other"));
    // Default Texts set every field to empty.
    r.setTexts(typename Record::Texts{});
    for (int f = 0; f < Record::FieldCount; ++f) QVERIFY(r.text(F(f)).isEmpty());
}
}  // namespace

class TestRecords : public QObject {
    Q_OBJECT

private slots:
    // Rows: an empty name reads "Unknown", and '=' is removed from names, so "A=B" reads "AB".
    // tv_archive 1 as a number marks the channel archived, but "1" as text does not. The extension
    // defaults to "ts". A missing id reads "null", and a real id keeps its written form "5.0".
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
    // The record's own reading and the panel list's (straight from UTF-8) agree.
    void channelFields() {
        QFETCH(QByteArray, json);
        Doc doc(json.constData());
        // Builds the same entry both ways, with empty viewing lists for the panel reader. QTEST
        // compares each getter with the named column of the current row.
        for (const ChannelPtr& c :
             {ChannelModel::fromJson(doc.map()), PanelRecords::channel(doc.map(), {})}) {
            QTEST(c->title(), "title");
            QTEST(c->tvArchived, "archived");
            QTEST(c->extension(), "extension");
            QTEST(c->id(), "id");
        }
    }

    // A panel channel's marks come from the viewing lists, whatever the panel says; a value of
    // the wrong type fails the record.
    void panelChannelMarksAndTypes() {
        Doc marked(R"({"stream_id":7,"name":"Seven","liked":true,"watched":true,"category_id":3})");
        // With empty viewing lists, liked and watched stay false even though the entry says true.
        // The numeric category_id 3 reads as the text "3".
        const ChannelPtr plain = PanelRecords::channel(marked.map(), {});
        QVERIFY(!plain->liked && !plain->watched);
        QCOMPARE(plain->categoryId(), QStringLiteral("3"));
        ViewingLists lists;
        lists.favorites.insert(QStringLiteral("7"));
        // Id "7" is in the favourites, so only liked is set; watched stays false.
        const ChannelPtr liked = PanelRecords::channel(marked.map(), lists);
        QVERIFY(liked->liked && !liked->watched);
        Doc wrongType(R"({"stream_id":8,"stream_type":1})");
        // A numeric stream_type and a boolean stream_icon each fail the whole record.
        QVERIFY_THROWS_EXCEPTION(RecordError, PanelRecords::channel(wrongType.map(), {}));
        Doc wrongIcon(R"({"stream_id":8,"stream_icon":false})");
        QVERIFY_THROWS_EXCEPTION(RecordError, PanelRecords::channel(wrongIcon.map(), {}));
    }

    // A channel keeps its M3U texts in its one allocation, the stream address as part of the
    // channel address when it is one, and in a catalogue's pool when made by the parser. Each
    // text must come back whole, and a copy must outlive the pool.
    void channelM3uTexts_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("stream");
        QTest::addColumn<QString>("text");  // every other text
        QTest::addColumn<bool>("pooled");
        // Non-ASCII text, repeated in a row below so the address passes 255 bytes.
        const QString greek =
            QString::fromUtf8("\xce\x95\xce\xbb\xce\xbb\xce\xac\xce\xb4\xce\xb1 \xf0\x9f\x93\xba");
        // Only the rows whose stream is the whole address, or whose texts are all empty, keep
        // their texts outside the pool.
        QTest::newRow("stream before the options") << "http://h/1|User-Agent=x"
                                                   << "http://h/1"
                                                   << "a" << true;
        QTest::newRow("stream is the address") << "http://h/1"
                                               << "http://h/1"
                                               << "b" << false;
        QTest::newRow("stream elsewhere") << "http://h/1|X=1"
                                          << "http://other/2"
                                          << "c" << true;
        QTest::newRow("empty stream") << "|http://h/1"
                                      << ""
                                      << "d" << true;
        QTest::newRow("non-ASCII past 255 bytes")
            << "http://h/" + greek.repeated(20) + "|Referer=r"
            << "http://h/" + greek.repeated(20) << greek.repeated(12) << true;
        QTest::newRow("past a slab") << "http://h/" + QString(300000, u'x')
                                     << "http://h/" + QString(300000, u'x') << "e" << true;
        QTest::newRow("all empty") << ""
                                   << ""
                                   << "" << false;
    }
    // Every M3U field is derived from the row's text, including a negative fractional shift and an
    // empty header value, so each must come back exactly.
    void channelM3uTexts() {
        QFETCH(QString, address);
        QFETCH(QString, stream);
        QFETCH(QString, text);
        QFETCH(bool, pooled);
        M3uChannelInfo info;
        info.tvgId = text + "-id";
        info.tvgName = text;
        info.shiftHours = -2.5;
        info.catchupType = "shift";
        info.catchupDays = 3;
        info.catchupSource = text + "?utc={utc}";
        info.userAgent = text.isEmpty() ? QString() : "Agent " + text;
        info.referrer = QString();
        info.headers = {{"X-Token", text}, {"X-Empty", QString()}, {"X-Other", "v=" + text}};
        info.streamUrl = stream;

        // Compares the title, the address, every M3U field and the StreamUrl field against what
        // was set.
        const auto check = [&](const ChannelModel& c, const QString& title) {
            QCOMPARE(c.title(), title);
            QCOMPARE(c.m3uUrl(), address);
            QVERIFY(c.hasM3u());
            const std::optional<M3uChannelInfo> got = c.m3u();
            QVERIFY(got);
            QCOMPARE(got->tvgId, info.tvgId);
            QCOMPARE(got->tvgName, info.tvgName);
            QCOMPARE(got->shiftHours, info.shiftHours);
            QCOMPARE(got->catchupType, info.catchupType);
            QCOMPARE(got->catchupDays, info.catchupDays);
            QCOMPARE(got->catchupSource, info.catchupSource);
            QCOMPARE(got->userAgent, info.userAgent);
            QCOMPARE(got->referrer, info.referrer);
            QCOMPARE(got->headers, info.headers);
            QCOMPARE(got->streamUrl, info.streamUrl);
            QVERIFY(c.textIs(ChannelModel::StreamUrl, stream));
        };

        // Declared outside the block so it survives the pool's destruction.
        std::optional<ChannelModel> copy;
        {
            RecordPool pool;
            // A throwaway model with setM3u supplies every field's text, so the UTF-8 array holds
            // the M3U texts as the record itself derives them.
            ChannelModel model;
            model.setM3u(info);
            ChannelModel::Texts texts;
            for (int f = 0; f < ChannelModel::FieldCount; ++f)
                texts[size_t(f)] = model.text(ChannelModel::Field(f));
            texts[ChannelModel::Title] = text;
            texts[ChannelModel::M3uUrl] = address;
            // Keeps the UTF-8 bytes alive while the string views point into them during setTexts.
            std::array<QByteArray, ChannelModel::FieldCount> bytes;
            ChannelModel::Utf8Texts utf8;
            for (size_t f = 0; f < bytes.size(); ++f) {
                bytes[f] = texts[f].toUtf8();
                utf8[f] = std::string_view(bytes[f].constData(), size_t(bytes[f].size()));
            }
            const ChannelPtr c = pool.make<ChannelModel>();
            // The pool is passed only for pooled rows; with null, the channel holds its texts
            // itself.
            c->setTexts(utf8, pooled ? &pool : nullptr);
            // The numbers are set separately because setTexts takes only texts.
            c->setM3uNumbers(info.shiftHours, info.catchupDays);
            check(*c, text);
            copy = *c;
        }
        // Checked again after the pool has been destroyed, so the copy cannot be reading pool
        // memory.
        check(*copy, text);

        // Texts set one at a time keep the others, the stream address included.
        copy->setTitle("renamed");
        copy->setM3uUrl(address + "&more");
        QCOMPARE(copy->m3uUrl(), address + "&more");
        // Updates the expected address so check compares against the new one.
        address += "&more";
        check(*copy, "renamed");
        // Clearing the M3U data removes the info but keeps the title.
        copy->clearM3u();
        QVERIFY(!copy->hasM3u() && !copy->m3u());
        QCOMPARE(copy->title(), QStringLiteral("renamed"));
    }

    // Each row puts one field of the wrong type; a text where a boolean is expected fails too.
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
        // Wrong types fail ChannelModel::fromJson just as they fail PanelRecords::channel.
        QVERIFY_THROWS_EXCEPTION(RecordError, ChannelModel::fromJson(doc.map()));
    }

    // The movie's numbers are read as texts: rating 7.5 gives "7.5" and tmdb 949 gives "949", and
    // the extension defaults to "mp4". Progress entries are id, dash, fraction. "1234-0.90" does
    // not match id 123. Of the two entries for 123, the expected 0.45 is both the first and the
    // larger, and a progress entry does not set watched.
    void panelMovieMapping() {
        Doc doc(
            R"({"stream_id":123,"name":"Heat","category_id":7,"rating":7.5,"added":"1700000000","tmdb":949})");
        ViewingLists lists;
        lists.favorites = {"123"};
        lists.progress = ViewingLists::parseProgress({"1234-0.90", "123-0.45", "123-0.10"});
        const ContentPtr m = PanelRecords::content(doc.map(), ContentsType::movie, lists);
        QCOMPARE(m->id(), QStringLiteral("123"));
        QCOMPARE(m->categoryId(), QStringLiteral("7"));
        QCOMPARE(m->extension(), QStringLiteral("mp4"));
        QCOMPARE(m->rating(), QStringLiteral("7.5"));
        QCOMPARE(m->tmdb(), QStringLiteral("949"));
        QVERIFY(m->liked);
        QVERIFY(!m->watched);
        QCOMPARE(m->progress, 0.45);

        // A series with only an id reads rating "0", added "0" and title "Unknown", and gets
        // progress 0 since no list entry names "9".
        Doc bare(R"({"series_id":9})");
        const ContentPtr s = PanelRecords::content(bare.map(), ContentsType::series, lists);
        QCOMPARE(s->rating(), QStringLiteral("0"));
        QCOMPARE(s->added(), QStringLiteral("0"));
        QCOMPARE(s->title(), QStringLiteral("Unknown"));
        QCOMPARE(s->progress, 0.0);
    }

    // The movie and series texts are taken from the entry's UTF-8 as they are; each must read as
    // valueText, textField and nonEmptyText would give it.
    void panelTexts_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("series");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        using C = ContentModel;
        // Whole numbers keep their digits, even the largest unsigned 64-bit value, and a negative
        // sign stays.
        QTest::newRow("whole id") << QByteArray("{\"stream_id\":150000}") << false << int(C::Id) << "150000";
        QTest::newRow("huge id") << QByteArray("{\"stream_id\":18446744073709551615}") << false << int(C::Id)
                                 << "18446744073709551615";
        QTest::newRow("negative id") << QByteArray("{\"stream_id\":-4}") << false << int(C::Id) << "-4";
        // A missing id reads "null", and a series takes series_id over stream_id.
        QTest::newRow("no id") << QByteArray("{}") << false << int(C::Id) << "null";
        QTest::newRow("series id") << QByteArray("{\"series_id\":\"s9\",\"stream_id\":1}") << true
                                   << int(C::Id) << "s9";
        QTest::newRow("real rating") << QByteArray("{\"rating\":7.5}") << false << int(C::Rating) << "7.5";
        QTest::newRow("whole real rating")
            << QByteArray("{\"rating\":8.0}") << false << int(C::Rating) << "8.0";
        // A null rating reads "0", and a boolean reads "true".
        QTest::newRow("null rating") << QByteArray("{\"rating\":null}") << false << int(C::Rating) << "0";
        QTest::newRow("bool tmdb") << QByteArray("{\"tmdb\":true}") << false << int(C::Tmdb) << "true";
        // An array is written back as compact JSON text, with the space removed.
        QTest::newRow("array category")
            << QByteArray("{\"category_id\":[1, 2]}") << false << int(C::CategoryId) << "[1,2]";
        QTest::newRow("empty added") << QByteArray("{\"added\":\"\"}") << false << int(C::Added) << "0";
        // An empty added reads "0", and a series takes last_modified over added.
        QTest::newRow("series added")
            << QByteArray("{\"added\":\"5\",\"last_modified\":\"6\"}") << true << int(C::Added) << "6";
        QTest::newRow("empty name") << QByteArray("{\"name\":\"\"}") << false << int(C::Title) << "Unknown";
        // Escapes are decoded, and non-ASCII UTF-8 is kept as it is.
        QTest::newRow("escaped name") << QByteArray("{\"name\":\"a\\\"b\\u00e9\\n\"}") << false
                                      << int(C::Title) << QString::fromUtf8("a\"b\u00e9\n");
        QTest::newRow("non-ASCII name")
            << QByteArray("{\"name\":\"Am\xc3\xa9lie \xe2\x9c\x93 \xf0\x9f\x8e\xac\"}") << false
            << int(C::Title) << QString::fromUtf8("Am\xc3\xa9lie \xe2\x9c\x93 \xf0\x9f\x8e\xac");
        // A series takes cover over stream_icon, and youtube_trailer over trailer.
        QTest::newRow("series cover") << QByteArray("{\"cover\":\"c.png\",\"stream_icon\":\"s.png\"}") << true
                                      << int(C::Icon) << "c.png";
        QTest::newRow("series trailer") << QByteArray("{\"youtube_trailer\":\"yt\",\"trailer\":\"t\"}")
                                        << true << int(C::Trailer) << "yt";
        // An empty entry gives the default extension "mp4" and an empty address.
        QTest::newRow("default extension") << QByteArray("{}") << false << int(C::Extension) << "mp4";
        QTest::newRow("no address") << QByteArray("{}") << false << int(C::M3uUrl) << "";
    }
    // The getter and toJson must agree: the same text is read once directly and once from the JSON
    // under fieldName's key.
    void panelTexts() {
        QFETCH(QByteArray, json);
        QFETCH(bool, series);
        QFETCH(int, field);
        Doc doc(json.constData());
        const ContentPtr c =
            PanelRecords::content(doc.map(), series ? ContentsType::series : ContentsType::movie, {});
        QTEST(c->text(ContentModel::Field(field)), "text");
        QTEST(QJsonDocument(toJson(*c)).object().value(fieldName(field)).toString(), "text");
    }

    // Each row has one field of a type the content reader refuses, including a boolean extension
    // and an object trailer.
    void wrongTypesFailTheContent_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("name number") << QByteArray("{\"stream_id\":1,\"name\":12}");
        QTest::newRow("icon number") << QByteArray("{\"stream_id\":1,\"stream_icon\":5}");
        QTest::newRow("extension bool") << QByteArray("{\"stream_id\":1,\"container_extension\":true}");
        QTest::newRow("trailer object") << QByteArray("{\"stream_id\":1,\"trailer\":{}}");
    }
    void wrongTypesFailTheContent() {
        QFETCH(QByteArray, json);
        Doc doc(json.constData());
        QVERIFY_THROWS_EXCEPTION(RecordError, PanelRecords::content(doc.map(), ContentsType::movie, {}));
    }

    // The texts share one allocation, with short and long lengths stored differently; each must
    // come back whole, alone or beside the others, and a copy must not share them.
    void storedTexts_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("unit");
        QTest::newRow("empty") << 0 << "a";
        QTest::newRow("short") << 7 << "a";
        // Icon is one unit longer than Title, so 254 stores 254 and 255 bytes and 255 stores 255
        // and 256, which straddles the short and long length forms.
        QTest::newRow("255 bytes at most") << 254 << "a";
        QTest::newRow("256 bytes") << 255 << "a";
        QTest::newRow("past 64 KiB") << 70000 << "a";
        // 130 units of two UTF-8 bytes each make 260 bytes, past 255 although only 130 characters
        // are stored.
        QTest::newRow("two-byte UTF-8 past 255 bytes") << 130 << QString::fromUtf8("\xc3\xa9");
        // 3 units of four UTF-8 bytes each make 12 bytes, or 6 UTF-16 code units in a QString.
        QTest::newRow("surrogate pairs") << 3 << QString::fromUtf8("\xf0\x9f\x8e\xac");
    }
    // Movies, series and episodes keep their texts in one UTF-8 allocation of the record.
    void storedTexts() {
        QFETCH(int, length);
        QFETCH(QString, unit);
        const QString big = unit.repeated(length);
        storedTextsOf<ContentModel>(big);
        // QCOMPARE inside the helper returns only from the helper, so the test stops here after a
        // failure rather than checking the second type.
        if (QTest::currentTestFailed()) return;
        storedTextsOf<EpisodModel>(big);
    }

    // The live screen's guide of a channel stays with that record: copied and moved with it, gone
    // with it, and never seen by a record made later in the same place.
    void channelGuideGoesWithItsRecord() {
        auto now = std::make_shared<ProgramModel>();
        now->title = QStringLiteral("Now");
        const QList<ProgramPtr> list{now, std::make_shared<ProgramModel>()};
        // Raw aligned storage lets a record be built, destroyed and rebuilt in the same bytes with
        // placement new, so leftover guide data would show.
        alignas(ChannelModel) std::byte place[sizeof(ChannelModel)];
        auto* a = new (place) ChannelModel;
        QVERIFY(!a->programs() && !a->currentProgram());
        a->setGuide(list, now);
        QCOMPARE(*a->programs(), list);
        QCOMPARE(a->currentProgram(), now);

        // A copy gets the guide too, and clearing the copy's guide leaves the original's in place.
        ChannelModel copy = *a;
        QCOMPARE(*copy.programs(), list);
        copy.setGuide(std::nullopt, nullptr);
        QVERIFY(!copy.programs() && !copy.currentProgram());
        QCOMPARE(a->currentProgram(), now);

        // A move takes the guide and leaves the source with none; the same holds for move
        // assignment below.
        ChannelModel moved = std::move(*a);
        QCOMPARE(moved.currentProgram(), now);
        QVERIFY(!a->programs() && !a->currentProgram());
        *a = std::move(moved);
        QCOMPARE(*a->programs(), list);
        QVERIFY(!moved.currentProgram());
        copy = *a;
        QCOMPARE(copy.currentProgram(), now);

        // A record built with placement new needs its destructor called explicitly. The next
        // record made in those bytes starts with no guide.
        a->~ChannelModel();
        auto* b = new (place) ChannelModel;
        QVERIFY(!b->programs() && !b->currentProgram());
        b->setGuide(QList<ProgramPtr>(), nullptr);  // an empty guide is still one
        QVERIFY(b->programs() && b->programs()->isEmpty());
        b->~ChannelModel();
        // The copy still holds its current programme after both records in the raw storage are
        // gone.
        QCOMPARE(copy.currentProgram(), now);
    }

    // Numbers keep their written form, so 1.0 stays "1.0". A boolean reads "true", and null and an
    // absent key both read "null".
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

    // An episode with only an id gets season "1", extension "mp4" and duration "0". has_archive
    // counts as a number or as the text "1", unlike a channel's tv_archive. A programme without a
    // description key fails, even though an empty description is accepted.
    void episodeAndProgrammeDefaults() {
        Doc ep(R"({"id":77})");
        const EpisodPtr e = EpisodModel::fromJson(ep.map());
        QCOMPARE(e->season(), QStringLiteral("1"));
        QCOMPARE(e->extension(), QStringLiteral("mp4"));
        QCOMPARE(e->duration(), QStringLiteral("0"));

        for (const char* json : {R"({"id":1,"description":"","has_archive":1})",
                                 R"({"id":1,"description":"","has_archive":"1"})"}) {
            Doc p(json);
            QVERIFY(ProgramModel::fromJson(p.map())->hasArchive);
        }
        Doc noDescription(R"({"id":1,"title":"x"})");
        QVERIFY_THROWS_EXCEPTION(RecordError, ProgramModel::fromJson(noDescription.map()));
    }

    // A cast picture is the base address plus a fixed size path. A person with no picture gets
    // that path alone, and a movie appends its poster_path. vote_average 7 reads "7".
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

// Uses QCoreApplication, since no test here needs a GUI.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
