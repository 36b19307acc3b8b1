// The settings page in the real window against the demo panel and the account service, with keys
// only: the language changes and the tiles re-label at once; a hidden live category leaves Live
// TV; a new parental PIN is the one the adult category asks for. Then the same page by pointer.
#include "HomeWindow.h"
#include "TestConfig.h"

#include "l10n/AppLocalizations.h"
#include "repositories/playlist/PlaylistRepository.h"
#include "repositories/storage/StorageKeys.h"
#include "views/channels/LiveScreenModel.h"
#include "views/settings/SettingOptionsModel.h"
#include "views/settings/SettingsViewModel.h"

#include <QProcess>

using namespace orvane;

class TestSettingsRoad : public QObject {
    Q_OBJECT

    void key(int qtKey) { m_app.key(qtKey); }
    void type(const char* digits) {
        for (const char* d = digits; *d; ++d) QTest::keyClick(m_app.m_window, *d);
    }
    void shot(const QString& name) { m_app.shot(name); }
    QString tileLabel(int position) {
        QQuickItem* tile = m_app.item(qPrintable(QString("settingsTile%1").arg(position)));
        return tile ? tile->property("label").toString() : QString();
    }
    SettingsViewModel* settings() { return m_app.model<SettingsViewModel>("settingsScreen"); }

    // From the menu (or nothing) to the settings entry, Enter: the first tile has the keys.
    SettingsViewModel* openSettings() {
        if (!m_app.openEntry(9)) return nullptr;
        if (!QTest::qWaitFor([&] { return m_app.focusIn("settingsTile0"); }, 5000)) return nullptr;
        return settings();
    }
    // Walks the tiles with Down/Up to the position.
    void walkTo(SettingsViewModel* vm, int position) {
        while (vm->focused() != position) {
            const int before = vm->focused();
            key(vm->focused() < position ? Qt::Key_Down : Qt::Key_Up);
            QTRY_VERIFY(vm->focused() != before);
            QTRY_COMPARE(vm->inputFocus(), vm->focused());
        }
    }
    // Left from the first tile goes back to the menu; Up or Down to the entry, Enter.
    void menuEntry(int entry) {
        HomeModel* home = m_app.home();
        walkTo(settings(), 0);
        key(Qt::Key_Left);
        QTRY_VERIFY(home->focusedEntry() >= 0);
        while (home->focusedEntry() != entry) key(home->focusedEntry() < entry ? Qt::Key_Down : Qt::Key_Up);
        key(Qt::Key_Return);
    }
    // OK from the keys: Right onto it, Enter.
    void pressOk() {
        key(Qt::Key_Right);
        key(Qt::Key_Return);
    }

private slots:
    void initTestCase() {
        m_app.start();
        QVERIFY(!QTest::currentTestFailed());
        // The account service, with this installation known to it.
        m_backend.start(test::binary("orvane-backend"),
                        {"--listen", "127.0.0.1:0", "--db", m_app.m_dir.filePath("backend.db")});
        QVERIFY(m_backend.waitForStarted());
        QTRY_VERIFY(m_backend.canReadLine());
        test::configure([&](AppConfig& c) {
            c.API_BASE_URL = QString::fromUtf8(m_backend.readLine()).trimmed().section(' ', -1);
        });
        AppConstants::DEVICE_ID = "orvane_settings-road";
        const auto auth = QCoro::waitFor(service<PlaylistRepository>()->authenticate());
        QVERIFY(auth);
        AppConstants::MAC_ADDRESS = auth->value("mac_address").toString();
        QVERIFY(!AppConstants::MAC_ADDRESS.isEmpty());
    }
    void init() { m_app.backHome(); }
    void cleanupTestCase() {
        m_backend.terminate();
        m_backend.waitForFinished(5000);
    }

    void languageHiddenCategoryAndPinWithKeys() {
        auto storage = service<StorageRepository>();
        SettingsViewModel* vm = openSettings();
        QVERIFY2(vm, qPrintable(m_app.focusName()));
        QCOMPARE(vm->focused(), 0);
        shot("settings-grid");

        // Change Language: Down seven times; the list opens on English.
        walkTo(vm, SettingsViewModel::ChangeLanguage);
        key(Qt::Key_Return);
        QTRY_VERIFY(m_app.item("optionList"));
        shot("settings-language");
        auto* options = qvariant_cast<SettingOptionsModel*>(m_app.item("settingOptions")->property("model"));
        QVERIFY(options);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QCOMPARE(options->options()->focus()->index(), 7);
        key(Qt::Key_Return);  // Deutsch
        QCOMPARE(options->options()->checked(), QList<int>{7});
        key(Qt::Key_Right);
        QCOMPARE(options->button(), 0);
        key(Qt::Key_Return);
        QTRY_COMPARE(m_app.dialogs()->count(), 0);
        const auto de = AppLocalizations::load("de");
        QTRY_COMPARE(storage->getCoreData(StorageKeys::languageCode), QString("de"));
        QTRY_COMPARE(tileLabel(SettingsViewModel::ChangeLanguage), de->text("change_language"));
        QCOMPARE(tileLabel(SettingsViewModel::ParentalControl), de->text("parent_control"));
        QCOMPARE(storage->getCoreData(StorageKeys::languageCode), QString("de"));
        shot("settings-grid-de");
        // Back to English: the keys are on the tile again; the list opens on Deutsch.
        QTRY_VERIFY2(m_app.focusIn("settingsTile7"), qPrintable(m_app.focusName()));
        key(Qt::Key_Return);
        QTRY_VERIFY(m_app.item("optionList"));
        key(Qt::Key_Up);
        key(Qt::Key_Up);
        key(Qt::Key_Return);  // English
        pressOk();
        QTRY_COMPARE(tileLabel(SettingsViewModel::ChangeLanguage), QString("Change Language"));

        // Hide Live Categories: the first category offered, ticked, OK.
        walkTo(vm, SettingsViewModel::HideLive);
        key(Qt::Key_Return);
        QTRY_VERIFY(m_app.item("category0"));
        const QString hiddenTitle = m_app.item("category0")->property("label").toString();
        key(Qt::Key_Return);
        shot("settings-hide-live");
        pressOk();
        QTRY_COMPARE(m_app.dialogs()->count(), 0);
        const QStringList hidden = storage->getLockedCategories(ContentsType::channel);
        QCOMPARE(hidden.size(), 1);

        // Live TV no longer shows it.
        menuEntry(2);
        QTRY_VERIFY(m_app.focusIn("categoryList"));
        ChannelsViewModel* live = m_app.model<LiveScreenModel>("channelsScreen")->view();
        QVERIFY(live->shownCategories().size() > 3);
        for (const CategoryPtr& c : live->shownCategories()) {
            QVERIFY(c->id != hidden.first());
            QVERIFY(c->title != hiddenTitle);
        }

        // Parental Control: 5826 is the PIN now; 1357 replaces it.
        key(Qt::Key_Left);
        QTRY_VERIFY(m_app.home()->focusedEntry() >= 0);
        vm = openSettings();
        QVERIFY2(vm, qPrintable(m_app.focusName()));
        key(Qt::Key_Return);
        QTRY_VERIFY(m_app.focusIn("currentPin"));
        // Letters never reach the box.
        QTest::keyClick(m_app.m_window, 'a');
        type("5826");
        key(Qt::Key_Return);
        QTRY_VERIFY(m_app.focusIn("newPin"));
        type("1357");
        key(Qt::Key_Return);
        QTRY_VERIFY(m_app.focusIn("confirmPin"));
        type("1357");
        shot("settings-pin");
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QTRY_COMPARE(m_app.dialogs()->count(), 0);
        QCOMPARE(storage->getCoreData(StorageKeys::lockCode), QString("1357"));

        // The adult category: the old PIN is wrong, the new one opens it.
        menuEntry(2);
        QTRY_VERIFY(m_app.focusIn("categoryList"));
        live = m_app.model<LiveScreenModel>("channelsScreen")->view();
        int adult = -1;
        for (int i = 0; i < live->shownCategories().size(); ++i)
            if (live->shownCategories().at(i)->title == "Adult 18+") adult = i;
        QVERIFY(adult > 1);
        for (int i = live->selectedCategoryIndex(); i < adult; ++i) key(Qt::Key_Down);
        key(Qt::Key_Return);
        QTRY_COMPARE(m_app.dialogs()->topKind(), QString("pin"));
        QTRY_VERIFY(m_app.focusIn("pinBox"));
        type("5826");
        key(Qt::Key_Return);
        QTRY_COMPARE(m_app.item("pinError")->property("text").toString(),
                     QString("Please Introduce Correct PIN"));
        QCOMPARE(m_app.dialogs()->count(), 1);
        QTRY_VERIFY(m_app.focusIn("pinBox"));
        type("1357");
        key(Qt::Key_Return);
        QTRY_COMPARE(m_app.dialogs()->count(), 0);
        QTRY_COMPARE(live->selectedCategoryIndex(), adult);
        storage->saveCoreData(StorageKeys::lockCode, QString());
        storage->saveStringData(StorageKeys::lockedChannels, QString());
    }

    // The subtitle dialog and the colour wheel with keys alone; the preview follows at once.
    void subtitleStyleWithKeys() {
        auto storage = service<StorageRepository>();
        SettingsViewModel* vm = openSettings();
        QVERIFY2(vm, qPrintable(m_app.focusName()));
        walkTo(vm, SettingsViewModel::SubtitleSettings);
        key(Qt::Key_Return);
        QTRY_VERIFY(m_app.item("subtitlePreview"));
        key(Qt::Key_Down);
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        QTRY_COMPARE(m_app.item("subtitleSizeText")->property("text").toString(), QString("60px"));
        // The text colour: the wheel opens on white; Down to saturation, Right to full: red.
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QTRY_VERIFY(m_app.item("colorWheel"));
        key(Qt::Key_Down);
        for (int i = 0; i < 10; ++i) key(Qt::Key_Right);
        shot("settings-color-wheel");
        QTRY_COMPARE(m_app.item("textColorSwatch")->property("color").value<QColor>().rgba(), 0xFFFF0000u);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Return);  // confirm
        QTRY_COMPARE(m_app.dialogs()->count(), 1);
        shot("settings-subtitle");
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Return);  // OK
        QTRY_COMPARE(m_app.dialogs()->count(), 0);
        QCOMPARE(storage->getCoreData(StorageKeys::subtitleSize), QString("60.0"));
        QCOMPARE(storage->getCoreData(StorageKeys::subtitleColor), QString("4294901760"));

        // Once in Arabic: texts in their script, the layout still left to right.
        m_app.m_root->localizationBloc()->selectLanguage("ar");
        QTRY_COMPARE(tileLabel(SettingsViewModel::ChangeLanguage),
                     AppLocalizations::load("ar")->text("change_language"));
        QTRY_VERIFY(m_app.focusIn("settingsTile9"));
        key(Qt::Key_Return);
        QTRY_VERIFY(m_app.item("subtitlePreview"));
        QQuickItem* ok = m_app.item("dialogOk");
        QVERIFY(ok->mapToScene({0, 0}).x() < m_app.item("dialogCancel")->mapToScene({0, 0}).x());
        shot("settings-subtitle-ar");
        key(Qt::Key_Escape);
        QTRY_COMPARE(m_app.dialogs()->count(), 0);
        shot("settings-grid-ar");
        m_app.m_root->localizationBloc()->selectLanguage("en");
        QTRY_COMPARE(tileLabel(SettingsViewModel::ChangeLanguage), QString("Change Language"));
        storage->saveCoreData(StorageKeys::subtitleSize, QString());
        storage->saveCoreData(StorageKeys::subtitleColor, QString());
    }

    // The pointer alone: hover highlights, leaving clears, a click opens; rows and OK by click.
    void pointerAlone() {
        auto storage = service<StorageRepository>();
        HomeModel* home = m_app.home();
        home->onClick(9);
        QTRY_VERIFY(settings());
        SettingsViewModel* vm = settings();
        QQuickItem* time = nullptr;
        QTRY_VERIFY((time = m_app.item("settingsTile10")));
        QTRY_COMPARE(vm->inputFocus(), 0);  // the first tile, after the first layout
        QTest::mouseMove(m_app.m_window, m_app.centre(time));
        QTRY_COMPARE(vm->focused(), int(SettingsViewModel::TimeFormat));
        QTest::mouseMove(m_app.m_window, QPoint(m_app.m_window->width() - 20, m_app.m_window->height() - 20));
        QTRY_COMPARE(vm->focused(), -1);
        m_app.click(time);
        QTRY_VERIFY(m_app.item("option1"));
        shot("settings-time");
        m_app.click(m_app.item("option1"));
        m_app.click(m_app.item("dialogOk"));
        QTRY_COMPARE(m_app.dialogs()->count(), 0);
        QCOMPARE(storage->getCoreData(StorageKeys::timeFormat), QString("24-hour"));
        // The other option dialogs, looked at once each; a click outside stores nothing.
        const QList<int> others = {SettingsViewModel::Sorting, SettingsViewModel::ClearHistory,
                                   SettingsViewModel::Automatic, SettingsViewModel::StreamFormat,
                                   SettingsViewModel::HideMovies};
        for (int position : others) {
            m_app.click(m_app.item(qPrintable(QString("settingsTile%1").arg(position))));
            QTRY_COMPARE(m_app.dialogs()->count(), 1);
            shot(QString("settings-dialog-%1").arg(position));
            QTest::mouseClick(m_app.m_window, Qt::LeftButton, Qt::NoModifier,
                              QPoint(30, m_app.m_window->height() - 30));
            QTRY_COMPARE(m_app.dialogs()->count(), 0);
        }
        QCOMPARE(storage->getCoreData(StorageKeys::sortChannelType), QString());
        storage->saveCoreData(StorageKeys::timeFormat, QString());
        QTest::mouseMove(m_app.m_window, QPoint(m_app.m_window->width() / 2, 20));
    }

private:
    test::HomeWindow m_app;
    QProcess m_backend;
};

QTEST_MAIN(TestSettingsRoad)
#include "tst_settingsroad.moc"
