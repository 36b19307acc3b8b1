// Play addresses, player settings, the track choosers, the overlay's status machine and the
// players' saving and skipping rules, against a scripted engine.
#include "CoreStoreFixture.h"
#include "FakeEngine.h"
#include "TestConfig.h"

#include "ChannelPlayerModel.h"
#include "EpisodeStripModel.h"
#include "PlayerControlModel.h"
#include "PlayerScreenModel.h"
#include "blocs/content/ContentBloc.h"
#include "blocs/episods/EpisodsBloc.h"
#include "repositories/player/PlayerRepository.h"
#include "repositories/playlist/PanelAddress.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/util/UtilRepository.h"
#include "views/shell/Shell.h"
#include "views/widgets/AppKey.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvane;
using test::FakeEngine;

namespace {

// Records what the overlay does to the window.
class FakeWindow : public WindowControl {
public:
    // Each call the overlay makes on the window is appended here as short text, for example resize
    // to 1300 by 800 as "size 1300x800". Tests compare whole slices of this list, so both the
    // order and the exact wording of the calls matter.
    QStringList log;
    // The value isMaximized reports. The picture-mode test sets it to true, and leaving picture
    // mode then logs "maximized" before "show", so the overlay brings back the state the window
    // had.
    bool maximized = false;
    void setMinimumSize(QSize s) override { log << QString("min %1x%2").arg(s.width()).arg(s.height()); }
    void setMaximumSize(QSize s) override { log << QString("max %1x%2").arg(s.width()).arg(s.height()); }
    void resize(QSize s) override { log << QString("size %1x%2").arg(s.width()).arg(s.height()); }
    void moveTo(QPoint p) override { log << QString("at %1,%2").arg(p.x()).arg(p.y()); }
    void center() override { log << "center"; }
    // QString::arg has no bool overload, so the flag is logged as the integer 1 or 0. That is why
    // the tests expect "top 1" and "top 0".
    void setAlwaysOnTop(bool on) override { log << QString("top %1").arg(on); }
    void showMaximized() override { log << "maximized"; }
    void showNormal() override { log << "normal"; }
    bool isMaximized() const override { return maximized; }
    void show() override { log << "show"; }
    void setFullScreen(bool on) override { log << QString("full %1").arg(on); }
    // The window never reports full screen, so the tests see only the overlay's requests through
    // setFullScreen.
    bool isFullScreen() const override { return false; }
    // A fixed screen that picture mode places its small window against. A 350 by 220 window in the
    // right corner lands at 1920 − 350 = 1570, and in the bottom corner at 1080 − 220 = 860.
    QRect screenArea() const override { return {0, 0, 1920, 1080}; }
};

// Builds a programme whose start and stop are whole seconds written as decimal text, which is the
// form the address builder parses. The archive flag defaults to true, so only rows that pass false
// have no catch-up.
ProgramPtr program(qint64 start, qint64 stop, bool archive = true, const QString& title = "VGl0bGU=") {
    auto p = std::make_shared<ProgramModel>();
    p->start = QString::number(start);
    p->stop = QString::number(stop);
    p->hasArchive = archive;
    p->title = title;
    return p;
}

// The extension defaults to m3u8, but panel live addresses still end in .ts. The M3U address lies
// under a live path named by the id, which the M3U tests expect back unchanged.
ChannelPtr channel(const QString& id, const QString& ext = "m3u8") {
    auto c = std::make_shared<ChannelModel>();
    c->setId(id);
    c->setTitle("Channel " + id);
    c->setExtension(ext);
    c->setM3uUrl("http://m3u.example/live/" + id);
    return c;
}

// A movie in the given category, with the mkv extension that panel movie addresses keep. The
// progress is a fraction of the length, and the resume question reads it.
ContentPtr movie(const QString& id, const QString& category, double progress = 0) {
    auto m = std::make_shared<ContentModel>();
    m->setId(id);
    m->setCategoryId(category);
    m->setTitle("Movie " + id);
    m->setExtension("mkv");
    m->progress = progress;
    m->setM3uUrl("http://m3u.example/movie/" + id);
    return m;
}

// The stored continue-watching entry of an id ("id-progress"), or empty.
QString continueEntry(StorageRepository& storage, const QString& key, const QString& id) {
    // The stored list is comma-separated "key-progress" items. section('-', 0, 0) keeps the text
    // before the first dash, so "3:101-0.50" matches the key "3:101". The first match is returned.
    for (const QString& e : storage.getStringData(key).split(','))
        if (e.section('-', 0, 0) == id) return e;
    return {};
}

}  // namespace

// QtTest calls initTestCase once, then init, the slot and cleanup around each test. Each "_data"
// slot feeds its rows to the slot of the same name, one run per row.
class TestPlayback : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The stores write into this temporary directory, which is removed when the test object
        // goes away.
        QVERIFY(m_dir.isValid());
        // One storage serves every test, so settings a test writes stay unless cleanup clears them
        // or a later test overwrites them.
        m_storage = test::registerStores(m_dir.path());
        QVERIFY(m_storage);
    }

    void init() {
        // The expected panel addresses below use "user/pass" and this host, so every row that
        // changes neither of them compares against these values.
        m_panel = PanelAddress{"http://panel.example:8080", "user", "pass"}.source();
        // channelPlayerReusesThePlayingStream expects the engine to receive this agent as its own
        // option.
        m_panel.userAgent = "Agent/1.0";
        // The M3U source copies the panel account and changes only its kind, so any difference
        // between the two in a test comes from the kind alone.
        m_m3u = m_panel;
        m_m3u.kind = ActiveSource::Kind::M3u;
        // A fresh one each time: no dialog or toast carries over.
        m_util = std::make_shared<UtilRepository>();
        ServiceRegistry::instance().registerInstance(m_util);
        // Tests read the dialogs and toasts the player raised through m_shell, so the player must
        // find this same instance in the registry.
        m_shell = std::make_shared<Shell>();
        ServiceRegistry::instance().registerInstance(m_shell);
        // A new player repository is registered before each test, together with the util
        // repository and the shell.
        ServiceRegistry::instance().registerInstance(std::make_shared<PlayerRepository>());
    }

    // Stored settings a test changed are put back whether or not it passed.
    void cleanup() {
        // An empty value reads as nothing stored: the hardware-decoding rows show that "" falls
        // back to the build default. The continue-watching and watched lists are not reset here,
        // so each test that checks them first sets them itself.
        for (const QString& key :
             {StorageKeys::subtitleSize, StorageKeys::subtitleColor, StorageKeys::subtitleEnabled,
              StorageKeys::pipPosition, StorageKeys::hardwareDecoding})
            m_storage->saveCoreData(key, QString());
        // hardwareDecodingSetting changes the build default, so it is set back to on for the tests
        // that follow.
        test::configure([&](AppConfig& c) { c.HARDWARE_DECODING = true; });
    }

    // Credentials go into the path as single encoded segments: "#" would otherwise cut the
    // address short and "/" would split the account in two.
    void playAddresses_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("expected");
        const QString host = "http://panel.example:8080";
        // The live row passes m3u8 as its extension, and the address still ends in .ts.
        QTest::newRow("live is always ts") << "live"
                                           << "m3u8"
                                           << "user"
                                           << "pass" << host + "/live/user/pass/12345.ts";
        QTest::newRow("movie keeps mkv") << "movie"
                                         << "mkv"
                                         << "user"
                                         << "pass" << host + "/movie/user/pass/12345.mkv";
        QTest::newRow("episode under series") << "series"
                                              << "mp4"
                                              << "user"
                                              << "pass" << host + "/series/user/pass/12345.mp4";
        // Each reserved character becomes a percent escape: space %20, & %26, # %23, / %2F and %
        // %25. The user name and the password each stay one path segment.
        QTest::newRow("live: space & # / %") << "live"
                                             << "ts"
                                             << "a b&c"
                                             << "p#w/%x" << host + "/live/a%20b%26c/p%23w%2F%25x/12345.ts";
        // Non-ASCII text is escaped as its UTF-8 bytes, and "+" becomes %2B so that it cannot be
        // read as a space.
        QTest::newRow("movie: + and letters outside ASCII")
            << "movie"
            << "mkv" << QString::fromUtf8("jörg+1") << QString::fromUtf8("пароль")
            << host + "/movie/j%C3%B6rg%2B1/%D0%BF%D0%B0%D1%80%D0%BE%D0%BB%D1%8C/12345.mkv";
        // A password that already looks escaped has its "%" escaped again, giving %2541. The
        // server then reads back "%41" as it was typed, not "A".
        QTest::newRow("episode: ? and an encoded-looking password")
            << "series"
            << "mp4"
            << "who?"
            << "%41" << host + "/series/who%3F/%2541/12345.mp4";
    }
    void playAddresses() {
        QFETCH(QString, kind);
        QFETCH(QString, ext);
        QFETCH(QString, user);
        QFETCH(QString, password);
        ActiveSource source = m_panel;
        source.username = user;
        source.password = password;
        // QTEST compares the result with this row's "expected" column.
        QTEST(PlayerRepository::getPlayUrl(source, kind, "12345", ext), "expected");
    }

    void programAddresses_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        // An empty expected value stands for std::nullopt. The slot turns that into an empty
        // string with value_or.
        QTest::addColumn<QString>("expected");  // empty: no address
        // A fixed UTC instant. The start in the address is written in UTC as "YYYY-MM-DD:HH-MM".
        const qint64 t = QDateTime(QDate(2026, 12, 16), QTime(20, 0), Qt::UTC).toSecsSinceEpoch();
        const QString host = "http://panel.example:8080/streaming/timeshift.php?";
        const QString base = host + "username=user&password=pass&stream=77";
        // The duration is in whole minutes: 5400 s / 60 = 90.
        QTest::newRow("ninety minutes") << QString::number(t) << QString::number(t + 5400) << "0"
                                        << "user"
                                        << "pass" << base + "&start=2026-12-16:20-00&duration=90";
        // 89 × 60 + 59 = 5399 s, and whole minutes give 89, not 90. The minutes are cut off, not
        // rounded.
        QTest::newRow("89:59 truncates") << QString::number(t) << QString::number(t + 89 * 60 + 59) << "0"
                                         << "user"
                                         << "pass" << base + "&start=2026-12-16:20-00&duration=89";
        // An offset of 3600 moves the start an hour earlier, from 20-00 to 19-00. The duration,
        // 1800 / 60 = 30, does not change.
        QTest::newRow("panel an hour ahead") << QString::number(t) << QString::number(t + 1800) << "3600"
                                             << "user"
                                             << "pass" << base + "&start=2026-12-16:19-00&duration=30";
        // A start that is not a whole number of seconds gives no address at all, and no rounded
        // one.
        QTest::newRow("start not whole") << "1700000000.5"
                                         << "1700003600"
                                         << "0"
                                         << "user"
                                         << "pass"
                                         << "";
        // A stop that does not parse as a number also gives no address.
        QTest::newRow("stop not a number") << "1700000000"
                                           << "soon"
                                           << "0"
                                           << "user"
                                           << "pass"
                                           << "";
        // Query values: "&" would start a new parameter, "+" would read as a space.
        QTest::newRow("account with & # + % and spaces")
            << QString::number(t) << QString::number(t + 1800) << "0"
            << "a b&c=d"
            << "p#w+/%x"
            << host +
                   "username=a%20b%26c%3Dd&password=p%23w%2B%2F%25x&stream=77&start=2026-12-16:20-00&"
                   "duration=30";
        // In the query the account is escaped as UTF-8 too: "ë" becomes %C3%AB.
        QTest::newRow("account outside ASCII")
            << QString::number(t) << QString::number(t + 1800) << "0" << QString::fromUtf8("zoë") << "pw"
            << host + "username=zo%C3%AB&password=pw&stream=77&start=2026-12-16:20-00&duration=30";
    }
    void programAddresses() {
        QFETCH(QString, start);
        QFETCH(QString, stop);
        QFETCH(QString, offset);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, expected);
        ActiveSource source = m_panel;
        // The offset column is text, and toLongLong turns it into seconds.
        source.timeOffset = offset.toLongLong();
        source.username = user;
        source.password = password;
        ProgramModel p;
        p.start = start;
        p.stop = stop;
        const auto url = PlayerRepository::getProgramPlayUrl(source, "77", p);
        // value_or makes "no address" compare equal to an empty expected value.
        QCOMPARE(url.value_or(QString()), expected);
    }

    // For an M3U source the live, catch-up and movie addresses are each the record's own M3U
    // address. The panel paths and the programme times play no part.
    void m3uPlaylistsPlayTheRecordsOwnAddress() {
        auto c = channel("5");
        const ProgramPtr p = program(1000, 2000);
        QCOMPARE(PlayerRepository::liveAddress(m_m3u, *c), c->m3uUrl());
        QCOMPARE(PlayerRepository::programAddress(m_m3u, *c, p.get(), 3000).value_or(QString()), c->m3uUrl());
        QCOMPARE(PlayerRepository::movieAddress(m_m3u, *movie("9", "1")),
                 QString("http://m3u.example/movie/9"));
        // The user agent is the engine's own option, not a header line beside it.
        QVERIFY(PlayerRepository::streamHeaders().isEmpty());
    }

    void storedSettings() {
        // The defaults when nothing is stored: size 40, opaque white text, subtitles on.
        QCOMPARE(PlayerRepository::getSubtitleSize(), 40.0);
        QCOMPARE(PlayerRepository::getSubtitleColor(false), QColor::fromRgba(0xFFFFFFFF));
        // With the true flag the colour has alpha 221, whatever the stored colour is.
        QCOMPARE(PlayerRepository::getSubtitleColor(true).alpha(), 221);
        QVERIFY(PlayerRepository::getSubtitleEnabled());
        // "0" turns subtitles off, and the next read sees it at once.
        m_storage->saveCoreData(StorageKeys::subtitleEnabled, "0");
        QVERIFY(!PlayerRepository::getSubtitleEnabled());
        // The colour is stored as the decimal text of its ARGB value, and fromRgba reads it back
        // unchanged.
        m_storage->saveCoreData(StorageKeys::subtitleColor, QString::number(0x80FF0000u));
        QCOMPARE(PlayerRepository::getSubtitleColor(false), QColor::fromRgba(0x80FF0000u));
        // Sizes are stored with one decimal place, so 44 is kept as "44.0".
        PlayerRepository::saveSubtitleSize(44);
        QCOMPARE(m_storage->getCoreData(StorageKeys::subtitleSize), QString("44.0"));
    }

    // The stored choice wins; without a readable one, the build's default.
    void hardwareDecodingSetting_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("buildDefault");
        QTest::addColumn<bool>("hardware");
        QTest::newRow("nothing stored, build on") << "" << true << true;
        QTest::newRow("nothing stored, build off") << "" << false << false;
        QTest::newRow("turned off") << "0" << true << false;
        QTest::newRow("turned on") << "1" << false << true;
        // Text that is neither "0" nor "1" counts as unreadable, and the build default applies.
        QTest::newRow("unreadable: the build's") << "yes" << false << false;
    }
    void hardwareDecodingSetting() {
        QFETCH(QString, stored);
        QFETCH(bool, buildDefault);
        // configure changes the build default for this row only; cleanup sets it back to true.
        test::configure([&](AppConfig& c) { c.HARDWARE_DECODING = buildDefault; });
        m_storage->saveCoreData(StorageKeys::hardwareDecoding, stored);
        QTEST(PlayerRepository::getHardwareDecoding(), "hardware");
        // The screen model's engine decoding must agree with the repository setting in every row.
        QCOMPARE(PlayerScreenModel::engineDecoding() == MpvEngine::Decoding::Hardware,
                 PlayerRepository::getHardwareDecoding());
    }

    // The video information beside the picture size names the decoder in use.
    void videoInformationNamesTheDecoder_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("decoder");
        QTest::addColumn<QString>("sizeText");
        QTest::addColumn<QString>("decoderText");
        // "no" and, from older engines, "false" both mean software decoding and show as "SW". Any
        // other decoder name shows as "HW " followed by that name.
        QTest::newRow("software") << QSize(1920, 1080) << "no"
                                  << "1920 x 1080"
                                  << "SW";
        QTest::newRow("software, older engine") << QSize(1920, 1080) << "false"
                                                << "1920 x 1080"
                                                << "SW";
        QTest::newRow("direct hardware") << QSize(3840, 2160) << "vaapi"
                                         << "3840 x 2160"
                                         << "HW vaapi";
        QTest::newRow("copy-back hardware") << QSize(3840, 2160) << "nvdec-copy"
                                            << "3840 x 2160"
                                            << "HW nvdec-copy";
        // With no picture size yet, both texts stay empty and no size signal is sent.
        QTest::newRow("no picture yet") << QSize() << "vaapi"
                                        << ""
                                        << "";
    }
    void videoInformationNamesTheDecoder() {
        QFETCH(QSize, size);
        QFETCH(QString, decoder);
        FakeEngine e;
        PlayerControlModel c;
        c.start({&e, ContentsType::channel, channel("1"), nullptr, nullptr, false, false});
        // With the watch stopped, only the test's own tick() calls move the model on, so each step
        // happens exactly when the test asks for it.
        c.stopWatch();
        QSignalSpy info(&c, &PlayerControlModel::videoSizeChanged);
        e.setPlaying(true);
        e.setDuration(60);
        e.setVideoSize(size);
        e.setDecoder(decoder);
        // A single tick reads the size and the decoder from the engine.
        c.tick();
        QTEST(c.videoSizeText(), "sizeText");
        QTEST(c.decoderText(), "decoderText");
        // A valid size gives exactly one videoSizeChanged. An invalid one gives none.
        QCOMPARE(info.size(), size.isValid() ? 1 : 0);
    }

    // Each step is 10 s and is clamped to 0 … duration. Forward from 95 gives 95 + 10 = 105, which
    // is clamped to 100. Back from 7 gives −3, which is clamped to 0.
    void seekSteps_data() {
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("duration");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<double>("expected");
        QTest::newRow("forward in the middle") << 30.5 << 100.0 << true << 40.5;
        QTest::newRow("forward 5 s before the end") << 95.0 << 100.0 << true << 100.0;
        QTest::newRow("forward exactly 10 s before") << 90.0 << 100.0 << true << 100.0;
        QTest::newRow("back in the middle") << 30.5 << 100.0 << false << 20.5;
        QTest::newRow("back at 7 s") << 7.0 << 100.0 << false << 0.0;
        QTest::newRow("back at 10 s") << 10.0 << 100.0 << false << 0.0;
    }
    void seekSteps() {
        QFETCH(double, position);
        QFETCH(double, duration);
        QFETCH(bool, forward);
        FakeEngine e;
        e.setDuration(duration);
        e.setPosition(position);
        // seekPreview is the backward step here, the counterpart of seekForward.
        forward ? PlayerRepository::seekForward(e) : PlayerRepository::seekPreview(e);
        // Each call makes exactly one seek, even when it is clamped at an end.
        QCOMPARE(e.seeks.size(), 1);
        QTEST(e.seeks.first(), "expected");
    }

    // The rows are "auto", then "no", then each real track that has a name. The height is 250 plus
    // 50 per row, at most 600: 3 rows give 400, 4 give 450, 6 give 550, and 10 would give 750, so
    // they give 600.
    void trackChoices_data() {
        QTest::addColumn<QList<MediaTrack>>("tracks");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("rows");  // empty: the toast instead
        QTest::addColumn<int>("selected");
        // The expected height of the track dialog.
        QTest::addColumn<double>("height");
        const MediaTrack eng{"1", "eng", "", ""};
        const MediaTrack bare{"2", "", "", ""};
        const MediaTrack named{"3", "", "Director", ""};
        // With no real track there is no choice at all, and the caller shows a toast instead.
        QTest::newRow("no real track") << QList<MediaTrack>{} << "auto" << QStringList{} << -1 << 0.0;
        // Track "2" has empty second and third fields and is dropped. Current "3" is at index 3 of
        // auto, no, 1, 3.
        QTest::newRow("nameless track dropped, current among rows")
            << QList<MediaTrack>{eng, bare, named} << "3" << QStringList{"auto", "no", "1", "3"} << 3
            << 450.0;
        // The current track is the dropped nameless one, so it has no row and the selection is −1.
        QTest::newRow("current nameless: no row selected")
            << QList<MediaTrack>{eng, bare} << "2" << QStringList{"auto", "no", "1"} << -1 << 400.0;
        QList<MediaTrack> four, eight;
        // Tracks 1 to 4 go to "four" and tracks 5 to 8 go to "eight", so together they make eight
        // tracks.
        for (int i = 1; i <= 8; ++i)
            (i <= 4 ? four : eight) << MediaTrack{QString::number(i), "l" + QString::number(i), "", ""};
        // The current track "no" is row 1.
        QTest::newRow("six rows: 550")
            << four << "no" << QStringList{"auto", "no", "1", "2", "3", "4"} << 1 << 550.0;
        // Eight tracks plus "auto" and "no" make ten rows, and the height stops at 600.
        QTest::newRow("ten rows: at most 600")
            << (four + eight) << "auto" << QStringList{"auto", "no", "1", "2", "3", "4", "5", "6", "7", "8"}
            << 0 << 600.0;
    }
    void trackChoices() {
        QFETCH(QList<MediaTrack>, tracks);
        QFETCH(QString, current);
        QFETCH(QStringList, rows);
        const auto choice = PlayerRepository::trackChoices(tracks, current);
        // There is a choice exactly when rows are expected.
        QCOMPARE(choice.has_value(), !rows.isEmpty());
        if (!choice) return;
        QStringList ids;
        for (const auto& t : choice->rows) ids << t.id;
        QCOMPARE(ids, rows);
        QTEST(choice->selected, "selected");
        QTEST(choice->dialogHeight, "height");
    }

    void trackChooserSelectsOnlyOnConfirm() {
        FakeEngine e;
        PlayerControlModel c;
        c.start({&e, ContentsType::movie, nullptr, movie("1", "1"), nullptr, false, false});
        // The movie engine has no tracks yet, so no dialog opens and the "no_subtitle" toast shows
        // instead.
        c.openSubtitleTracks();
        QCOMPARE(m_shell->dialogs()->count(), 0);
        QVERIFY(m_shell->toasts()->showing());
        QCOMPARE(m_shell->toasts()->text(), qtTrId("no_subtitle"));

        // The first list holds the audio tracks and the second the subtitles: choosing row 2 of
        // the audio dialog later selects audio track "1".
        e.setTracks({{"1", "eng", "", ""}}, {{"1", "eng", "", ""}, {"2", "fra", "Forced", ""}});
        e.setCurrentSubtitle("1");
        c.openSubtitleTracks();
        QCOMPARE(m_shell->dialogs()->count(), 1);
        const auto* d = m_shell->dialogs()->top();
        // Four subtitle rows (auto, no, 1, 2) give 250 + 4 × 50 = 450.
        QCOMPARE(d->height, 450.0);
        QCOMPARE(d->width, 400.0);
        // The current subtitle "1" is row 2.
        QCOMPARE(d->options["selected"].toInt(), 2);
        // Row 3 is track "2"; its label is its title "Forced" in upper case.
        QCOMPARE(d->options["rows"].toList()[3].toMap()["label"].toString(), QString("FORCED"));
        // Dismissing the dialog must select nothing: the engine gets a track only when a row is
        // chosen.
        m_shell->dialogs()->dismiss(d->id);  // cancel
        QCOMPARE(e.subtitleSelections, QStringList{});
        c.openSubtitleTracks();
        // Row 1 is "no", which turns subtitles off.
        m_shell->dialogs()->choose(m_shell->dialogs()->top()->id, 1);
        QCOMPARE(e.subtitleSelections, QStringList{"no"});
        QCOMPARE(m_shell->dialogs()->count(), 0);

        // Audio rows are auto, no, 1, so row 2 selects audio track "1".
        c.openAudioTracks();
        m_shell->dialogs()->choose(m_shell->dialogs()->top()->id, 2);
        QCOMPARE(e.audioSelections, QStringList{"1"});
        // The watch is stopped again because the subtitle dialogs may have started it.
        c.stopWatch();
    }

    // Each letter is one tick's engine state: b buffering, n playing without a duration,
    // p playing with one, s neither playing nor buffering, x playing but waiting for data.
    void statusMachine_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("reloads");
        QTest::addColumn<int>("waitTicks");
        QTest::addColumn<int>("restarts");
        // The status values as ints, so the rows can hold them in int columns.
        const int B = PlayerStatus::Buffering, P = PlayerStatus::Playing, E = PlayerStatus::Error;
        // Each buffering tick adds one to waitTicks. At 21 the player is still loading.
        QTest::newRow("21 waiting ticks still load") << QString(21, 'b') << B << 0 << 21 << 0;
        // The 22nd waiting tick in a row means no signal. waitTicks stays at 21 and no reload is
        // asked.
        QTest::newRow("the 22nd is no signal") << QString(22, 'b') << E << 0 << 21 << 0;
        // Playing with no duration counts as waiting, just like buffering.
        QTest::newRow("no duration counts as waiting") << QString(22, 'n') << E << 0 << 21 << 0;
        // Each stopped tick re-opens the stream, up to three times: three reloads, and the fourth
        // stop means no signal.
        QTest::newRow("three re-opens, then no signal") << "ssss" << E << 3 << 0 << 3;
        // b b s b p: the stop re-opens once, then playing with a duration sets Playing and clears
        // both the restart and the wait counts.
        QTest::newRow("good playback resets") << "bbsbp" << P << 1 << 0 << 0;
        // Once in error, loading and stopping do not leave it; only good playback does.
        QTest::newRow("error stays without good playback") << QString(22, 'b') + "sbs" << E << 0 << 21 << 0;
        // One playing tick with a duration clears the error.
        QTest::newRow("error left by good playback") << QString(22, 'b') + "p" << P << 0 << 0 << 0;
        // Buffering while playing with a duration is a stall, and 22 such ticks also end in no
        // signal.
        QTest::newRow("a stall while playing waits") << "p" + QString(22, 'x') << E << 0 << 21 << 0;
        // Waiting ticks between stops do not clear the restart count, so the fourth stop still
        // ends in error after three reloads.
        QTest::newRow("restarts survive waiting") << "sbsbsbs" << E << 3 << 1 << 3;
        // After no signal the stream is tried again every 15 s, and the picture stays meanwhile.
        QTest::newRow("no signal: quiet retry at 15 s") << "ssss" + QString(14, 's') << E << 3 << 0 << 3;
        // In error, 15 more ticks bring a fourth reload, which is the quiet retry. The restart
        // count stays at 3.
        QTest::newRow("no signal: retried at 15 s") << "ssss" + QString(15, 's') << E << 4 << 0 << 3;
        // 30 ticks bring two retries, so there are five reloads in all.
        QTest::newRow("no signal: and every 15 s") << "ssss" + QString(30, 's') << E << 5 << 0 << 3;
        // Buffering ticks count toward the 15-tick retry too, and the status stays Error, so the
        // no-signal picture stays while the retry loads.
        QTest::newRow("no signal: loading keeps the picture")
            << "ssss" + QString(15, 'b') << E << 4 << 0 << 3;
        // Good playback after the retry gives Playing and clears the restarts.
        QTest::newRow("no signal: the retry plays") << "ssss" + QString(15, 's') + "bp" << P << 4 << 0 << 0;
    }
    void statusMachine() {
        QFETCH(QString, script);
        FakeEngine e;
        PlayerControlModel c;
        c.start({&e, ContentsType::channel, channel("1"), nullptr, nullptr, false, false});
        c.stopWatch();
        QSignalSpy reloads(&c, &PlayerControlModel::reloadRequested);
        for (QChar step : script) {
            // "b" and "x" buffer, "n", "p" and "x" play, and only "p" and "x" have a duration.
            e.setBuffering(step == 'b' || step == 'x');
            e.setPlaying(step == 'n' || step == 'p' || step == 'x');
            e.setDuration(step == 'p' || step == 'x' ? 60 : 0);
            // One step of the script is one watch tick.
            c.tick();
        }
        QTEST(c.status(), "status");
        QTEST(int(reloads.size()), "reloads");
        QTEST(c.waitTicks(), "waitTicks");
        QTEST(c.restarts(), "restarts");
    }

    // The spinner waits a moment: a channel that starts at once never shows it; one that keeps
    // loading shows it until it plays or gives up.
    void loadingIndicatorWaits_data() {
        // Empty means the engine keeps loading after the spinner shows.
        QTest::addColumn<QString>("after");  // what the engine does once the spinner could show
        QTest::addColumn<bool>("shown");
        QTest::newRow("still loading") << "" << true;
        QTest::newRow("plays") << "p" << false;
        QTest::newRow("no signal") << QString(22, 'b') << false;
    }
    void loadingIndicatorWaits() {
        QFETCH(QString, after);
        FakeEngine e;
        PlayerControlModel c;
        c.start({&e, ContentsType::channel, channel("1"), nullptr, nullptr, false, false});
        c.stopWatch();
        QSignalSpy shown(&c, &PlayerControlModel::loadingShownChanged);
        // A quick start: playing before the delay is over.
        c.skip(true);
        // skip starts a new load, which begins as Buffering.
        QCOMPARE(c.status(), int(PlayerStatus::Buffering));
        e.setPlaying(true);
        e.setDuration(60);
        c.tick();
        // Waiting twice the delay makes sure a spinner timer would have fired by now if it were
        // still armed.
        QTest::qWait(2 * PlayerControlModel::kLoadingDelayMs);
        QCOMPARE(shown.size(), 0);
        // A slow one.
        e.setPlaying(false);
        e.setBuffering(true);
        // This time the engine is still buffering when the delay runs out.
        c.skip(true);
        // QTRY_VERIFY keeps polling while the event loop runs, so the delay timer can fire.
        QTRY_VERIFY(c.showLoading());
        for (QChar step : after) {
            e.setBuffering(step == 'b');
            e.setPlaying(step == 'p');
            c.tick();
        }
        // Each loadingShownChanged flips the spinner, so an odd count must match it being shown.
        QCOMPARE(c.showLoading(), shown.size() % 2 == 1);
        QTEST(c.showLoading(), "shown");
    }

    // Pausing stops the watch from judging the engine: 30 ticks with an idle engine change no
    // status and ask no reload.
    void pausedWatchChangesNothing() {
        FakeEngine e;
        PlayerControlModel c;
        c.start({&e, ContentsType::movie, nullptr, movie("1", "1"), nullptr, false, false});
        c.stopWatch();
        // playOrPause pauses both the model and the engine.
        c.playOrPause();
        QVERIFY(c.paused());
        QVERIFY(e.paused());
        QSignalSpy reloads(&c, &PlayerControlModel::reloadRequested);
        for (int i = 0; i < 30; ++i) c.tick();
        // The status stays None, not Buffering or Error.
        QCOMPARE(c.status(), int(PlayerStatus::None));
        QCOMPARE(reloads.size(), 0);
    }

    // The bars: a new pointer place shows them and they hide after the delay even while the
    // pointer rests there (the scene keeps repeating that place while video draws); movement
    // while they show does not keep them up; leaving hides them at once; keys never show them.
    void overlayVisibility() {
        // setHideDelay shortens the hide delay to 300 ms so the test can wait for it.
        FakeEngine e;
        PlayerControlModel c;
        c.setHideDelay(300);
        c.start({&e, ContentsType::movie, nullptr, movie("1", "1"), nullptr, false, false});
        c.stopWatch();
        // The arrows are handled, since handleKeyboard returns true, but while the bars are hidden
        // they do not show them.
        QVERIFY(c.handleKeyboard(AppKey::Up));
        QVERIFY(c.handleKeyboard(AppKey::Right));
        QVERIFY(!c.overlayVisible());

        c.pointerAt(100, 100);
        QVERIFY(c.overlayVisible());
        // The pointer moves 1 px every 20 ms for at most ten steps, about 200 ms. The next line
        // still sees the bars hide, so movement while they show does not keep them up.
        for (int i = 0; i < 10 && c.overlayVisible(); ++i) {
            c.pointerAt(100 + i, 100);
            QTest::qWait(20);
        }
        // QTRY_VERIFY waits for the 300 ms hide timer.
        QTRY_VERIFY(!c.overlayVisible());
        // The same place reported again is no movement.
        for (int i = 0; i < 5; ++i) c.pointerAt(109, 100);
        QVERIFY(!c.overlayVisible());
        // A place different from the last one is movement, and it shows the bars.
        c.pointerAt(300, 200);
        QVERIFY(c.overlayVisible());
        // Leaving the player hides the bars at once, without waiting for the delay.
        c.leave();
        QVERIFY(!c.overlayVisible());
        // Back over the player at the place it left from counts as movement.
        c.pointerAt(300, 200);
        // After leave, the same place as before counts as new.
        QVERIFY(c.overlayVisible());
        c.leave();
        // A tap shows the bars even with the pointer gone.
        c.tap();
        QVERIFY(c.overlayVisible());

        // A second model on the same engine, started as a preview through the sixth field of the
        // start arguments.
        PlayerControlModel preview;
        preview.start({&e, ContentsType::channel, channel("1"), nullptr, nullptr, true, false});
        preview.stopWatch();
        // In a preview a tap does not show the bars.
        preview.tap();
        QVERIFY(!preview.overlayVisible());
    }

    void keys_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("pictureMode");
        QTest::addColumn<int>("key");
        QTest::addColumn<double>("volume");
        QTest::addColumn<bool>("backAtOnce");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<double>("volumeAfter");
        // The kinds as ints, to fit the int column.
        const int ch = int(ContentsType::channel), mv = int(ContentsType::movie);
        // On live TV Escape sends backRequested at once, with no question.
        QTest::newRow("escape on live leaves")
            << ch << false << int(AppKey::Escape) << 100.0 << true << false << 100.0;
        // On a movie Escape asks "stop_playback" first, and back comes only after yes.
        QTest::newRow("escape on a movie asks")
            << mv << false << int(AppKey::Escape) << 100.0 << false << true << 100.0;
        // In picture mode Escape returns to the big window and neither leaves nor asks.
        QTest::newRow("escape in picture mode")
            << ch << true << int(AppKey::Escape) << 100.0 << false << false << 100.0;
        QTest::newRow("enter in picture mode")
            << mv << true << int(AppKey::Enter) << 100.0 << false << false << 100.0;
        // The volume goes up in steps of 10 and stops at 200: 190 gives 200, and 200 stays 200.
        QTest::newRow("up at 200") << mv << false << int(AppKey::Up) << 200.0 << false << false << 200.0;
        QTest::newRow("up at 190") << mv << false << int(AppKey::Up) << 190.0 << false << false << 200.0;
        QTest::newRow("down at 0") << mv << false << int(AppKey::Down) << 0.0 << false << false << 0.0;
        // The volume goes down in steps of 10 and stops at 0: 100 gives 90.
        QTest::newRow("down at 100") << mv << false << int(AppKey::Down) << 100.0 << false << false << 90.0;
    }
    void keys() {
        QFETCH(int, kind);
        QFETCH(bool, pictureMode);
        QFETCH(int, key);
        QFETCH(double, volume);
        QFETCH(bool, asks);
        FakeEngine e;
        e.setVolume(volume);
        PlayerControlModel c;
        auto window = std::make_shared<FakeWindow>();
        c.setWindowControl(window);
        // Both a channel and a movie are passed, so the same arguments serve either kind.
        c.start({&e, ContentsType(kind), channel("1"), movie("1", "1"), nullptr, false, false});
        c.stopWatch();
        if (pictureMode) c.setPictureMode(true);
        QSignalSpy back(&c, &PlayerControlModel::backRequested);
        QVERIFY(c.handleKeyboard(key));
        QTEST(!back.isEmpty(), "backAtOnce");
        QCOMPARE(m_shell->dialogs()->count() == 1, asks);
        if (asks) {
            // The question's title and its height of 250.
            QCOMPARE(m_shell->dialogs()->top()->title, qtTrId("stop_playback"));
            QCOMPARE(m_shell->dialogs()->top()->height, 250.0);
            // Yes on the question is what finally sends backRequested.
            m_shell->dialogs()->yes(m_shell->dialogs()->top()->id);
            QCOMPARE(back.size(), 1);
        }
        QTEST(e.volume(), "volumeAfter");
        // Escape or Enter in the small window is the way back to the big one.
        QVERIFY(!c.pictureMode());
        // Leaving picture mode writes seven window entries, and the first two are the minimum and
        // the size of the big window, 1300 by 800.
        if (pictureMode)
            QCOMPARE(window->log.mid(window->log.size() - 7, 2),
                     (QStringList{"min 1300x800", "size 1300x800"}));
    }

    // A remote reaches every button: Enter (or Menu) shows the bars on play or pause, the arrows
    // walk the rows, Enter presses, Escape hides them; the sequence is keys, then what is focused
    // and which request the last Enter made.
    void barsByKeys_data() {
        // A kind and a key sequence go in; the focused button and the request the keys caused come
        // out.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("focused");
        QTest::addColumn<QString>("did");
        using B = PlayerControlModel::Button;
        const int mv = int(ContentsType::movie), ep = int(ContentsType::episod),
                  ch = int(ContentsType::channel);
        // Short names keep the key lists below readable.
        const int E = AppKey::Enter, L = AppKey::Left, R = AppKey::Right, U = AppKey::Up, D = AppKey::Down;
        // The first Enter shows the bars with Play/Pause focused and does not press it.
        QTest::newRow("enter shows them on play") << mv << QList<int>{E} << int(B::PlayPause) << "";
        QTest::newRow("menu does too") << mv << QList<int>{int(AppKey::Menu)} << int(B::PlayPause) << "";
        // The second Enter presses Play/Pause and pauses.
        QTest::newRow("enter on play pauses") << mv << QList<int>{E, E} << int(B::PlayPause) << "paused";
        // Three Lefts from Play/Pause reach Subtitle and four reach Audio. The row ends there, so
        // further Lefts stay on Audio.
        QTest::newRow("left twice to audio, stops there")
            << mv << QList<int>{E, L, L, L, L, L, L} << int(B::Audio) << "";
        QTest::newRow("subtitles") << mv << QList<int>{E, L, L, L, E} << int(B::Subtitle) << "subtitle";
        QTest::newRow("audio") << mv << QList<int>{E, L, L, L, L, E} << int(B::Audio) << "audio";
        // Four Rights reach Settings, and the row ends at FullScreen.
        QTest::newRow("right to the end")
            << mv << QList<int>{E, R, R, R, R, R, R, R} << int(B::FullScreen) << "";
        QTest::newRow("settings") << mv << QList<int>{E, R, R, R, R, E} << int(B::Settings) << "settings";
        // On a channel two Rights from Play/Pause reach Next, and Enter asks the next channel
        // through skipRequested(true).
        QTest::newRow("next") << ch << QList<int>{E, R, R, E} << int(B::Next) << "next";
        // Up walks the volume column from Play/Pause: one Up is VolumeDown and four end at Back at
        // its top.
        QTest::newRow("up the volume column to back")
            << mv << QList<int>{E, U, U, U, U} << int(B::Back) << "";
        // Enter on VolumeDown lowers the volume from 100 to 90.
        QTest::newRow("volume down") << mv << QList<int>{E, U, E} << int(B::VolumeDown) << "volume 90";
        // Two Ups and then a Right reach PictureIn, and Enter switches to picture mode.
        QTest::newRow("picture mode") << mv << QList<int>{E, U, U, R, E} << int(B::PictureIn) << "picture";
        // On a movie Down from Play/Pause has nowhere to go.
        QTest::newRow("down from play, no episodes on a movie")
            << mv << QList<int>{E, D} << int(B::PlayPause) << "";
        // On an episode Down moves onto the episode strip, and Enter asks for the episodes with no
        // bar button focused.
        QTest::newRow("episodes below play") << ep << QList<int>{E, D, E} << int(B::None) << "episodes";
        // Escape hides the bars and clears the focus.
        QTest::newRow("escape hides them")
            << mv << QList<int>{E, L, int(AppKey::Escape)} << int(B::None) << "hidden";
        // With the bars already hidden, a second Escape asks the stop question.
        QTest::newRow("escape then escape asks")
            << mv << QList<int>{E, int(AppKey::Escape), int(AppKey::Escape)} << int(B::None) << "asks";
    }
    void barsByKeys() {
        QFETCH(int, kind);
        QFETCH(QList<int>, keys);
        QFETCH(QString, did);
        FakeEngine e;
        e.setVolume(100);
        e.setPlaying(true);
        e.setTracks({{"1", "eng", "English", "aac"}}, {{"2", "eng", "English", "srt"}});
        auto episode = std::make_shared<EpisodModel>();
        episode->setId("11");
        PlayerControlModel c;
        auto window = std::make_shared<FakeWindow>();
        c.setWindowControl(window);
        // Only the episode kind sets the last flag. Down reaches the episode strip only in that
        // case.
        c.start({&e, ContentsType(kind), channel("1"), movie("1", "1"), episode, false,
                 kind == int(ContentsType::episod)});
        c.stopWatch();
        QSignalSpy skips(&c, &PlayerControlModel::skipRequested);
        QSignalSpy episodes(&c, &PlayerControlModel::episodesRequested);
        QVERIFY(!c.overlayVisible());
        // Every key in these sequences must be handled.
        for (int k : keys) QVERIFY(c.handleKeyboard(k));
        QTEST(c.focusedButton(), "focused");
        // Later checks overwrite earlier ones, so an open dialog wins over the rest. "hidden" is
        // given only when nothing else happened.
        QString happened;
        if (c.paused()) happened = "paused";
        if (c.settingsOpen()) happened = "settings";
        if (c.pictureMode()) happened = "picture";
        // The first argument of skipRequested is true for next and false for previous.
        if (!skips.isEmpty()) happened = skips.first().first().toBool() ? "next" : "previous";
        if (!episodes.isEmpty()) happened = "episodes";
        // Any volume change shows up as "volume N".
        if (e.volume() != 100) happened = QString("volume %1").arg(e.volume());
        if (m_shell->dialogs()->count() == 1) {
            const QString title = m_shell->dialogs()->top()->title;
            happened = title == qtTrId("subtitle")      ? "subtitle"
                       : title == qtTrId("audio_track") ? "audio"
                                                        : "asks";
        }
        // "hidden" means the keys ended with no request and no bars.
        if (happened.isEmpty() && !c.overlayVisible()) happened = "hidden";
        QTEST(happened, "did");
        // The strip takes over from the bars.
        if (did == "episodes") QVERIFY(!c.overlayVisible());
    }

    // While the bars are hidden the arrows seek and set the volume as before, each with a short
    // indication of where it went.
    void hiddenKeysShowWhatTheyDid_data() {
        // Each row gives a key, the starting position and volume, and the kind, text and fraction
        // of the indication expected.
        QTest::addColumn<int>("key");
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("volume");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("fraction");
        // Right seeks 10 s: 60 + 10 = 70 of 600, shown as "MM : SS / MM : SS", with 70/600 of the
        // bar filled.
        QTest::newRow("forward") << int(AppKey::Right) << 60.0 << 100.0 << "position"
                                 << "01 : 10 / 10 : 00" << 70.0 / 600;
        // 595 + 10 is clamped to 600, so the bar is full.
        QTest::newRow("forward near the end") << int(AppKey::Right) << 595.0 << 100.0 << "position"
                                              << "10 : 00 / 10 : 00" << 1.0;
        // 7 − 10 is clamped to 0.
        QTest::newRow("back near the start") << int(AppKey::Left) << 7.0 << 100.0 << "position"
                                             << "00 : 00 / 10 : 00" << 0.0;
        // The volume fraction is taken out of 200: 110 / 200 = 0.55.
        QTest::newRow("volume up") << int(AppKey::Up) << 60.0 << 100.0 << "volume"
                                   << "110" << 0.55;
        // The volume is already at 0, so it stays there and the indication shows 0.
        QTest::newRow("volume down at 0") << int(AppKey::Down) << 60.0 << 0.0 << "volume"
                                          << "0" << 0.0;
    }
    void hiddenKeysShowWhatTheyDid() {
        QFETCH(int, key);
        QFETCH(double, position);
        QFETCH(double, volume);
        FakeEngine e;
        e.setDuration(600);
        e.setPosition(position);
        e.setVolume(volume);
        PlayerControlModel c;
        c.start({&e, ContentsType::movie, nullptr, movie("1", "1"), nullptr, false, false});
        c.stopWatch();
        QSignalSpy osd(&c, &PlayerControlModel::osdChanged);
        // With the bars hidden the key acts at once and neither shows the bars nor focuses a
        // button.
        QVERIFY(c.handleKeyboard(key));
        QVERIFY(!c.overlayVisible());
        QCOMPARE(c.focusedButton(), int(PlayerControlModel::Button::None));
        QTEST(c.osd().value("kind").toString(), "kind");
        QTEST(c.osd().value("text").toString(), "text");
        QFETCH(double, fraction);
        // The fraction is compared with a tolerance because it is a division of doubles.
        QVERIFY(qAbs(c.osd().value("fraction").toDouble() - fraction) < 1e-6);
        // It goes by itself.
        QTRY_VERIFY_WITH_TIMEOUT(c.osd().isEmpty(), PlayerControlModel::kOsdMs + 1000);
        // osdChanged fires twice: once when the indication appears and once when it goes.
        QCOMPARE(osd.size(), 2);
    }

    // The settings panel by keys: Up and Down walk its nine rows, Left and Right move the
    // subtitle size, Enter chooses, Escape closes it and leaves the focus on its button.
    void settingsPanelByKeys() {
        // A starting size of 40 makes the step arithmetic below easy to follow.
        m_storage->saveCoreData(StorageKeys::subtitleSize, "40");
        FakeEngine e;
        PlayerControlModel c;
        c.start({&e, ContentsType::movie, nullptr, movie("1", "1"), nullptr, false, false});
        c.stopWatch();
        const auto press = [&](QList<int> keys) {
            for (int k : keys) QVERIFY(c.handleKeyboard(k));
        };
        // Enter shows the bars, four Rights reach Settings, and Enter opens the panel with its
        // first row focused.
        press({AppKey::Enter, AppKey::Right, AppKey::Right, AppKey::Right, AppKey::Right, AppKey::Enter});
        QVERIFY(c.settingsOpen());
        QCOMPARE(c.panelFocus(), 0);
        // Enter on the row two below the top sets the speed to 2.0. Choosing a value closes the
        // panel and leaves the focus on Settings.
        press({AppKey::Down, AppKey::Down, AppKey::Enter});
        QCOMPARE(e.speed(), 2.0);
        QVERIFY(!c.settingsOpen());
        QCOMPARE(c.focusedButton(), int(PlayerControlModel::Button::Settings));
        press({AppKey::Enter});
        // Down stops at the last row however often it is pressed.
        for (int i = 0; i < 20; ++i) press({AppKey::Down});
        QCOMPARE(c.panelFocus(), PlayerControlModel::kPanelRows - 1);
        // Two Ups from the last row reach the size row. Each Right adds 8: 40 → 48 → 56, and each
        // change is stored at once.
        press({AppKey::Up, AppKey::Up, AppKey::Right, AppKey::Right});
        QCOMPARE(c.panelFocus(), PlayerControlModel::kPanelSizeRow);
        QCOMPARE(c.panelSubtitleSize(), 56.0);
        QCOMPARE(m_storage->getCoreData(StorageKeys::subtitleSize), QString("56.0"));
        // Left takes 8 away again.
        press({AppKey::Left});
        QCOMPARE(c.panelSubtitleSize(), 48.0);
        // Escape closes only the panel, and the bars stay up.
        press({AppKey::Escape});
        QVERIFY(!c.settingsOpen());
        QVERIFY(c.overlayVisible());
        QCOMPARE(c.focusedButton(), int(PlayerControlModel::Button::Settings));
    }

    // Subtitles rise above the bottom bar while the bars show, and come back down when they go
    // (also in picture mode, where there are no bars); the preview never moves them.
    void subtitlesRiseAboveTheBars() {
        // The engine keeps each subtitle lift in e.lifts, so the test can read the whole history.
        FakeEngine e;
        PlayerControlModel c;
        c.setWindowControl(std::make_shared<FakeWindow>());
        c.start({&e, ContentsType::movie, nullptr, movie("1", "1"), nullptr, false, false});
        c.stopWatch();
        // While the bars are hidden, setting the share changes nothing on the engine.
        c.setBottomBarShare(0.25);
        QVERIFY(e.lifts.isEmpty());
        // Showing the bars lifts the subtitles by the bottom bar's share.
        c.pointerAt(10, 10);
        QCOMPARE(e.lifts, (QList<double>{0.25}));
        // While the bars show, a new share is passed on at once.
        c.setBottomBarShare(0.3);  // the window changed size
        c.leave();
        // Leaving hides the bars and drops the lift back to 0.
        QCOMPARE(e.lifts, (QList<double>{0.25, 0.3, 0.0}));
        QVERIFY(c.handleKeyboard(AppKey::Enter));
        // Showing the bars by key lifts the subtitles again by the current share.
        QCOMPARE(e.lifts.last(), 0.3);
        c.setPictureMode(true);
        // Picture mode has no bars, so the lift falls to 0.
        QCOMPARE(e.lifts.last(), 0.0);
        c.setPictureMode(false);
        QVERIFY(c.handleKeyboard(AppKey::Escape));
        // Escape hides the bars and drops the lift to 0.
        QCOMPARE(e.lifts.last(), 0.0);
        {
            // An overlay that goes while its bars show puts them back on the engine it leaves.
            PlayerControlModel full;
            // A second model on the same engine, inside a block so that it is destroyed while its
            // bars show.
            full.start({&e, ContentsType::channel, channel("1"), nullptr, nullptr, false, false});
            full.stopWatch();
            full.setBottomBarShare(0.2);
            full.tap();
            QCOMPARE(e.lifts.last(), 0.2);
        }
        // When that model is destroyed with its bars up, it sets the lift back to 0 on the engine.
        QCOMPARE(e.lifts.last(), 0.0);
        const auto before = e.lifts.size();
        PlayerControlModel preview;
        preview.start({&e, ContentsType::channel, channel("1"), nullptr, nullptr, true, false});
        preview.stopWatch();
        preview.setBottomBarShare(0.2);
        preview.pointerAt(5, 5);
        // A preview sends no lift at all, even with the pointer over it.
        QCOMPARE(e.lifts.size(), before);
    }

    void leavingA43PlayerRestoresTheWindow() {
        FakeEngine e;
        PlayerControlModel c;
        auto window = std::make_shared<FakeWindow>();
        c.setWindowControl(window);
        c.start({&e, ContentsType::channel, channel("1"), nullptr, nullptr, false, false});
        c.stopWatch();
        e.setSpeed(2);
        // Choosing aspect 1 resizes the window to 1080 by 800 and centres it.
        c.chooseAspect(1);
        QCOMPARE(window->log, (QStringList{"size 1080x800", "center"}));
        window->log.clear();
        // Going back restores 1300 by 800, centres the window and resets the speed from 2 to 1.
        c.goBack();
        QCOMPARE(window->log, (QStringList{"size 1300x800", "center"}));
        QCOMPARE(e.speed(), 1.0);
    }

    void pictureMode_data() {
        QTest::addColumn<int>("corner");
        QTest::addColumn<QString>("at");
        // Corner 0 is the bottom right: x is 1920 − 350 = 1570 and y is 1080 − 220 = 860.
        QTest::newRow("bottom right") << 0 << "at 1570,860";
        QTest::newRow("top right") << 1 << "at 1570,0";
        QTest::newRow("top left") << 2 << "at 0,0";
        // Corner 3 is read from storage only, and it places the window at the bottom left.
        QTest::newRow("bottom left, stored only") << 3 << "at 0,860";
        // Any other stored number falls back to the bottom right.
        QTest::newRow("anything else") << 9 << "at 1570,860";
    }
    void pictureMode() {
        QFETCH(int, corner);
        QFETCH(QString, at);
        m_storage->saveCoreData(StorageKeys::pipPosition, QString::number(corner));
        FakeEngine e;
        PlayerControlModel c;
        auto window = std::make_shared<FakeWindow>();
        // The window starts maximized, so picture mode first makes it normal and leaving makes it
        // maximized again.
        window->maximized = true;
        c.setWindowControl(window);
        c.start({&e, ContentsType::movie, nullptr, movie("1", "1"), nullptr, false, false});
        c.stopWatch();
        QSignalSpy switched(&c, &PlayerControlModel::pictureModeSwitched);
        c.setPictureMode(true);
        // Entering picture mode: set a minimum of 200 by 150, leave maximized, resize to 350 by
        // 220, move to the corner, set a maximum of 1200 by 800, show, and keep on top.
        QCOMPARE(window->log,
                 (QStringList{"min 200x150", "normal", "size 350x220", at, "max 1200x800", "show", "top 1"}));
        window->log.clear();
        c.setPictureMode(false);
        // Leaving picture mode: back to the big window's size, centred, the maximum raised to the
        // whole screen, maximized again, shown, and no longer on top.
        QCOMPARE(window->log, (QStringList{"min 1300x800", "size 1300x800", "center", "max 1920x1080",
                                           "maximized", "show", "top 0"}));
        // pictureModeSwitched fires once per switch.
        QCOMPARE(switched.size(), 2);
    }

    void settingsPanel() {
        m_storage->saveCoreData(StorageKeys::subtitleSize, "12");
        FakeEngine e;
        PlayerControlModel c;
        c.start({&e, ContentsType::movie, nullptr, movie("1", "1"), nullptr, false, false});
        c.stopWatch();
        // A stored 12 is below the slider's range, so the panel shows the minimum, 20.
        QCOMPARE(c.panelSubtitleSize(), 20.0);
        QSignalSpy sized(&c, &PlayerControlModel::subtitleSizeChosen);
        // A chosen size is stored as "44.0" and announced once.
        c.chooseSubtitleSize(44);
        QCOMPARE(m_storage->getCoreData(StorageKeys::subtitleSize), QString("44.0"));
        QCOMPARE(sized.size(), 1);
        c.openSettings(true);
        // Choosing a speed applies it to the engine and closes the panel.
        c.chooseRate(2.0);
        QCOMPARE(e.speed(), 2.0);
        QVERIFY(!c.settingsOpen());
        c.choosePictureCorner(2);
        QCOMPARE(m_storage->getCoreData(StorageKeys::pipPosition), QString("2"));
        // The first toggle shows the exit-loop icon. The engine gets loop on, then off.
        c.toggleRepeat();
        QVERIFY(c.repeatIcon().endsWith("exit-loop.png"));
        c.toggleRepeat();
        QCOMPARE(e.loops, (QList<bool>{true, false}));
    }

    // The subtitle slider: eleven steps of 8 from 20 to 100; a point between steps takes the
    // nearest, and only a different size is stored.
    void subtitleSizeSteps_data() {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<double>("size");
        QTest::newRow("left end") << 0.0 << 20.0;
        // 0.04 × 80 = 3.2 above 20 is nearer 20 than 28.
        QTest::newRow("just right of it") << 0.04 << 20.0;
        // 0.05 × 80 = 4 is exactly half a step, which rounds up to 28.
        QTest::newRow("half a step rounds up") << 0.05 << 28.0;
        // 20 + 0.5 × 80 = 60.
        QTest::newRow("middle") << 0.5 << 60.0;
        QTest::newRow("right end") << 1.0 << 100.0;
        // Fractions outside 0 … 1 are clamped to the ends of the slider.
        QTest::newRow("past the ends") << 1.7 << 100.0;
        QTest::newRow("before the start") << -0.3 << 20.0;
    }
    void subtitleSizeSteps() {
        QFETCH(double, fraction);
        QFETCH(double, size);
        // The stored size is 60, so only rows that land elsewhere count as a change.
        m_storage->saveCoreData(StorageKeys::subtitleSize, "60");
        FakeEngine e;
        PlayerControlModel c;
        c.start({&e, ContentsType::movie, nullptr, movie("1", "1"), nullptr, false, false});
        c.stopWatch();
        QSignalSpy sized(&c, &PlayerControlModel::subtitleSizeChosen);
        c.chooseSubtitleSizeAt(fraction);
        QCOMPARE(c.panelSubtitleSize(), size);
        // The row that lands on 60 stores nothing and sends no signal.
        QCOMPARE(sized.isEmpty(), size == 60.0);
        // The slider position maps back from the size: (size − 20) / 80.
        QCOMPARE(c.subtitleSizeFraction(), (size - 20) / 80);
        // Unlike the settings cleanup clears, the size is cleared here too, inside the test.
        m_storage->saveCoreData(StorageKeys::subtitleSize, "");
    }

    // A position tick wakes only what shows the position (and a movie's time line); the guide
    // line is made again only when the programme on air changes.
    void notificationsSayWhatChanged() {
        // A fixed clock value; the guide programmes are placed around it.
        const qint64 noon = 1700000000;
        FakeEngine e;
        auto ch = channel("1");
        // The first programme runs from noon − 600 to noon + 600 and the second from noon + 600 to
        // noon + 1200.
        ch->setGuide(QList<ProgramPtr>{program(noon - 600, noon + 600), program(noon + 600, noon + 1200)},
                     nullptr);
        PlayerControlModel live;
        qint64 now = noon;
        // The injected clock lets the test move into the next programme without waiting.
        live.setClock([&now] { return now; });
        live.start({&e, ContentsType::channel, ch, nullptr, nullptr, false, false});
        live.stopWatch();
        // channelInfo at the start describes the programme on air.
        const QVariantMap before = live.channelInfo();
        QCOMPARE(before.value("nowStart").isValid(), true);
        QSignalSpy position(&live, &PlayerControlModel::positionChanged);
        QSignalSpy info(&live, &PlayerControlModel::channelInfoChanged);
        QSignalSpy indicator(&live, &PlayerControlModel::indicatorChanged);
        QSignalSpy status(&live, &PlayerControlModel::statusChanged);
        QSignalSpy content(&live, &PlayerControlModel::contentChanged);
        QSignalSpy playback(&live, &PlayerControlModel::playbackChanged);
        // Five position changes wake only positionChanged.
        for (int i = 1; i <= 5; ++i) e.setPosition(i);
        QCOMPARE(position.size(), 5);
        QCOMPARE(info.size() + indicator.size() + status.size() + content.size() + playback.size(), 0);
        // A watch tick in the same programme tells nothing new; the next programme does.
        e.setPlaying(true);
        e.setDuration(60);
        live.tick();
        QCOMPARE(info.size(), 0);
        // noon + 700 falls in the second programme, so this tick rebuilds the guide line once.
        now = noon + 700;
        live.tick();
        QCOMPARE(info.size(), 1);
        QVERIFY(live.channelInfo() != before);
        // On live TV the indicator is in live mode.
        QCOMPARE(live.indicator().value("mode").toInt(), int(PlayerControlModel::IndicatorMode::Live));

        FakeEngine me;
        PlayerControlModel film;
        film.start({&me, ContentsType::movie, nullptr, movie("1", "1"), nullptr, false, false});
        film.stopWatch();
        QSignalSpy filmIndicator(&film, &PlayerControlModel::indicatorChanged);
        QSignalSpy filmContent(&film, &PlayerControlModel::contentChanged);
        // A movie's position change does update its time indicator: 75 s shows as "01 : 15".
        me.setDuration(90);
        me.setPosition(75);
        QCOMPARE(film.indicator().value("mode").toInt(), int(PlayerControlModel::IndicatorMode::Time));
        QCOMPARE(film.indicator().value("position").toString(), QString("01 : 15"));
        QVERIFY(filmIndicator.size() >= 1);
        // The film's content signal does not fire for position changes.
        QCOMPARE(filmContent.size(), 0);
    }

    void completion_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<bool>("advances");
        QTest::addColumn<bool>("pausedAfter");
        // At the end an episode asks the next one through skipRequested(true) and is not paused.
        QTest::newRow("episode advances") << int(ContentsType::episod) << false << true << false;
        // On repeat the episode does not move on, and the player ends up paused.
        QTest::newRow("episode on repeat stays") << int(ContentsType::episod) << true << false << true;
        // A movie stops at its end and stays paused.
        QTest::newRow("movie stops") << int(ContentsType::movie) << false << false << true;
        // A live channel ignores the end.
        QTest::newRow("live ignores it") << int(ContentsType::channel) << false << false << false;
    }
    void completion() {
        QFETCH(int, kind);
        QFETCH(bool, repeat);
        FakeEngine e;
        auto ep = std::make_shared<EpisodModel>();
        ep->setId("11");
        ep->setSeriesId("3");
        PlayerControlModel c;
        c.start({&e, ContentsType(kind), channel("1"), movie("1", "1"), ep, false, true});
        c.stopWatch();
        if (repeat) c.toggleRepeat();
        // The engine is not playing, so each tick counts as a stopped stream and re-opens it.
        c.tick();  // two re-opens of a stream that stopped
        c.tick();
        QCOMPARE(c.restarts(), 2);
        QSignalSpy skip(&c, &PlayerControlModel::skipRequested);
        // complete() makes the engine report that the stream ended.
        e.complete();
        QTEST(skip.size() == 1, "advances");
        QTEST(c.paused(), "pausedAfter");
        if (!skip.isEmpty()) {
            QCOMPARE(skip.first().first().toBool(), true);
            // Moving on to the next episode clears the restart count.
            QCOMPARE(c.restarts(), 0);
        }
    }

    void nearTheEndLeavesContinueWatching_data() {
        QTest::addColumn<double>("position");
        QTest::addColumn<bool>("removed");
        // The duration is 100.4, so 69 leaves 31.4 s and the resume entry is kept.
        QTest::newRow("31 s left") << 69.0 << false;
        // 29.4 s left: the entry is removed.
        QTest::newRow("29 s left") << 71.0 << true;
        // 6.4 s left: the entry is still removed.
        QTest::newRow("6 s left") << 94.0 << true;
        // 5.4 s left: the entry stays.
        QTest::newRow("5 s left") << 95.0 << false;
    }
    void nearTheEndLeavesContinueWatching() {
        QFETCH(double, position);
        ContentBloc content;
        content.seed(sourceState(m_panel));
        // A resume entry at half way, so there is one to remove.
        PlayerRepository::saveProgress(ContentsType::movie, "42", 0.5);
        FakeEngine e;
        PlayerControlModel c;
        c.setBlocs(&content, nullptr);
        c.start({&e, ContentsType::movie, nullptr, movie("42", "1"), nullptr, false, false});
        c.stopWatch();
        // A length that is not whole, so the distance to the end is not a whole number either.
        e.setDuration(100.4);
        e.setPosition(position);
        e.setPlaying(true);
        c.tick();
        // The bloc saves asynchronously; QTRY_COMPARE waits until it has no work running.
        QTRY_COMPARE(content.running(), 0);
        QTEST(continueEntry(*m_storage, StorageKeys::continueWatchMovies, "42").isEmpty(), "removed");
        // Started movies are marked watched.
        QVERIFY(m_storage->getStringData(StorageKeys::watchedMovies).split(',').contains("42"));
    }

    void savingProgress_data() {
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("duration");
        // "=" means the preset "7-0.50" is unchanged; "-" means it is gone.
        QTest::addColumn<QString>("entry");  // "-": removed; "=": unchanged
        // After 8 s nothing is saved and the old entry stays.
        QTest::newRow("0:08 saves nothing") << 8.0 << 5400.0 << "=";
        // 1200 / 5400 = 0.222…, stored with two decimals as 0.22.
        QTest::newRow("20:00 of 90:00") << 1200.0 << 5400.0 << "7-0.22";
        // 20 s before the end the movie entry is removed.
        QTest::newRow("20 s before the end") << 5380.0 << 5400.0 << "-";
    }
    void savingProgress() {
        QFETCH(double, position);
        QFETCH(double, duration);
        QFETCH(QString, entry);
        m_storage->saveStringData(StorageKeys::continueWatchMovies, "7-0.50");
        ContentBloc content;
        content.seed(sourceState(m_panel));
        EpisodsBloc episods(&content);
        FakeEngine* e = nullptr;
        // The factory is replaced so that the page builds a FakeEngine and the test keeps a
        // pointer to it. Each page test sets the factory again.
        PlayerScreenModel::engineFactory() = [&](QObject* parent) { return e = new FakeEngine(parent); };
        PlayerScreenModel page;
        page.setBlocs(&content, &episods);
        page.start(ContentsType::movie, movie("7", "1"), nullptr);
        // A panel movie opens on the panel's movie path with its own mkv extension.
        QCOMPARE(e->opens, QStringList{"http://panel.example:8080/movie/user/pass/7.mkv"});
        // The subtitle choice "auto" is sent when the movie opens.
        QCOMPARE(e->subtitleSelections, QStringList{"auto"});
        e->setDuration(duration);
        e->setPosition(position);
        QSignalSpy closed(&page, &PlayerScreenModel::closeRequested);
        page.control()->stopWatch();
        // Back from the control closes the page and saves the progress.
        emit page.control()->backRequested();
        QCOMPARE(closed.size(), 1);
        QTRY_COMPARE(content.running(), 0);
        const QString stored = continueEntry(*m_storage, StorageKeys::continueWatchMovies, "7");
        // The three markers map to the expected stored entry.
        QCOMPARE(stored, entry == "=" ? QString("7-0.50") : entry == "-" ? QString() : entry);
    }

    // An episode's history lives under its series: the watched mark "series-episode", the resume
    // entry "series:episode-progress"; in the last 30 s the resume entry stays as it was.
    void episodeHistory_data() {
        QTest::addColumn<double>("position");
        QTest::addColumn<QString>("entry");
        // After 8 s the resume entry stays "0.50".
        QTest::newRow("0:08 saves nothing") << 8.0 << "3:101-0.50";
        // 1200 / 2700 = 0.444…, stored as 0.44.
        QTest::newRow("20:00 of 45:00") << 1200.0 << "3:101-0.44";
        // 20 s before the end an episode's resume entry stays as it was, unlike a movie's, which
        // is removed.
        QTest::newRow("20 s before the end") << 2680.0 << "3:101-0.50";
    }
    void episodeHistory() {
        QFETCH(double, position);
        QFETCH(QString, entry);
        // Two episodes of series 3 have entries; only 101's may change.
        m_storage->saveStringData(StorageKeys::continueWatchEpisods, "3:102-0.10,3:101-0.50");
        m_storage->saveStringData(StorageKeys::watchedEpisods, QString());
        m_storage->saveStringData(StorageKeys::watchedSeries, QString());
        ContentBloc content;
        content.seed(sourceState(m_panel));
        EpisodsBloc episods(&content);
        // Episodes arrive as JSON keyed by season number, and loading completes asynchronously.
        episods.loadEpisods(movie("3", "s"),
                            R"({"episodes":{"1":[{"id":"101","season":1},{"id":"102","season":1}]}})");
        QTRY_COMPARE(episods.state().episods.size(), 2);
        FakeEngine* e = nullptr;
        PlayerScreenModel::engineFactory() = [&](QObject* parent) { return e = new FakeEngine(parent); };
        PlayerScreenModel page;
        page.setBlocs(&content, &episods);
        // startEpisode finds "101" among the loaded episodes and opens it on the series path.
        QVERIFY(page.startEpisode("101"));
        page.control()->stopWatch();
        QCOMPARE(e->opens, QStringList{"http://panel.example:8080/series/user/pass/101.mp4"});
        e->setDuration(2700);
        e->setPosition(position);
        emit page.control()->backRequested();
        QTRY_COMPARE(content.running(), 0);
        // Watched episodes and series are stored as comma-terminated lists.
        QCOMPARE(m_storage->getStringData(StorageKeys::watchedEpisods), QString("3-101,"));
        QCOMPARE(m_storage->getStringData(StorageKeys::watchedSeries), QString("3,"));
        // The entry of 101 changes as each row expects, and 102's stays as it was.
        QCOMPARE(continueEntry(*m_storage, StorageKeys::continueWatchEpisods, "3:101"), entry);
        QCOMPARE(continueEntry(*m_storage, StorageKeys::continueWatchEpisods, "3:102"),
                 QString("3:102-0.10"));
        while (m_shell->dialogs()->count() > 0) m_shell->dialogs()->closeTop();  // the resume question
    }

    void resumeQuestion_data() {
        QTest::addColumn<double>("progress");
        QTest::addColumn<bool>("asked");
        // Half of 6000.7 s is about 3000 s, so the question offers 50:00.
        QTest::newRow("half of 100 minutes") << 0.5 << true;
        // With progress 0 there is nothing to resume and no question.
        QTest::newRow("never with progress 0") << 0.0 << false;
    }
    void resumeQuestion() {
        QFETCH(double, progress);
        QFETCH(bool, asked);
        ContentBloc content;
        ContentState s;
        s.source = m_panel;
        s.status = ContentProcessStatus::LOADED;
        // The second movie has 0.3 progress of its own, which matters for the skip below.
        s.movies = {movie("1", "c", progress), movie("2", "c", 0.3)};
        content.seed(s);
        FakeEngine* e = nullptr;
        PlayerScreenModel::engineFactory() = [&](QObject* parent) { return e = new FakeEngine(parent); };
        PlayerScreenModel page;
        page.setBlocs(&content, nullptr);
        page.start(ContentsType::movie, content.state().movies[0], nullptr);
        page.control()->stopWatch();
        e->setDuration(6000.7);
        // At 1.5 s no question has been asked yet.
        e->setPosition(1.5);
        QCOMPARE(m_shell->dialogs()->count(), 0);
        // By 2.2 s the question has appeared.
        e->setPosition(2.2);
        QCOMPARE(m_shell->dialogs()->count(), asked ? 1 : 0);
        if (asked) {
            const auto* d = m_shell->dialogs()->top();
            QCOMPARE(d->title, qtTrId("resume"));
            QCOMPARE(d->height, 270.0);
            // The message ends with the resume point: 3000 s shown as 50:00.
            QVERIFY(d->message.endsWith("\n50:00"));
            m_shell->dialogs()->yes(d->id);
            // Yes seeks to the stored point, 0.5 × 6000.7 cut to whole seconds.
            QCOMPARE(e->seeks, QList<double>{3000});
        }
        // The next movie: asked again only on a page armed at opening.
        page.onSkip(true);
        // Skipping opens the second movie.
        QCOMPARE(e->opens.size(), 2);
        e->setPosition(5);
        // The second movie is asked about only if the page was armed by the first; in the
        // progress-0 row its 0.3 does not bring a question.
        QCOMPARE(m_shell->dialogs()->count(), asked ? 1 : 0);
        while (m_shell->dialogs()->count() > 0) m_shell->dialogs()->closeTop();
    }

    void resumeClock_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        // Under an hour the clock is MM:SS: 309 s is 5:09.
        QTest::newRow("5:09") << qint64(309) << "05:09";
        // From an hour up it is HH:MM:SS: 3909 s is 1 h 5 min 9 s.
        QTest::newRow("1:05:09") << qint64(3909) << "01:05:09";
        QTest::newRow("zero") << qint64(0) << "00:00";
    }
    void resumeClock() {
        QFETCH(qint64, seconds);
        QTEST(PlayerScreenModel::resumeClock(seconds), "text");
    }

    void movieSkipStaysInTheCategory_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("next");
        QTest::addColumn<QString>("to");  // empty: nothing happens
        // Category "a" holds movies 1, 3 and 4, so next from 1 skips movie 2 in "b".
        QTest::newRow("next skips other categories") << "1" << true << "3";
        QTest::newRow("previous") << "3" << false << "1";
        // At either end of the category the movie stays and nothing new opens.
        QTest::newRow("next on the last") << "4" << true << "";
        QTest::newRow("previous on the first") << "1" << false << "";
    }
    void movieSkipStaysInTheCategory() {
        QFETCH(QString, from);
        QFETCH(bool, next);
        QFETCH(QString, to);
        ContentBloc content;
        ContentState s;
        s.source = m_panel;
        s.status = ContentProcessStatus::LOADED;
        s.movies = {movie("1", "a"), movie("2", "b"), movie("3", "a"), movie("4", "a")};
        content.seed(s);
        FakeEngine* e = nullptr;
        PlayerScreenModel::engineFactory() = [&](QObject* parent) { return e = new FakeEngine(parent); };
        PlayerScreenModel page;
        page.setBlocs(&content, nullptr);
        QVERIFY(page.startMovie(from));
        page.control()->stopWatch();
        // skip asks the page through the control for the next or previous movie.
        page.control()->skip(next);
        QCOMPARE(page.movie()->id(), to.isEmpty() ? from : to);
        // No movie to skip to means no second open.
        QCOMPARE(e->opens.size(), to.isEmpty() ? 1 : 2);
        if (!to.isEmpty())
            QCOMPARE(e->opens.last(), "http://panel.example:8080/movie/user/pass/" + to + ".mkv");
    }

    void episodeSkipStaysInTheSeason_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("next");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("to");
        // Season 1 holds 101, 102 and 103, season 2 holds 201, season 3 has no episodes, and
        // season 4 holds 401.
        QTest::newRow("next") << "101" << true << -1 << "102";
        // Next from the last of a season goes to the first of the next season.
        QTest::newRow("next on the last of the season") << "103" << true << -1 << "201";
        // The empty season 3 is passed over.
        QTest::newRow("over an empty season") << "201" << true << -1 << "401";
        QTest::newRow("next on the last of the series") << "401" << true << -1 << "";
        // A target index picks from the current season: index 2 of season 1 is 103.
        QTest::newRow("picked from the strip") << "101" << true << 2 << "103";
        QTest::newRow("picked while the last plays") << "103" << true << 0 << "101";
        // Index 3 is past season 1's three episodes, so nothing plays.
        QTest::newRow("picked past the end") << "101" << true << 3 << "";
        QTest::newRow("previous on the first of the series") << "101" << false << -1 << "";
        // Previous from the first of a season goes to the last of the season before.
        QTest::newRow("previous on the first of a season") << "201" << false << -1 << "103";
    }
    void episodeSkipStaysInTheSeason() {
        QFETCH(QString, from);
        QFETCH(bool, next);
        QFETCH(int, target);
        QFETCH(QString, to);
        ContentBloc content;
        content.seed(sourceState(m_panel));
        EpisodsBloc episods(&content);
        auto series = movie("3", "s");
        episods.loadEpisods(
            series,
            R"({"seasons":[{"season_number":1,"name":"S1"},{"season_number":2,"name":"S2"},)"
            R"({"season_number":3,"name":"S3"},{"season_number":4,"name":"S4"}],)"
            R"("episodes":{"1":[{"id":"101","season":1},{"id":"102","season":1},{"id":"103","season":1}],)"
            R"("2":[{"id":"201","season":2}],"4":[{"id":"401","season":4}]}})");
        // Five episodes in all, across the three seasons that have any.
        QTRY_COMPARE(episods.state().episods.size(), 5);
        FakeEngine* e = nullptr;
        PlayerScreenModel::engineFactory() = [&](QObject* parent) { return e = new FakeEngine(parent); };
        PlayerScreenModel page;
        page.setBlocs(&content, &episods);
        QVERIFY(page.startEpisode(from));
        page.control()->stopWatch();
        // A target of −1 means plain next or previous.
        page.onSkip(next, target);
        QCOMPARE(page.episode()->id(), to.isEmpty() ? from : to);
        QCOMPARE(e->opens.size(), to.isEmpty() ? 1 : 2);
        // Only next past the last episode of the series says so, and offers back.
        const bool finished = to.isEmpty() && next && target < 0;
        // Only plain next past the last episode of the series raises a dialog.
        QCOMPARE(m_shell->dialogs()->count(), finished ? 1 : 0);
        if (finished) {
            QCOMPARE(m_shell->dialogs()->top()->message, qtTrId("series_finished"));
            QSignalSpy closed(&page, &PlayerScreenModel::closeRequested);
            // Yes on that dialog closes the page.
            m_shell->dialogs()->yes(m_shell->dialogs()->top()->id);
            QCOMPARE(closed.size(), 1);
        }
        // A new episode opens on the series path with mp4.
        if (!to.isEmpty()) {
            QCOMPARE(e->opens.last(), "http://panel.example:8080/series/user/pass/" + to + ".mp4");
            // The series state follows into the new season, for the page under the player.
            QTRY_COMPARE(episods.state().seasons.value(episods.state().selectedSeasonIndex)->seasonNumber,
                         to.left(1));
            // The bloc's selected season and episode follow the new episode. The episode ids start
            // with their season's number, which the check above uses.
            QTRY_VERIFY(episods.state().selectedEpisodIndex >= 0);
            QCOMPARE(page.seasonIndex(), episods.state().selectedSeasonIndex);
            // The page's season list agrees with the bloc's selection.
            QCOMPARE(page.seasonEpisodes()[episods.state().selectedEpisodIndex]->id(), to);
        }
    }

    void episodeStrip() {
        QList<EpisodPtr> list;
        for (int i = 0; i < 12; ++i) {
            auto ep = std::make_shared<EpisodModel>();
            ep->setId(QString::number(i));
            list << ep;
        }
        // The strip sends scrollTo with a target index and picked with the chosen index.
        EpisodeStripModel strip;
        QSignalSpy scrolled(&strip, &EpisodeStripModel::scrollTo);
        QSignalSpy picked(&strip, &EpisodeStripModel::picked);
        // Opened on episode 4: the first layout leaves the strip at its start, the list taking the
        // keys brings episode 4 in.
        strip.setEpisodes(list, 4);
        // Laying out a strip opened on 4 does not scroll.
        strip.laidOut();
        QVERIFY(scrolled.isEmpty());
        strip.focusGained();
        // Taking the focus scrolls to 4 − 2 = 2, so episode 4 is in view.
        QCOMPARE(scrolled.takeFirst().first().toInt(), 2);
        strip.setEpisodes(list, 2);
        strip.laidOut();
        strip.focusGained();
        // Opened on 2 the target would be 0, the start, so no scroll is sent.
        QVERIFY(scrolled.isEmpty());
        strip.setEpisodes(list, 9);
        // The highlight is −1 until the strip is laid out.
        QCOMPARE(strip.highlighted(), -1);
        strip.laidOut();
        QCOMPARE(strip.highlighted(), 9);
        // After the layout, episode 9 is highlighted and the strip scrolls to 9 − 2 = 7.
        QCOMPARE(scrolled.takeFirst().first().toInt(), 7);
        strip.highlight(11);
        // Right on the last episode stays there; the strip does not wrap.
        strip.handleKeyboard(AppKey::Right);
        QCOMPARE(strip.highlighted(), 11);
        strip.highlight(0);
        // Left on the first stays there.
        strip.handleKeyboard(AppKey::Left);
        QCOMPARE(strip.highlighted(), 0);
        // Enter picks the highlighted index, 0.
        strip.handleKeyboard(AppKey::Enter);
        strip.handleKeyboard(AppKey::Escape);
        // Escape sends picked(−1), so there are two picks in all.
        QCOMPARE(picked.size(), 2);
        QCOMPARE(picked[0].first().toInt(), 0);
        QCOMPARE(picked[1].first().toInt(), -1);
    }

    // A locked player (an adult channel before its PIN) opens nothing, stops what played and
    // keeps its stall watch from re-opening it; unlocked, it opens the channel.
    void lockedChannelPlayerOpensNothing() {
        // This engine is shared by the preview across both builds.
        FakeEngine e;
        ChannelPlayerModel::Args a;
        a.source = m_panel;
        a.engine = &e;
        a.channel = channel("5");
        a.preview = true;
        // The empty second argument gives no engine factory, so the model uses the engine from its
        // arguments.
        ChannelPlayerModel preview(a, {});
        preview.build();
        QCOMPARE(e.opens.size(), 1);
        e.setPlaying(true);
        // The last argument set to true locks the player on channel 6.
        preview.rebuild(channel("6"), true, true, true);
        QVERIFY(preview.locked());
        QCOMPARE(e.opens.size(), 1);
        // Locking stops the stream that was playing and opens nothing new.
        QVERIFY(e.stops > 0);
        QVERIFY(!e.playing());
        // The watch is stopped so that it cannot ask a reload of a locked channel.
        QVERIFY(!preview.control()->watchRunning());
        // A reload asked meanwhile (the overlay's stall watch) opens nothing either.
        preview.build();
        // Building while locked opens nothing.
        QCOMPARE(e.opens.size(), 1);
        // With the lock off, channel 6 opens and the watch starts again.
        preview.rebuild(channel("6"), true, true, false);
        QCOMPARE(e.opens.last(), QString("http://panel.example:8080/live/user/pass/6.ts"));
        QVERIFY(preview.control()->watchRunning());
        QVERIFY(!e.paused());
        preview.control()->stopWatch();
    }

    // An address listed with a space before it is checked and opened as the same trimmed text.
    void leadingSpaceIsTrimmedBeforeTheCheck() {
        // The M3U source makes the player open the channel's own address.
        FakeEngine e;
        ChannelPlayerModel::Args a;
        a.source = m_m3u;
        a.engine = &e;
        a.channel = channel("5");
        a.channel->setM3uUrl("  http://m3u.example/live/5.ts");
        ChannelPlayerModel preview(a, {});
        preview.build();
        // The address opened is the trimmed text, without the leading spaces.
        QCOMPARE(e.opens, QStringList{"http://m3u.example/live/5.ts"});
        preview.control()->stopWatch();
    }

    void channelPlayerReusesThePlayingStream() {
        FakeEngine e;
        ChannelPlayerModel::Args a;
        a.source = m_panel;
        a.engine = &e;
        a.channel = channel("5");
        ChannelPlayerModel preview(a, {});
        preview.build();
        QCOMPARE(e.opens, QStringList{"http://panel.example:8080/live/user/pass/5.ts"});
        // A panel stream opens with no header lines.
        QVERIFY(e.headers.first().isEmpty());
        QCOMPARE(e.userAgent(), QString("Agent/1.0"));  // the source's, as the engine's own option
        e.setPlaying(true);
        a.preview = false;
        ChannelPlayerModel full(a, {});
        // A full player on the same engine, which is still playing channel 5.
        full.build();
        // Channel 5 is already playing, so no second open.
        full.rebuild(channel("5"), true, true);
        QCOMPARE(e.opens.size(), 1);
        // A different channel opens its own live address.
        full.rebuild(channel("6"), true, true);
        QCOMPARE(e.opens.last(), QString("http://panel.example:8080/live/user/pass/6.ts"));
        // Not allowed to play: paused.
        full.rebuild(channel("6"), false, true);
        // With the second argument false the channel may not play, so the engine is paused.
        QVERIFY(e.paused());
        preview.control()->stopWatch();
        full.control()->stopWatch();
    }

    // Network streams reach the engine when its build plays their scheme; playlist lines that
    // name local files or the engine's own sources get the no-signal outcome instead.
    void streamAddresses_data() {
        // An address counts as a stream only if its scheme, in any case, is among the schemes the
        // engine's build plays and it names a host. In the rows, file, edl, av, fd, plain paths
        // and host-less addresses fail either way.
        QTest::addColumn<QString>("url");
        QTest::addColumn<QStringList>("engine");  // the schemes the engine's build plays
        QTest::addColumn<bool>("stream");
        // The list includes the non-network schemes too, so those rows fail on their own form and
        // not because the engine lacks them.
        const QStringList all{"http", "https", "udp", "rtp", "rtsp", "rtmp", "file", "edl", "av", "fd"};
        const QStringList webOnly{"http", "https"};
        QTest::newRow("http") << "http://m3u.example/live/5.ts" << all << true;
        QTest::newRow("https, upper-case scheme") << "HTTPS://m3u.example:8443/a.m3u8" << all << true;
        QTest::newRow("udp multicast") << "udp://@239.0.0.1:1234" << all << true;
        // "@" with no host before the port still counts for udp.
        QTest::newRow("udp, any local address") << "udp://@:1234" << all << true;
        QTest::newRow("rtp multicast") << "rtp://@239.1.1.1:5000" << all << true;
        QTest::newRow("rtsp") << "rtsp://cam.example/stream" << all << true;
        QTest::newRow("rtmp") << "rtmp://live.example/app/key" << all << true;
        // The engine's build lacks udp here, so the same address fails.
        QTest::newRow("udp, engine without it") << "udp://@239.0.0.1:1234" << webOnly << false;
        QTest::newRow("rtmp, engine without it") << "rtmp://live.example/app/key" << webOnly << false;
        // rtsp with an empty host fails.
        QTest::newRow("rtsp without a host") << "rtsp:///stream" << all << false;
        QTest::newRow("edl with http in it") << "edl://%20%/etc/passwd,0,2;#http:" << all << false;
        QTest::newRow("lavfi movie source") << "av://lavfi:movie=/etc/passwd #http:" << all << false;
        QTest::newRow("standard input") << "fd://0" << all << false;
        QTest::newRow("local file") << "file:///etc/passwd" << all << false;
        QTest::newRow("plain path") << "/etc/passwd" << all << false;
        // The scheme is right, but with no host this is a path, not a stream.
        QTest::newRow("http without a host") << "http:///etc/passwd" << all << false;
    }
    void streamAddresses() {
        QFETCH(QString, url);
        QFETCH(QStringList, engine);
        QFETCH(bool, stream);
        // The repository's check must agree with what the player below does.
        QCOMPARE(PlayerRepository::isStreamAddress(url, engine), stream);
        FakeEngine e;
        // The fake engine reports these schemes as the ones its build plays.
        e.schemes = engine;
        ChannelPlayerModel::Args a;
        a.source = m_m3u;
        a.engine = &e;
        a.channel = channel("5");
        a.channel->setM3uUrl(url);
        ChannelPlayerModel p(a, {});
        p.build();
        // Only a stream address reaches the engine.
        QCOMPARE(e.opens, stream ? QStringList{url} : QStringList{});
        // A refused address leaves an error on the engine instead of opening it.
        QCOMPARE(e.error().isEmpty(), stream);
        p.control()->stopWatch();
    }

    // An M3U channel plays its address without the "|…" options, and the engine gets the options
    // of its entry with that open; a panel channel opens with none.
    void channelPlayerPassesTheChannelsStreamOptions() {
        FakeEngine e;
        ChannelPlayerModel::Args a;
        a.source = m_m3u;
        a.engine = &e;
        a.channel = channel("5");
        // The "|User-Agent=Box" part after the address is not part of what opens.
        a.channel->setM3uUrl("http://m3u.example/live/5.ts|User-Agent=Box");
        auto info = std::make_shared<M3uChannelInfo>();
        info->streamUrl = "http://m3u.example/live/5.ts";
        info->userAgent = "Box";
        info->referrer = "http://r.example/";
        // The parsed entry carries the stream address and its options.
        a.channel->setM3u(*info);
        ChannelPlayerModel p(a, {});
        p.build();
        QCOMPARE(e.opens, QStringList{"http://m3u.example/live/5.ts"});
        // The engine gets the entry's agent and referrer with the first open.
        QCOMPARE(e.options.value(0).userAgent, QStringLiteral("Box"));
        QCOMPARE(e.options.value(0).referrer, QStringLiteral("http://r.example/"));
        // A panel source gives no options for the same channel.
        QVERIFY(PlayerRepository::streamOptions(m_panel, *a.channel).isEmpty());
        p.control()->stopWatch();
    }

    void channelPlayerBackReachesTheHostOnce() {
        FakeEngine e;
        ChannelPlayerModel::Args a;
        a.source = m_panel;
        a.engine = &e;
        a.channel = channel("5");
        ChannelPlayerModel p(a, {});
        p.control()->stopWatch();
        QSignalSpy back(&p, &ChannelPlayerModel::backRequested);
        // A second goBack does not reach the host again.
        p.control()->goBack();
        p.control()->goBack();
        QCOMPARE(back.size(), 1);
    }

    void catchUpSkip_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("next");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("toast");
        // Programmes 0, 1 and 3 have an archive and 2 has none.
        QTest::newRow("next") << 0 << true << 1 << false;
        // Next on the last programme stays, with no second open.
        QTest::newRow("next on the last") << 3 << true << 3 << false;
        QTest::newRow("previous on the first") << 0 << false << 0 << false;
        // Next from 1 lands on 2, which has no archive: the selection stays at 1 and the toast
        // shows.
        QTest::newRow("onto one without archive") << 1 << true << 1 << true;
    }
    void catchUpSkip() {
        QFETCH(int, from);
        QFETCH(bool, next);
        QFETCH(int, to);
        QFETCH(bool, toast);
        const qint64 t = 1800000000;
        ContentBloc content;
        ContentState s;
        s.source = m_panel;
        s.status = ContentProcessStatus::LOADED;
        s.programs = QList<ProgramPtr>{program(t, t + 3600), program(t + 3600, t + 7200),
                                       program(t + 7200, t + 9000, false), program(t + 9000, t + 9600)};
        s.selectedProgramIndex = from;
        content.seed(s);
        FakeEngine* e = nullptr;
        ChannelPlayerModel::Args a;
        a.source = m_panel;
        a.kind = ContentsType::program;
        a.channel = channel("8");
        // endOnBack makes this player end its own engine when back is confirmed.
        a.endOnBack = true;
        a.hasRefresh = false;
        // The player builds its engine through this factory, and the test keeps a pointer to it.
        ChannelPlayerModel p(a, [&](QObject* parent) { return e = new FakeEngine(parent); });
        p.setBlocs(&content);
        p.control()->stopWatch();
        // A catch-up opens through the panel's timeshift address.
        p.build();
        QCOMPARE(e->opens.size(), 1);
        QVERIFY(e->opens.first().contains("/streaming/timeshift.php?"));
        p.control()->skip(next);
        // The bloc updates the selection asynchronously, so both checks poll.
        QTRY_COMPARE(content.state().selectedProgramIndex, to);
        QTRY_COMPARE(e->opens.size(), to == from ? 1 : 2);
        QCOMPARE(m_shell->toasts()->showing(), toast);
        if (toast) QCOMPARE(m_shell->toasts()->text(), QString("Unavailable to play the program"));
        // QPointer becomes null once the engine is deleted, which the last check waits for.
        QPointer<FakeEngine> engine(e);
        p.control()->goBack();
        m_shell->dialogs()->yes(m_shell->dialogs()->top()->id);  // "Stop Playback?"
        QVERIFY(p.engine() == nullptr);  // the catch-up player ends its own engine on back
        QTRY_VERIFY(engine.isNull());
    }

private:
    // An empty catalogue of this source.
    static ContentState sourceState(const ActiveSource& source) {
        ContentState s;
        s.source = source;
        return s;
    }

    // A temporary directory for the stores registered in initTestCase.
    QTemporaryDir m_dir;
    std::shared_ptr<StorageRepository> m_storage;
    std::shared_ptr<UtilRepository> m_util;
    std::shared_ptr<Shell> m_shell;
    ActiveSource m_panel;  // a panel account
    ActiveSource m_m3u;    // an M3U playlist
};

// QTEST_MAIN creates the application object and runs each private slot in turn.
QTEST_MAIN(TestPlayback)
#include "tst_playback.moc"
