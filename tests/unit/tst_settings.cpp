// The settings page's rules: tile moves, the dialog each tile opens, the stored values of the
// option dialogs, the PIN change, the hidden categories and the subtitle look.
#include "CoreStoreFixture.h"

#include "blocs/content/ContentBloc.h"
#include "blocs/localization/LocalizationBloc.h"
#include "repositories/player/PlayerRepository.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/util/UtilRepository.h"
#include "views/settings/LockCategoryModel.h"
#include "views/settings/SettingLockModel.h"
#include "views/settings/SettingOptionsModel.h"
#include "views/settings/SettingsViewModel.h"
#include "views/settings/SubtitleStyleModel.h"
#include "views/shell/Shell.h"
#include "views/widgets/AppKey.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvane;

namespace {

// Turns each letter of the key strings in the data rows into an AppKey: D, U, L, R, T, E and S
// give Down, Up, Left, Right, Tab, Enter and Space, and any other letter gives AppKey::None, so a
// typo in a row sends a key no model reacts to rather than failing.
int keyNamed(QChar c) {
    switch (c.unicode()) {
        case 'D':
            return AppKey::Down;
        case 'U':
            return AppKey::Up;
        case 'L':
            return AppKey::Left;
        case 'R':
            return AppKey::Right;
        case 'T':
            return AppKey::Tab;
        case 'E':
            return AppKey::Enter;
        case 'S':
            return AppKey::Space;
        default:
            return AppKey::None;
    }
}

// The grid with a stand-in for the view: the tile asked to take input focus takes it.
struct Grid {
    // Built fresh for each Grid, so every data row starts from the model's own initial focus until
    // changeFocus moves it.
    SettingsViewModel vm;
    Grid() {
        // Each focusTile request is written straight back as the input focus, so focused() and
        // inputFocus() can come to agree with no QML view loaded.
        QObject::connect(&vm, &SettingsViewModel::focusTile, &vm, [this](int p) { vm.setInputFocus(p); });
    }
    // QTRY_COMPARE keeps spinning the event loop until the two agree or the timeout runs out, so a
    // focus request that lands after the call that caused it is still seen before the next step.
    void settle() { QTRY_COMPARE(vm.inputFocus(), vm.focused()); }
    // Returns what handleKeyboard reported for the key, but only after settle, so the caller reads
    // the focus the key led to.
    bool press(QChar key) {
        const bool handled = vm.handleKeyboard(keyNamed(key));
        settle();
        return handled;
    }
};

}  // namespace

// QtTest runs initTestCase once, init before every test function and before every data row of a
// data-driven one, and cleanupTestCase once at the end; each foo_data slot fills the table its foo
// reads with QFETCH and QTEST.
class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The temporary folder must exist before the stores are opened in it.
        QVERIFY(m_dir.isValid());
        // The stores live for the whole run; the per-test reset in init blanks values instead of
        // reopening them.
        m_storage = test::registerStores(m_dir.path());
        QVERIFY(m_storage);
    }
    void init() {
        // A new UtilRepository and Shell are registered before each test and each data row, so
        // counts of dialogs and toasts start from zero every time.
        m_util = std::make_shared<UtilRepository>();
        ServiceRegistry::instance().registerInstance(m_util);
        m_shell = std::make_shared<Shell>();
        ServiceRegistry::instance().registerInstance(m_shell);
        // Every core key the tests read is blanked to an empty string, so a row whose stored
        // column is empty really starts from nothing. The watched and locked lists are string data
        // rather than core data, and the tests that use them write them first.
        for (const QString& key :
             {StorageKeys::contentUpdatePeriod, StorageKeys::timeFormat, StorageKeys::streamFormat,
              StorageKeys::sortChannelType, StorageKeys::visibleArchiveIcon, StorageKeys::languageCode,
              StorageKeys::lockCode, StorageKeys::subtitleEnabled, StorageKeys::subtitleSize,
              StorageKeys::subtitleColor, StorageKeys::subtitleBackgroundColor})
            m_storage->saveCoreData(key, QString());
    }

    // --- the grid ---

    void tileMoves_data() {
        // Grid positions, read off the rows below: 0 Parental Control, 1 Sorting, 5 Clear History,
        // 6 Automatic, 7 Change Language, 11 Update Now.
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QList<int>>("path");  // focused position after each key
        // Whether handleKeyboard reported the last key of the row as handled; the keys before it
        // are not checked for this.
        QTest::addColumn<bool>("lastHandled");
        // Down walks the positions one by one: from 0, seven presses pass 1 to 6 and the seventh
        // goes from Automatic at 6 on to Change Language at 7.
        QTest::newRow("down six to Automatic, seventh to Change Language")
            << 0 << "DDDDDDD" << QList<int>{1, 2, 3, 4, 5, 6, 7} << true;
        // From 10, the first Down reaches 11 and the second stays there but still counts as
        // handled.
        QTest::newRow("down stops at Update Now") << 10 << "DD" << QList<int>{11, 11} << true;
        QTest::newRow("up stops at Parental Control") << 1 << "UU" << QList<int>{0, 0} << true;
        // Right does not add one: 1 goes to 7, 7 goes to 2, and Left from 2 comes back to 7.
        QTest::newRow("right across the columns, left back") << 1 << "RRL" << QList<int>{7, 2, 7} << true;
        QTest::newRow("right from Automatic to Change Language, then on")
            << 6 << "RR" << QList<int>{7, 2} << true;
        // Right from 5 follows the same order further: 5 to 11, 11 to 6, 6 to 7.
        QTest::newRow("right walks to the end of the order") << 5 << "RRR" << QList<int>{11, 6, 7} << true;
        // Left on Sorting is not handled, so handleKeyboard returns false and the key is left for
        // whatever handles it next, while focus stays on 1.
        QTest::newRow("left on Sorting: nothing, handed to the menu") << 1 << "L" << QList<int>{1} << false;
        QTest::newRow("left on Parental Control does nothing here") << 0 << "L" << QList<int>{0} << false;
        // Unlike Left, a Right that moves nowhere on 0 is still reported as handled.
        QTest::newRow("right on Parental Control does nothing") << 0 << "R" << QList<int>{0} << true;
        QTest::newRow("tab from Automatic to Change Language") << 6 << "T" << QList<int>{7} << true;
        // Tab moves only where it has a next tile; on Update Now it stays put yet is handled.
        QTest::newRow("tab from Update Now does nothing") << 11 << "T" << QList<int>{11} << true;
    }
    // Presses the keys of the row one at a time and compares the focused tile with the path after
    // each; only the last press's handled flag is kept and compared.
    void tileMoves() {
        QFETCH(int, start);
        QFETCH(QString, keys);
        QFETCH(QList<int>, path);
        QFETCH(bool, lastHandled);
        Grid g;
        g.vm.changeFocus(start);
        // Settling first makes the input focus match the start tile, so the first key acts from
        // there.
        g.settle();
        bool handled = false;
        for (int i = 0; i < keys.size(); ++i) {
            handled = g.press(keys[i]);
            QCOMPARE(g.vm.focused(), path[i]);
        }
        QCOMPARE(handled, lastHandled);
    }

    // Hovering moves focus to the hovered tile; leaving clears both focus values to -1, and the
    // first arrow afterwards only brings focus back to tile 0.
    void pointerLeavingClearsAndNextArrowRestoresFirstTile() {
        Grid g;
        g.vm.changeFocus(0);
        g.settle();
        // Position 8 is the stream format tile, reached with the pointer from 0 without any keys.
        g.vm.pointerEntered(8);
        g.settle();
        QCOMPARE(g.vm.focused(), 8);
        g.vm.pointerLeft();
        QCOMPARE(g.vm.focused(), -1);
        QCOMPARE(g.vm.inputFocus(), -1);
        // The press is spent on the recovery.
        QVERIFY(g.press('D'));
        // After the recovering Down, focus sits on 0, not on 1.
        QCOMPARE(g.vm.focused(), 0);
        QVERIFY(g.press('D'));
        QCOMPARE(g.vm.focused(), 1);
        // Enter with no tile holding the keys opens nothing.
        g.vm.pointerLeft();
        // With focus at -1, Enter is reported as not handled and the shell's dialog stack stays
        // empty.
        QVERIFY(!g.vm.handleKeyboard(AppKey::Enter));
        QCOMPARE(m_shell->dialogs()->count(), 0);
    }

    // One row per tile that opens a dialog, giving the QML file, the title's translation id, the
    // height and width, and the kind passed in its options; Update Now at 11 opens none and is
    // tested on its own.
    void tilesOpenTheirDialogs_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("titleKey");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("kind");
        // Parental control and subtitles pass no kind, so reading the missing option gives an
        // empty string.
        QTest::newRow("parental") << 0 << "SettingLockWidget.qml"
                                  << "parent_control" << 500.0 << 500.0 << "";
        QTest::newRow("sorting") << 1 << "SettingOptionsWidget.qml"
                                 << "live_sort" << 370.0 << 600.0 << "liveSort";
        QTest::newRow("hide live") << 2 << "LockCategoryListWidget.qml"
                                   << "hide_live_category" << 530.0 << 600.0 << "channel";
        QTest::newRow("hide movies") << 3 << "LockCategoryListWidget.qml"
                                     << "hide_movie_category" << 530.0 << 600.0 << "movie";
        QTest::newRow("hide series") << 4 << "LockCategoryListWidget.qml"
                                     << "hide_series_category" << 530.0 << 600.0 << "series";
        QTest::newRow("clear history") << 5 << "SettingOptionsWidget.qml"
                                       << "clear_history" << 370.0 << 600.0 << "clearHistory";
        QTest::newRow("automatic") << 6 << "SettingOptionsWidget.qml"
                                   << "automatic" << 400.0 << 550.0 << "automatic";
        QTest::newRow("language") << 7 << "SettingOptionsWidget.qml"
                                  << "change_language" << 600.0 << 600.0 << "language";
        QTest::newRow("stream") << 8 << "SettingOptionsWidget.qml"
                                << "live_stream_format" << 370.0 << 600.0 << "stream";
        QTest::newRow("subtitle") << 9 << "SettingSubtitleWidget.qml"
                                  << "subtitle_settings" << 600.0 << 500.0 << "";
        QTest::newRow("time") << 10 << "SettingOptionsWidget.qml"
                              << "time_format" << 330.0 << 450.0 << "time";
    }
    // A plain model without Grid is enough here, since onClick takes the position directly and
    // needs no focus.
    void tilesOpenTheirDialogs() {
        QFETCH(int, position);
        QFETCH(QString, body);
        QFETCH(QString, titleKey);
        SettingsViewModel vm;
        vm.onClick(position);
        // The shell is new for this row, so exactly one dialog means this click opened exactly
        // one.
        QCOMPARE(m_shell->dialogs()->count(), 1);
        const auto* d = m_shell->dialogs()->top();
        // The dialog body is a resource URL under the Orvane Settings folder ending in the file
        // named in the row.
        QCOMPARE(d->content.toString(), "qrc:/qt/qml/Orvane/Settings/" + body);
        // qtTrId takes a const char*, hence the Latin-1 conversion of the key; the title is
        // compared as translated text.
        QCOMPARE(d->title, qtTrId(titleKey.toLatin1()));
        // QTEST compares against the column with the same name in the current row.
        QTEST(d->height, "height");
        QTEST(d->width, "width");
        QTEST(d->options.value("kind").toString(), "kind");
    }

    // Update Now opens no dialog; it emits updateRequested once and leaves the update itself to
    // whoever listens.
    void updateNowAsksTheHomeScreen() {
        SettingsViewModel vm;
        QSignalSpy update(&vm, &SettingsViewModel::updateRequested);
        vm.onClick(SettingsViewModel::UpdateNow);
        QCOMPARE(update.count(), 1);
        QCOMPARE(m_shell->dialogs()->count(), 0);
    }

    // --- option dialogs ---

    void optionDialogs_data() {
        // Kinds: automatic, time, stream and liveSort, each stored under its own core key chosen
        // in optionDialogs.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("stored");
        // Rows ticked when the dialog opens, read from the stored value; an empty list means the
        // stored value matched no row.
        QTest::addColumn<QList<int>>("checked");  // when the dialog opens
        // The row that holds focus when the dialog opens.
        QTest::addColumn<int>("focus");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("saved");  // after OK
        // With nothing stored, the refresh dialog opens on row 1 and OK with no keys writes "1",
        // so the default gets stored too.
        QTest::newRow("refresh: empty opens on every day, keeps it") << "automatic"
                                                                     << "" << QList<int>{1} << 1 << ""
                                                                     << "1";
        // Stored "2" opens on row 2; two Ups reach row 0, Enter ticks it and OK saves "0".
        QTest::newRow("refresh: every time") << "automatic"
                                             << "2" << QList<int>{2} << 2 << "UUE"
                                             << "0";
        // Two Downs from row 0 reach row 2, and Space ticks there just as Enter does.
        QTest::newRow("refresh: down to the last row") << "automatic"
                                                       << "0" << QList<int>{0} << 0 << "DDS"
                                                       << "2";
        // Empty opens on 12-hour at row 0; Down and Enter pick 24-hour at row 1.
        QTest::newRow("time: empty is 12-hour") << "time"
                                                << "" << QList<int>{0} << 0 << "DE"
                                                << "24-hour";
        QTest::newRow("time: stored 24-hour") << "time"
                                              << "24-hour" << QList<int>{1} << 1 << "UE"
                                              << "12-hour";
        // An unknown stored value ticks no row, focus still starts on row 1, and OK with nothing
        // ticked writes the stored text back unchanged.
        QTest::newRow("time: unknown value, nothing chosen, kept") << "time"
                                                                   << "25-hour" << QList<int>{} << 1 << ""
                                                                   << "25-hour";
        // Focus opens on row 0 even though row 2 is ticked, so Enter alone picks row 0 and "0" is
        // saved.
        QTest::newRow("stream: stored HLS, focus on the first row") << "stream"
                                                                    << "2" << QList<int>{2} << 0 << "E"
                                                                    << "0";
        // After three Downs and one Up, Enter picks the row whose value is "2".
        QTest::newRow("stream: down past the last row and up again") << "stream"
                                                                     << "" << QList<int>{0} << 0 << "DDDUE"
                                                                     << "2";
        // Empty ticks row 0; two Downs reach row 2, which saves "z-a".
        QTest::newRow("live order: z-a") << "liveSort"
                                         << "" << QList<int>{0} << 0 << "DDE"
                                         << "z-a";
        // "a-z" is row 1, but focus starts on row 0; with no keys, OK writes "a-z" again.
        QTest::newRow("live order: unchanged") << "liveSort"
                                               << "a-z" << QList<int>{1} << 0 << ""
                                               << "a-z";
        // An unknown order ticks nothing; Down to row 1 and Space give "a-z".
        QTest::newRow("live order: unknown value, row chosen") << "liveSort"
                                                               << "newest" << QList<int>{} << 0 << "DS"
                                                               << "a-z";
    }
    void optionDialogs() {
        QFETCH(QString, kind);
        QFETCH(QString, stored);
        QFETCH(QString, keys);
        // The catch-up mark flag is set to "1" first, so the end of the test can see whether OK
        // changed it.
        m_storage->saveCoreData(StorageKeys::visibleArchiveIcon, "1");
        SettingOptionsModel dialog;
        // Maps the kind to its storage key; anything not named here falls through to the channel
        // sort key, which is where liveSort lands.
        const QString key = kind == "automatic" ? StorageKeys::contentUpdatePeriod
                            : kind == "time"    ? StorageKeys::timeFormat
                            : kind == "stream"  ? StorageKeys::streamFormat
                                                : StorageKeys::sortChannelType;
        // Written before setKind, because the ticked row and focus are checked right after the
        // kind is set.
        m_storage->saveCoreData(key, stored);
        dialog.setKind(kind);
        QTEST(dialog.options()->checked(), "checked");
        QTEST(dialog.options()->focus()->index(), "focus");
        // Keys go straight to the dialog model; what each press reports is not checked.
        for (QChar k : keys) dialog.handleKeyboard(keyNamed(k));
        // Every row here ends with OK accepted, including the rows with nothing ticked.
        QVERIFY(dialog.accept());
        QTEST(m_storage->getCoreData(key), "saved");
        // Saving the live order, even unchanged, hides the catch-up marks; the others leave them.
        const bool liveSort = kind == "liveSort";
        QCOMPARE(m_storage->getCoreData(StorageKeys::visibleArchiveIcon), liveSort ? "0" : "1");
    }

    // Ticking a row only changes the dialog; Escape leaves storage exactly as it was, so only
    // accept writes.
    void noStoreWithoutOk() {
        m_storage->saveCoreData(StorageKeys::timeFormat, QString());
        SettingOptionsModel dialog;
        dialog.setKind("time");
        dialog.handleKeyboard(AppKey::Down);
        dialog.handleKeyboard(AppKey::Enter);
        // Down then Enter ticked row 1 in place of row 0; the tick list holds one entry, so
        // picking replaces the earlier tick in this dialog.
        QCOMPARE(dialog.options()->checked(), QList<int>{1});
        dialog.handleKeyboard(AppKey::Escape);
        QCOMPARE(m_storage->getCoreData(StorageKeys::timeFormat), QString());
    }

    // Button index -1 means focus is on the option rows, 0 on OK and 1 on CANCEL.
    void keysReachTheButtons() {
        SettingOptionsModel dialog;
        dialog.setKind("stream");
        QSignalSpy ok(&dialog, &SettingOptionsModel::okPressed);
        QSignalSpy cancel(&dialog, &SettingOptionsModel::cancelPressed);
        dialog.handleKeyboard(AppKey::Down);
        // Right from the rows jumps to OK while the row focus stays where Down put it, on row 1.
        dialog.handleKeyboard(AppKey::Right);
        QCOMPARE(dialog.button(), 0);
        // Down on the buttons goes on to CANCEL and stops there; the rows stay.
        dialog.handleKeyboard(AppKey::Down);
        dialog.handleKeyboard(AppKey::Down);
        QCOMPARE(dialog.button(), 1);
        QCOMPARE(dialog.options()->focus()->index(), 1);
        // Enter on a button only emits its signal; whether the dialog closes is not part of this
        // model.
        dialog.handleKeyboard(AppKey::Enter);
        QCOMPARE(cancel.count(), 1);
        dialog.handleKeyboard(AppKey::Left);
        dialog.handleKeyboard(AppKey::Enter);
        QCOMPARE(ok.count(), 1);
        // Up goes back to the rows, where Enter picks again.
        dialog.handleKeyboard(AppKey::Up);
        QCOMPARE(dialog.button(), -1);
        // Back on the rows, Enter ticks the row that still had focus, row 1.
        dialog.handleKeyboard(AppKey::Enter);
        QCOMPARE(dialog.options()->checked(), QList<int>{1});

        // A remote has no Right to spare: Down past the last option reaches OK, then CANCEL, and
        // Up walks back to the last option.
        const int last = int(dialog.options()->labels().size()) - 1;
        // Row focus is on 1 here, so last-1 presses reach the last row, one more reaches OK, one
        // more CANCEL, and the two left over show that CANCEL is where Down stops.
        for (int i = 0; i < last + 3; ++i) dialog.handleKeyboard(AppKey::Down);
        QCOMPARE(dialog.options()->focus()->index(), last);
        QCOMPARE(dialog.button(), 1);
        dialog.handleKeyboard(AppKey::Up);
        QCOMPARE(dialog.button(), 0);
        // Enter on OK emits okPressed a second time; the spy counts both.
        dialog.handleKeyboard(AppKey::Enter);
        QCOMPARE(ok.count(), 2);
        // Up from OK returns to the rows on the last row rather than the row where the walk began.
        dialog.handleKeyboard(AppKey::Up);
        QCOMPARE(dialog.button(), -1);
        QCOMPARE(dialog.options()->focus()->index(), last);
    }

    void languageList_data() {
        // The stored language code; the dialog ticks the matching row and gives it focus.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("checked");
        // The row the list opens scrolled to, or -1 for no scroll: rows 7 and 24 open three rows
        // above the ticked one, while rows 2 and 5 do not scroll.
        QTest::addColumn<int>("scrollTo");
        QTest::newRow("pt_br: Brasil, no scroll") << "pt_br" << 2 << -1;
        QTest::newRow("zh: last row, opens scrolled to bahasa Indonesia") << "zh" << 24 << 21;
        QTest::newRow("de: row 7, scrolled to row 4") << "de" << 7 << 4;
        QTest::newRow("en: row 5, no scroll") << "en" << 5 << -1;
        // An unknown code ticks nothing, and focus is -1 too, since focus is compared with the
        // same value.
        QTest::newRow("unknown code: nothing checked") << "xx" << -1 << -1;
    }
    void languageList() {
        QFETCH(QString, stored);
        QFETCH(int, checked);
        m_storage->saveCoreData(StorageKeys::languageCode, stored);
        LocalizationBloc localization;
        SettingOptionsModel dialog;
        // Only the localization bloc is given; the language kind runs here without a content bloc.
        dialog.setBlocs(nullptr, &localization);
        dialog.setKind("language");
        // The language list always has 25 rows, so row 24 is the last one.
        QCOMPARE(dialog.options()->rowCount(), 25);
        QCOMPARE(dialog.options()->checked(), checked >= 0 ? QList<int>{checked} : QList<int>{});
        QCOMPARE(dialog.options()->focus()->index(), checked);
        QTEST(dialog.scrollTo(), "scrollTo");
        QSignalSpy chosen(&dialog, &SettingOptionsModel::languageChosen);
        // OK with no row checked leaves the dialog open and changes nothing.
        QCOMPARE(dialog.accept(), checked >= 0);
        if (checked < 0) {
            QCOMPARE(chosen.count(), 0);
            QCOMPARE(m_storage->getCoreData(StorageKeys::languageCode), stored);
            // A click checks Deutsch; OK hands its code over.
            dialog.options()->toggle(7);
            QVERIFY(dialog.accept());
            // QTRY_COMPARE waits for the stored code, since the change may land only after accept
            // returns; the bloc's selected code must then agree.
            QTRY_COMPARE(m_storage->getCoreData(StorageKeys::languageCode), QString("de"));
            QCOMPARE(localization.selectedCode(), QString("de"));
        }
    }

    void clearHistoryClearsTheCheckedKindsOnly() {
        // All five histories start with something in them, so an untouched kind is seen to keep
        // its value.
        m_storage->saveStringData(StorageKeys::watchedMovies, "1,2");
        m_storage->saveStringData(StorageKeys::continueWatchMovies, "{\"1\":0.5}");
        m_storage->saveStringData(StorageKeys::watchedSeries, "7");
        m_storage->saveStringData(StorageKeys::watchedEpisods, "70");
        m_storage->saveStringData(StorageKeys::watchedChannels, "9");
        ContentBloc content;
        SettingOptionsModel dialog;
        dialog.setBlocs(&content, nullptr);
        dialog.setKind("clearHistory");
        // Rows in order: movies, series, live, each shown as translated text.
        QCOMPARE(dialog.options()->labels(),
                 (QStringList{qtTrId("movies"), qtTrId("series"), qtTrId("live")}));
        // The dialog opens with nothing ticked and focus on the first row, whatever is stored.
        QVERIFY(dialog.options()->checked().isEmpty());
        QCOMPARE(dialog.options()->focus()->index(), 0);
        // Live ticked first, then movies; a row ticked twice is unticked.
        dialog.options()->toggle(2);
        dialog.handleKeyboard(AppKey::Down);
        dialog.handleKeyboard(AppKey::Space);
        dialog.handleKeyboard(AppKey::Space);
        dialog.handleKeyboard(AppKey::Up);
        dialog.handleKeyboard(AppKey::Enter);
        // Ticks are kept in the order they were made, live before movies, not sorted by row; Space
        // twice on series left it unticked.
        QCOMPARE(dialog.options()->checked(), (QList<int>{2, 0}));
        QVERIFY(dialog.accept());
        // Clearing may finish after accept returns, so the test waits on the channel history first
        // and then checks the rest.
        QTRY_COMPARE(m_storage->getStringData(StorageKeys::watchedChannels), QString());
        QCOMPARE(m_storage->getStringData(StorageKeys::watchedMovies), QString());
        // Clearing movies also empties the continue-watching data for movies, while series and
        // episode histories stay as they were.
        QCOMPARE(m_storage->getStringData(StorageKeys::continueWatchMovies), QString());
        QCOMPARE(m_storage->getStringData(StorageKeys::watchedSeries), QString("7"));
        QCOMPARE(m_storage->getStringData(StorageKeys::watchedEpisods), QString("70"));
    }

    // --- the PIN ---

    void pinChange_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("confirm");
        // The updater's answer; the service is only asked when every rule passes.
        QTest::addColumn<bool>("accepts");  // what the account service answers
        QTest::addColumn<QString>("message");
        // Letters mark the boxes expected invalid: c current, n new, f confirmation; empty means
        // all three pass.
        QTest::addColumn<QString>("invalid");  // c, n, f: the red boxes
        QTest::addColumn<QString>("pinAfter");
        // With nothing stored, the current PIN these rows accept and the lock code they expect
        // afterwards is 5826. Rules come in order: an empty current PIN is reported first and
        // alone.
        QTest::newRow("all empty") << ""
                                   << ""
                                   << ""
                                   << "" << true << "current_password_is_required"
                                   << "c"
                                   << "5826";
        QTest::newRow("wrong current PIN") << ""
                                           << "1234"
                                           << "1111"
                                           << "1111" << true << "current_password_does_not_match"
                                           << "c"
                                           << "5826";
        // Once a PIN is stored, 5826 no longer counts as the current PIN.
        QTest::newRow("stored PIN replaces the default")
            << "2468"
            << "5826"
            << "1111"
            << "1111" << true << "current_password_does_not_match"
            << "c"
            << "2468";
        QTest::newRow("new PIN empty") << ""
                                       << "5826"
                                       << ""
                                       << "" << true << "new_password_is_required"
                                       << "n"
                                       << "5826";
        // A mismatch marks both the new and the confirmation box invalid.
        QTest::newRow("confirmation differs by one character") << ""
                                                               << "5826"
                                                               << "1234"
                                                               << "1235" << true << "password_not_match"
                                                               << "nf"
                                                               << "5826";
        QTest::newRow("confirmation empty") << ""
                                            << "5826"
                                            << "1234"
                                            << "" << true << "password_confirm_is_required"
                                            << "f"
                                            << "5826";
        // Five digits are too many and letters are not digits; both give the same message and mark
        // only the new box.
        QTest::newRow("too long") << ""
                                  << "5826"
                                  << "12345"
                                  << "12345" << true << "pin_digits_only"
                                  << "n"
                                  << "5826";
        QTest::newRow("letters") << ""
                                 << "5826"
                                 << "12a4"
                                 << "12a4" << true << "pin_digits_only"
                                 << "n"
                                 << "5826";
        // Two digits are enough; the new PIN becomes the lock code.
        QTest::newRow("two digits, accepted") << ""
                                              << "5826"
                                              << "42"
                                              << "42" << true << "parent_pass_changed"
                                              << ""
                                              << "42";
        // Every rule passes and the PIN is sent, but the service answers false, so the stored 1357
        // stays and the failure message shows with no box marked.
        QTest::newRow("backend fails: old PIN kept") << "1357"
                                                     << "1357"
                                                     << "2468"
                                                     << "2468" << false << "parent_account_password_changed"
                                                     << ""
                                                     << "1357";
    }
    void pinChange() {
        QFETCH(QString, stored);
        QFETCH(QString, next);
        QFETCH(bool, accepts);
        QFETCH(QString, message);
        QFETCH(QString, invalid);
        m_storage->saveCoreData(StorageKeys::lockCode, stored);
        SettingLockModel lock;
        QStringList sent;
        // The updater records each PIN it is handed and answers with the row's value, so the test
        // sees whether and what the model sends.
        lock.setUpdater([&sent, accepts](QString pin) -> QCoro::Task<bool> {
            sent << pin;
            co_return accepts;
        });
        QSignalSpy finished(&lock, &SettingLockModel::finished);
        QFETCH(QString, current);
        QFETCH(QString, confirm);
        // A coroutine runs the update, so the result may come later than this call returns.
        lock.changeLockCode(current, next, confirm);
        const bool valid = invalid.isEmpty();
        // Only a valid change reaches the updater and ends in finished; an invalid one stops at
        // the rules without sending anything.
        if (valid) QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(sent, valid ? QStringList{next} : QStringList{});
        QCOMPARE(lock.currentValid(), !invalid.contains('c'));
        QCOMPARE(lock.newValid(), !invalid.contains('n'));
        QCOMPARE(lock.confirmValid(), !invalid.contains('f'));
        // The lock code read back through UtilRepository shows whether the change was applied.
        QTEST(m_util->getLockCode(), "pinAfter");
        QVERIFY(!lock.busy());
        // One toast: the rule's message (400 wide, 30 from the bottom) or the result (500 wide,
        // below the middle).
        const ToastQueue* toast = m_shell->toasts();
        // pending() of 0 shows nothing else is queued behind this toast.
        QCOMPARE(toast->text(), qtTrId(message.toLatin1()));
        QCOMPARE(toast->pending(), 0);
        QCOMPARE(toast->width(), valid ? 500.0 : 400.0);
        // A rule message sits 30 from the bottom and is 400 wide; a result sits 510 from the
        // bottom of a 1080-tall screen and is 500 wide.
        QCOMPARE(toast->bottomMargin(1080), valid ? 510.0 : 30.0);
        // The busy indicator is gone again.
        QCOMPARE(m_shell->dialogs()->count(), 0);
    }

    void pinKeys() {
        // Rows run current, new, confirmation, OK, CANCEL; the model starts in the current box.
        SettingLockModel lock;
        QSignalSpy ok(&lock, &SettingLockModel::okPressed);
        QSignalSpy cancel(&lock, &SettingLockModel::cancelPressed);
        // Enter in a box goes on to the next; Down from the last box reaches OK, Right CANCEL.
        lock.handleKeyboard(AppKey::Enter);
        lock.handleKeyboard(AppKey::Enter);
        QCOMPARE(lock.row(), int(SettingLockModel::Confirm));
        lock.handleKeyboard(AppKey::Down);
        QCOMPARE(lock.row(), int(SettingLockModel::Ok));
        // A second Down on OK stays on OK; only Right reaches CANCEL.
        lock.handleKeyboard(AppKey::Down);
        QCOMPARE(lock.row(), int(SettingLockModel::Ok));
        lock.handleKeyboard(AppKey::Enter);
        QCOMPARE(ok.count(), 1);
        lock.handleKeyboard(AppKey::Right);
        lock.handleKeyboard(AppKey::Enter);
        QCOMPARE(cancel.count(), 1);
        // Up from CANCEL goes back to the confirmation box, not to OK.
        lock.handleKeyboard(AppKey::Up);
        QCOMPARE(lock.row(), int(SettingLockModel::Confirm));
    }

    // --- hidden categories ---

    void hiddenCategories() {
        ContentBloc content;
        // The four special categories come first, then three real ones with ids 3, 5 and 8.
        ContentState s;
        s.movieCategories = {CategoryModel::make("all", "All"),
                             CategoryModel::make("recent", "Recent"),
                             CategoryModel::make("continue-watching", "Continue"),
                             CategoryModel::make("favorites", "Favorites"),
                             CategoryModel::make("3", "Action"),
                             CategoryModel::make("5", "Drama"),
                             CategoryModel::make("8", "Comedy")};
        content.seed(s);
        // "5" ticks Drama; "gone" names no category in the catalogue.
        m_storage->saveStringData(StorageKeys::lockedMovies, "5,gone");
        LockCategoryModel picker;
        picker.setContent(&content);
        picker.setKind("movie");
        // The special categories are never offered.
        QCOMPARE(picker.options()->labels(), (QStringList{"Action", "Drama", "Comedy"}));
        // Only the real categories are rows, so Drama is row 1.
        QCOMPARE(picker.options()->checked(), QList<int>{1});
        // Enter ticks Action (the first row); Down, Space unticks Drama; a click ticks Comedy.
        picker.handleKeyboard(AppKey::Enter);
        picker.handleKeyboard(AppKey::Down);
        picker.handleKeyboard(AppKey::Space);
        picker.toggle(2);
        QCOMPARE(picker.options()->checked(), (QList<int>{0, 2}));
        picker.accept();
        // An id no longer in the catalogue stays; the others in the order read, then added.
        QCOMPARE(m_storage->getStringData(StorageKeys::lockedMovies), QString("gone,3,8"));
        // getLockedCategories splits the stored text on commas into the list.
        QCOMPARE(m_storage->getLockedCategories(ContentsType::movie), (QStringList{"gone", "3", "8"}));

        // Unticking everything stores empty text; the other kinds are untouched.
        m_storage->saveStringData(StorageKeys::lockedSeries, "x");
        LockCategoryModel again;
        // This picker opens from the list just stored, with Action and Comedy ticked.
        again.setContent(&content);
        again.setKind("movie");
        again.toggle(0);
        again.toggle(2);
        // Unticking both leaves only the id missing from the catalogue, which no row can untick;
        // nothing is accepted here.
        QCOMPARE(again.checkedIds(), QStringList{"gone"});
        m_storage->saveStringData(StorageKeys::lockedMovies, "");
        LockCategoryModel none;
        none.setContent(&content);
        none.setKind("movie");
        // With nothing stored and nothing ticked, OK writes an empty string.
        none.accept();
        QCOMPARE(m_storage->getStringData(StorageKeys::lockedMovies), QString());
        QCOMPARE(m_storage->getStringData(StorageKeys::lockedSeries), QString("x"));
        // No catalogue of that kind: an empty list; OK stores empty text.
        LockCategoryModel empty;
        empty.setContent(&content);
        // The seeded state holds movie categories only, so the channel picker has no rows.
        empty.setKind("channel");
        QCOMPARE(empty.options()->rowCount(), 0);
        // Enter on an empty list is sent to show that OK still stores empty text afterwards.
        empty.handleKeyboard(AppKey::Enter);
        empty.accept();
        QCOMPARE(m_storage->getStringData(StorageKeys::lockedChannels), QString());
    }

    // --- subtitles ---

    void subtitleOpens_data() {
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("background");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("sizeText");
        // The colour columns are ARGB; the stored colour texts are the same values written in
        // decimal, so "4294901760" opens as 0xFFFF0000.
        QTest::addColumn<quint32>("argb");
        QTest::addColumn<quint32>("backgroundArgb");
        // With nothing stored: on, size 40, opaque white text on 0xDD000000.
        QTest::newRow("nothing stored") << ""
                                        << ""
                                        << ""
                                        << "" << true << 40 << "40px" << 0xFFFFFFFFu << 0xDD000000u;
        QTest::newRow("stored values") << "0"
                                       << "70.0"
                                       << "4294901760"
                                       << "2147483903" << false << 70 << "70px" << 0xFFFF0000u << 0x800000FFu;
        // A stored 12.0 opens at 20, the slider's lowest value in the saving rows.
        QTest::newRow("12.0 opens at 20") << "1"
                                          << "12.0"
                                          << ""
                                          << "" << true << 20 << "20px" << 0xFFFFFFFFu << 0xDD000000u;
        // "yes" reads as off, while "big", "red" and "-5" give the defaults of 40, white and
        // 0xDD000000.
        QTest::newRow("garbage falls back") << "yes"
                                            << "big"
                                            << "red"
                                            << "-5" << false << 40 << "40px" << 0xFFFFFFFFu << 0xDD000000u;
    }
    void subtitleOpens() {
        QFETCH(QString, enabled);
        QFETCH(QString, size);
        QFETCH(QString, color);
        QFETCH(QString, background);
        m_storage->saveCoreData(StorageKeys::subtitleEnabled, enabled);
        m_storage->saveCoreData(StorageKeys::subtitleSize, size);
        m_storage->saveCoreData(StorageKeys::subtitleColor, color);
        m_storage->saveCoreData(StorageKeys::subtitleBackgroundColor, background);
        // The model reads the stored values when it is built, so they are written first.
        SubtitleStyleModel style;
        QTEST(style.enabled(), "on");
        QTEST(style.size(), "shown");
        QTEST(style.sizeText(), "sizeText");
        // rgba() returns an unsigned int in 0xAARRGGBB order, compared with the column values.
        QTEST(quint32(style.color().rgba()), "argb");
        QTEST(quint32(style.background().rgba()), "backgroundArgb");
    }

    void subtitleSaves_data() {
        QTest::addColumn<QString>("storedSize");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("enabled");
        // Sizes are written with one decimal, and OK writes all four values even when nothing
        // changed.
        QTest::newRow("unchanged: all four written") << ""
                                                     << ""
                                                     << "40.0"
                                                     << "1";
        // Down reaches the size slider at 40; one Left takes it to 30, so a step is 10, six Rights
        // reach 100 and the other three press against its end.
        QTest::newRow("slider to its right end") << ""
                                                 << "DRRRRRRRRR"
                                                 << "100.0"
                                                 << "1";
        // Two Lefts reach 20 from 40; the other three are spare.
        QTest::newRow("slider to its left end") << ""
                                                << "DLLLLL"
                                                << "20.0"
                                                << "1";
        QTest::newRow("12.0 stored, OK stores 20.0") << "12.0"
                                                     << ""
                                                     << "20.0"
                                                     << "1";
        // Enter on the first row turns subtitles off; Down then Left takes the size from 40 to 30.
        QTest::newRow("switch off with Enter, size down") << ""
                                                          << "EDL"
                                                          << "30.0"
                                                          << "0";
        // Left on the first row also switches subtitles off.
        QTest::newRow("switch off with Left") << ""
                                              << "L"
                                              << "40.0"
                                              << "0";
    }
    void subtitleSaves() {
        QFETCH(QString, storedSize);
        QFETCH(QString, keys);
        m_storage->saveCoreData(StorageKeys::subtitleSize, storedSize);
        SubtitleStyleModel style;
        // The row's keys are sent before the spy exists; only the OK press is counted.
        for (QChar k : keys) style.handleKeyboard(keyNamed(k));
        QSignalSpy saved(&style, &SubtitleStyleModel::saved);
        // Down to OK, Enter.
        for (int i = 0; i < 5; ++i) style.handleKeyboard(AppKey::Down);
        QCOMPARE(style.row(), int(SubtitleStyleModel::Ok));
        style.handleKeyboard(AppKey::Enter);
        QCOMPARE(saved.count(), 1);
        QTEST(m_storage->getCoreData(StorageKeys::subtitleSize), "size");
        QTEST(m_storage->getCoreData(StorageKeys::subtitleEnabled), "enabled");
        // With no colours picked, the defaults are written: 4294967295 is 0xFFFFFFFF and
        // 3707764736 is 0xDD000000.
        QCOMPARE(m_storage->getCoreData(StorageKeys::subtitleColor), QString("4294967295"));
        QCOMPARE(m_storage->getCoreData(StorageKeys::subtitleBackgroundColor), QString("3707764736"));
    }

    void pickedColourReachesThePlayers() {
        SubtitleStyleModel style;
        ColorWheelModel wheel;
        // The wheel starts from the style's current colour, opaque white as nothing is stored.
        wheel.setColor(style.color());
        // The rim at the right of the wheel, full brightness: pure red.
        wheel.pickAt(100, 0, 100);
        // Picked colours reach the style only through setColor; the wheel does not write them
        // itself.
        style.setColor(wheel.color());
        QCOMPARE(quint32(style.color().rgba()), 0xFFFF0000u);
        // A half-transparent blue background from the keys: hue row, saturation row, alpha row.
        wheel.setColor(QColor::fromRgba(0xFFFF0000));
        // The wheel starts again from red at hue 0, so 24 steps of 10 degrees reach 240.
        for (int i = 0; i < 24; ++i) wheel.handleKeyboard(AppKey::Right);  // 24 * 10 degrees
        wheel.handleKeyboard(AppKey::Down);
        wheel.handleKeyboard(AppKey::Down);
        wheel.handleKeyboard(AppKey::Down);
        // Five Lefts on the alpha row bring 1.0 down to 0.5, 0.1 per press.
        for (int i = 0; i < 5; ++i) wheel.handleKeyboard(AppKey::Left);
        const QColor blue = wheel.color();
        QCOMPARE(blue.hue(), 240);
        // alphaF times 10 is rounded, since an 8-bit alpha makes 0.5 inexact.
        QCOMPARE(qRound(blue.alphaF() * 10), 5);
        style.setBackground(blue);
        QSignalSpy confirmed(&wheel, &ColorWheelModel::confirmed);
        // The row below alpha holds the confirm button; Enter there emits confirmed once.
        wheel.handleKeyboard(AppKey::Down);
        wheel.handleKeyboard(AppKey::Enter);
        QCOMPARE(confirmed.count(), 1);

        // save writes without going through OK, and the values stored are the ones the player
        // reads next.
        style.save();
        // 4294901760 is 0xFFFF0000 written in decimal, the same form used when reading colours
        // back.
        QCOMPARE(m_storage->getCoreData(StorageKeys::subtitleColor), QString("4294901760"));
        // PlayerRepository builds the style from storage, giving the picked colours, the default
        // size of 40 and visibility on.
        const SubtitleStyle applied = PlayerRepository::subtitleStyle(10, 20);
        QCOMPARE(quint32(applied.color.rgba()), 0xFFFF0000u);
        QCOMPARE(applied.background.rgba(), blue.rgba());
        QCOMPARE(applied.size, 40.0);
        QVERIFY(applied.visible);
    }

    void changesWithoutOkStoreNothing() {
        // A colour is stored beforehand, so the check at the end shows it was not overwritten.
        m_storage->saveCoreData(StorageKeys::subtitleColor, "4278190335");
        {
            SubtitleStyleModel style;
            QSignalSpy cancelled(&style, &SubtitleStyleModel::cancelled);
            style.setColor(Qt::green);
            style.setSize(90);
            for (int i = 0; i < 4; ++i) style.handleKeyboard(AppKey::Down);
            // Four Downs reach OK, and Right moves to CANCEL, where Enter emits cancelled.
            style.handleKeyboard(AppKey::Right);
            style.handleKeyboard(AppKey::Enter);
            QCOMPARE(style.row(), int(SubtitleStyleModel::Cancel));
            QCOMPARE(cancelled.count(), 1);
        }
        QCOMPARE(m_storage->getCoreData(StorageKeys::subtitleColor), QString("4278190335"));
        // The size was blanked in init and stays an empty string, though setSize had moved it to
        // 90.
        QCOMPARE(m_storage->getCoreData(StorageKeys::subtitleSize), QString());
    }

    // The stores close (and finish their writes) before their folder goes.
    void cleanupTestCase() {
        m_util.reset();
        m_storage.reset();
        ServiceRegistry::instance().reset();
    }

private:
    // Removed with the test object, after cleanupTestCase has closed the stores inside it.
    QTemporaryDir m_dir;
    // Opened by the fixture in initTestCase and shared by every test.
    std::shared_ptr<StorageRepository> m_storage;
    std::shared_ptr<UtilRepository> m_util;
    // Replaced in each init; the tests read its dialog stack and toast queue.
    std::shared_ptr<Shell> m_shell;
};

// Runs the tests with a QCoreApplication, so no window system is needed.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
