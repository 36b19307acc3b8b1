/*
 * Tests small helpers: duration and clock text, adult-name checks, colour parsing, file kinds,
 * Base64 guide text, list equality, the lock code, rating badges, the large-layout check, toast
 * queueing and the yes/no dialog stack. initTestCase registers one core store in a temporary
 * folder and keeps it in m_storage. Tests that depend on a setting save it through that store
 * before asking UtilRepository for it. Values saved by one test stay in the store for the tests
 * that run after it. Dialog tests build their own Shell and drive its DialogStack by answer calls
 * or key codes, logging which actions ran.
 */
#include "CoreStoreFixture.h"
#include "TestSupport.h"
#include "l10n/TextFormats.h"
#include "models/AdultContent.h"
#include "models/ContentOrder.h"
#include "models/FileKinds.h"
#include "models/ProgramText.h"
#include "platform/DisplayInfo.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "repositories/util/UtilRepository.h"
#include "shared/config/AppConfig.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/AppConstants.h"
#include "views/shell/Shell.h"
#include "views/widgets/AppKey.h"

#include <QAbstractItemModelTester>
#include <QCoro/QCoroTask>
#include <QSignalSpy>

using namespace orvane;

class TestUtil : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any test. The store lives under m_dir, so its files go away with the test
    // object. m_storage stays the one handle that later tests write settings through.
    void initTestCase() {
        m_storage = test::registerCoreStore(m_dir.path() + "/localData");
        QVERIFY(m_storage);
    }

    // Hours appear only from 3600 seconds on, and they are neither wrapped at 24 nor padded to a
    // fixed width. 360000 seconds is 100 hours, shown as "100 : 00 : 00", while 75 seconds is 1
    // minute 15 and shows as "01 : 15".
    void durationText_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "00 : 00";
        QTest::newRow("under a minute") << qint64(59) << "00 : 59";
        QTest::newRow("minutes") << qint64(75) << "01 : 15";
        QTest::newRow("one hour") << qint64(3600) << "01 : 00 : 00";
        QTest::newRow("hours") << qint64(3725) << "01 : 02 : 05";
        QTest::newRow("hundred hours") << qint64(360000) << "100 : 00 : 00";
    }
    void durationText() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(TextFormats::getTimeStrFromSeconds(seconds), text);
    }

    // Only the exact value "24-hour" switches to the 24-hour pattern. An empty setting, "12-hour"
    // or any other word all give the 12-hour pattern with its AM/PM marker. The dated form puts
    // month and day before the time.
    void timePatternFollowsTheSetting_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("dated");
        QTest::newRow("unset") << ""
                               << "hh:mm a"
                               << "MMM dd . hh:mm a";
        QTest::newRow("12-hour") << "12-hour"
                                 << "hh:mm a"
                                 << "MMM dd . hh:mm a";
        QTest::newRow("other word") << "military"
                                    << "hh:mm a"
                                    << "MMM dd . hh:mm a";
        QTest::newRow("24-hour") << "24-hour"
                                 << "HH:mm"
                                 << "MMM dd . HH:mm";
    }
    void timePatternFollowsTheSetting() {
        QFETCH(QString, setting);
        QFETCH(QString, plain);
        QFETCH(QString, dated);
        // The setting is saved before the repository is built, so the repository reads this row's
        // value.
        m_storage->saveCoreData(StorageKeys::timeFormat, setting);
        UtilRepository util;
        QCOMPARE(util.getTimeFormat(), plain);
        // Passing true asks for the dated form of the same pattern.
        QCOMPARE(util.getTimeFormat(true), dated);
    }

    // Every row formats the same moment, 15:07, so each row shows only how the pattern letters
    // map. "hh" turns 15 into 03 and "a" adds PM. Characters that are not pattern letters, such as
    // the brackets and "-x", are copied as they stand.
    void patternLetters_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::newRow("24h afternoon") << "HH:mm"
                                       << "15:07";
        QTest::newRow("12h afternoon") << "hh:mm a"
                                       << "03:07 PM";
        QTest::newRow("dated") << "MMM dd . HH:mm"
                               << "Mar 05 . 15:07";
        QTest::newRow("other characters copied") << "[HH]-x"
                                                 << "[15]-x";
    }
    void patternLetters() {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QCOMPARE(TextFormats::formatTime(QDateTime(QDate(2026, 3, 5), QTime(15, 7)), pattern), text);
    }

    // A twelve-hour clock has no hour zero, so 00:30 must read 12:30 AM and noon must read 12:00
    // PM. These are the two hours where taking the hour modulo 12 alone would give 00.
    void midnightAndNoonInTwelveHours() {
        QCOMPARE(TextFormats::formatTime(QDateTime(QDate(2026, 1, 1), QTime(0, 30)), "hh:mm a"), "12:30 AM");
        QCOMPARE(TextFormats::formatTime(QDateTime(QDate(2026, 1, 1), QTime(12, 0)), "hh:mm a"), "12:00 PM");
    }

    // getProgramTime takes epoch seconds as text and formats them with the 24-hour pattern saved
    // just before, 20:45 here. Empty text, letters, a fraction, a leading space and exponent
    // notation all give no value, so only plain digit strings are accepted.
    void programTimeRejectsWhatIsNotWholeSeconds() {
        m_storage->saveCoreData(StorageKeys::timeFormat, "24-hour");
        UtilRepository util;
        // The QDateTime is built in local time, so the expected text is the local clock reading
        // 20:45.
        const qint64 secs = QDateTime(QDate(2026, 6, 1), QTime(20, 45)).toSecsSinceEpoch();
        QCOMPARE(util.getProgramTime(QString::number(secs)), std::optional<QString>("20:45"));
        // QVERIFY2 prints the rejected input when one of these cases fails.
        for (const QString bad : {"", "abc", "12.5", " 12", "1e9"})
            QVERIFY2(!util.getProgramTime(bad), qPrintable(bad));
    }

    // Matching ignores case and finds the words inside longer names, as in "SuperPornoTV", yet
    // "Adventure" must not match. Empty text is not adult.
    void adultNames_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("adult");
        QTest::newRow("xxx upper") << "XXX Movies" << true;
        QTest::newRow("adults") << "For Adults" << true;
        QTest::newRow("porn inside") << "SuperPornoTV" << true;
        QTest::newRow("adventure") << "Adventure" << false;
        QTest::newRow("empty") << "" << false;
    }
    void adultNames() {
        QFETCH(QString, text);
        QFETCH(bool, adult);
        QCOMPARE(AdultContent::isAdult(text), adult);
    }

    // Six hex digits after a hash get full opacity. Eight digits are read alpha first, so
    // "801E88E5" keeps alpha 0x80. Several leading hashes are accepted. Empty text, a word that is
    // not hex, a lone hash and a signed number all fall back to the same colour, 0xFF141414.
    void colours_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("argb");
        QTest::newRow("rgb") << "#1E88E5" << 0xFF1E88E5u;
        QTest::newRow("argb") << "801E88E5" << 0x801E88E5u;
        QTest::newRow("double hash") << "##FFFFFF" << 0xFFFFFFFFu;
        QTest::newRow("empty") << "" << 0xFF141414u;
        QTest::newRow("not a colour") << "banana" << 0xFF141414u;
        QTest::newRow("only hash") << "#" << 0xFF141414u;
        QTest::newRow("signed") << "-1" << 0xFF141414u;
    }
    void colours() {
        QFETCH(QString, text);
        QFETCH(quint32, argb);
        // rgba() compares the whole 32-bit value, alpha included.
        QCOMPARE(Shell::stringToColor(text).rgba(), argb);
    }

    // Only the extension of the last path part counts, and its case is ignored. "film.mpeg" under
    // the folder "b.c" is a video, while "dir.svg/logo" is not an SVG. ".mkv" is not counted as a
    // video.
    void fileKinds() {
        QVERIFY(FileKinds::isVideoFile("clip.MP4"));
        QVERIFY(FileKinds::isVideoFile("/a/b.c/film.mpeg"));
        QVERIFY(!FileKinds::isVideoFile("clip.mkv"));
        QVERIFY(FileKinds::isSvgFile("icons/favorite.SVG"));
        QVERIFY(!FileKinds::isSvgFile("logo.png"));
        QVERIFY(!FileKinds::isSvgFile("dir.svg/logo"));
    }

    // A result is given only when the text is Base64 whose bytes are valid UTF-8 without control
    // characters other than line breaks and tabs. Empty text decodes to an empty string. "Film" is
    // valid Base64, but its decoded bytes fail those checks, so a plain word is not taken for
    // encoded text.
    void base64_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("decoded");
        // The expected text holds a non-ASCII dash, so this row checks that multi-byte UTF-8
        // survives the round trip.
        QTest::newRow("utf-8") << QString::fromLatin1(QString("Noticias – 20:00").toUtf8().toBase64()) << true
                               << "Noticias – 20:00";
        QTest::newRow("empty") << "" << true << "";
        QTest::newRow("not base64") << "@@@" << false << "";
        QTest::newRow("not utf-8") << QString::fromLatin1(QByteArray("\xff\xfe\xfd").toBase64()) << false
                                   << "";
        QTest::newRow("plain word that is Base64 too") << "Film" << false << "";
        QTest::newRow("control characters")
            << QString::fromLatin1(QByteArray("a\x01b").toBase64()) << false << "";
        QTest::newRow("line breaks kept")
            << QString::fromLatin1(QByteArray("a\nb\tc").toBase64()) << true << "a\nb\tc";
    }
    void base64() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QString, decoded);
        const auto result = ProgramText::decodeBase64(text);
        QCOMPARE(result.has_value(), ok);
        // The decoded column only matters when ok is true.
        if (ok) QCOMPARE(*result, decoded);
    }

    // A panel guide's text is decoded; an XMLTV guide's is shown as it is, even when it happens to
    // be valid Base64 ("News" decodes to bytes, "Q2FmZQ==" to "Cafe").
    void guideTextDependsOnTheSource() {
        // The boolean is true for the XMLTV source; with it, even valid Base64 comes back
        // untouched.
        QCOMPARE(ProgramText::guideText("Q2FmZQ==", false), QStringLiteral("Cafe"));
        QCOMPARE(ProgramText::guideText("Q2FmZQ==", true), QStringLiteral("Q2FmZQ=="));
        QCOMPARE(ProgramText::guideText("Late & Live", false), QStringLiteral("Late & Live"));
        QCOMPARE(ProgramText::guideText("Late & Live", true), QStringLiteral("Late & Live"));
    }

    // Lists are compared as sets. The repeated "b" does not matter, a missing element does, and
    // two empty lists are equal.
    void equalListsIgnoreOrderAndRepeats() {
        QVERIFY(isEqualLists({"a", "b", "b"}, {"b", "a"}));
        QVERIFY(!isEqualLists({"a"}, {"a", "c"}));
        QVERIFY(isEqualLists({}, {}));
    }

    // An empty stored code falls back to the AppConfig default, and any other stored value comes
    // back as it is, even a short one like "12". The code is cleared again at the end so tests
    // that run later see the default.
    void lockCodeFallsBackToTheDefault() {
        UtilRepository util;
        m_storage->saveCoreData(StorageKeys::lockCode, "");
        QCOMPARE(util.getLockCode(), AppConfig::get().DEFAULT_PIN);
        // Pins the default itself, so a change to it shows up here.
        QCOMPARE(AppConfig::get().DEFAULT_PIN, QStringLiteral("5826"));
        m_storage->saveCoreData(StorageKeys::lockCode, "12");
        QCOMPARE(util.getLockCode(), QStringLiteral("12"));
        m_storage->saveCoreData(StorageKeys::lockCode, "");
    }

    // Ratings are shown rounded to exactly one decimal: 8.26 becomes 8.3 and 6 becomes 6.0. Text
    // that is not a number, and empty text, show 0.0.
    void ratingBadge_data() {
        QTest::addColumn<QString>("rating");
        QTest::addColumn<QString>("text");
        QTest::newRow("rounds") << "8.26"
                                << "8.3";
        QTest::newRow("whole") << "6"
                               << "6.0";
        QTest::newRow("text") << "abc"
                              << "0.0";
        QTest::newRow("empty") << ""
                               << "0.0";
    }
    void ratingBadge() {
        QFETCH(QString, rating);
        QFETCH(QString, text);
        QCOMPARE(TextFormats::ratingText(rating), text);
    }

    // 1920 by 1080 passes. Cutting only the width to 1400, or only the height to 800, fails.
    void largeLayout() {
        QVERIFY(DisplayInfo::isFullScreen(1920, 1080));
        QVERIFY(!DisplayInfo::isFullScreen(1400, 1080));
        QVERIFY(!DisplayInfo::isFullScreen(1920, 800));
    }

    // The second toast waits while the first shows, then takes its place after about kShowMs; the
    // 50 ms allows for timer slack. currentChanged fires three times: first shown, second shown,
    // then nothing showing. The margins come from the second toast. Its bottom padding of 30
    // becomes the bottom margin, and with 500 in its last field the side margin is (1920 - 500) /
    // 2 = 710.
    void toastsQueueOneSecondEach() {
        ToastQueue toasts;
        QSignalSpy changes(&toasts, &ToastQueue::currentChanged);
        toasts.show({"first", std::nullopt, 300});
        toasts.show({"second", 30.0, 500});
        QCOMPARE(toasts.text(), QStringLiteral("first"));
        QCOMPARE(toasts.pending(), 1);
        QElapsedTimer clock;
        clock.start();
        // QTRY_COMPARE polls while running the event loop, which lets the queue's timer move on to
        // the second toast.
        QTRY_COMPARE(toasts.text(), QStringLiteral("second"));
        QVERIFY(clock.elapsed() >= ToastQueue::kShowMs - 50);
        QCOMPARE(toasts.bottomMargin(1080), 30.0);
        QCOMPARE(toasts.sideMargin(1920), 710.0);
        // Waits again until the second toast has timed out too.
        QTRY_VERIFY(!toasts.showing());
        QCOMPARE(changes.count(), 3);
    }

    // With no bottom padding the bottom margin is 510 of 1080, so the toast's lower edge sits 30
    // below the middle line at 540. The side margin is still (1920 - 500) / 2 = 710.
    void toastWithoutBottomPaddingSitsBelowTheMiddle() {
        ToastQueue toasts;
        toasts.show({"x", std::nullopt, 500});
        QCOMPARE(toasts.sideMargin(1920), 710.0);
        QCOMPARE(toasts.bottomMargin(1080), 510.0);
    }

    // Each action logs how many dialogs are open when it runs. Yes removes its dialog before
    // running the action, so it logs 0. No runs the cancel action while the dialog is still in the
    // stack, so it logs 1. Dismiss closes the dialog without running either action, and in the end
    // the stack is empty.
    void yesNoRunsItsActionsInOrder() {
        Shell shell;
        DialogStack* dialogs = shell.dialogs();
        QStringList log;
        // open() shows a fresh yes/no dialog and returns its id, which the answer calls then take.
        auto open = [&] {
            return shell.showYesNoAlertDialog(
                [&] { log << QString("yes, open=%1").arg(dialogs->count()); }, "m", "t", 250,
                [&] { log << QString("cancel, open=%1").arg(dialogs->count()); });
        };
        dialogs->yes(open());
        dialogs->no(open());
        dialogs->dismiss(open());
        QCOMPARE(log, (QStringList{"yes, open=0", "cancel, open=1"}));
        QCOMPARE(dialogs->count(), 0);
    }

    // The question and the no-connection view only report keys; the stack moves the highlight and
    // runs what the owner gave for each button (for the view: retry and exit).
    void questionKeys_data() {
        QTest::addColumn<bool>("noConnect");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("ran");
        QTest::addColumn<int>("highlighted");
        QTest::addColumn<bool>("stillOpen");
        // Key codes and answers are turned into plain ints so they fit the QList<int> and int
        // columns; the answers match the form HighlightedRole reports.
        const int left = AppKey::Left, right = AppKey::Right, enter = AppKey::Enter, esc = AppKey::Escape;
        const int yes = int(DialogStack::Answer::Yes), no = int(DialogStack::Answer::No);
        // The highlight starts on Yes. In the question, Escape closes the dialog without running
        // an action. Keys other than Left, Right, Enter and Escape leave the dialog open and the
        // highlight where it was. The no-connection view refuses Escape, so only Enter answers it.
        QTest::newRow("question: Enter presses Yes")
            << false << QList<int>{enter} << QStringList{"yes"} << yes << false;
        QTest::newRow("question: Right, Enter presses No")
            << false << QList<int>{right, enter} << QStringList{"no"} << no << false;
        QTest::newRow("question: Right, Left, Enter presses Yes")
            << false << QList<int>{right, left, enter} << QStringList{"yes"} << yes << false;
        QTest::newRow("question: Escape runs nothing")
            << false << QList<int>{right, esc} << QStringList{} << no << false;
        QTest::newRow("question: other keys change nothing")
            << false << QList<int>{int(AppKey::Down), int(AppKey::Up)} << QStringList{} << yes << true;
        QTest::newRow("no connection: Escape refused")
            << true << QList<int>{esc} << QStringList{} << yes << true;
        QTest::newRow("no connection: Enter retries")
            << true << QList<int>{esc, enter} << QStringList{"yes"} << yes << false;
        QTest::newRow("no connection: Right, Enter exits")
            << true << QList<int>{right, enter} << QStringList{"no"} << no << false;
    }
    void questionKeys() {
        QFETCH(bool, noConnect);
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, ran);
        QFETCH(int, highlighted);
        QFETCH(bool, stillOpen);
        Shell shell;
        DialogStack* dialogs = shell.dialogs();
        // The tester checks every change the stack makes as an item model and fails the test
        // through QtTest when a model rule is broken.
        QAbstractItemModelTester tester(dialogs, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QStringList log;
        auto onYes = [&] { log << "yes"; };
        auto onNo = [&] { log << "no"; };
        const int id = noConnect ? shell.showNoConnect(onYes, onNo)
                                 : shell.showYesNoAlertDialog(onYes, "m", "t", 250, onNo);
        // Starts on Yes because a dialog opens with Yes highlighted. Rows that never move the
        // highlight therefore compare against Yes.
        int shown = int(DialogStack::Answer::Yes);
        // Each highlight move arrives as dataChanged on the dialog's row and is read back through
        // HighlightedRole.
        connect(dialogs, &QAbstractItemModel::dataChanged, this,
                [&](const QModelIndex& from) { shown = from.data(DialogStack::HighlightedRole).toInt(); });
        // Keys go to the stack by dialog id, not to the dialog itself.
        for (int key : keys) dialogs->handleKey(id, key);
        QCOMPARE(log, ran);
        QCOMPARE(shown, highlighted);
        QCOMPARE(dialogs->isOpen(id), stillOpen);
    }

private:
    QTemporaryDir m_dir;
    // Set once in initTestCase; tests write settings through it before reading them back.
    std::shared_ptr<StorageRepository> m_storage;
};

QTEST_GUILESS_MAIN(TestUtil)
#include "tst_util.moc"
