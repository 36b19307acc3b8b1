// The places where Arabic texts met the left-to-right layout badly, in the real window against
// the demo panel: option and category rows, the guide's last day, the sort button, the splash's
// identity lines, the playlist header and the season tabs.
#include "HomeWindow.h"

#include "l10n/AppLocalizations.h"
#include "models/AdultContent.h"
#include "repositories/storage/StorageKeys.h"
#include "views/channels/LiveScreenModel.h"
#include "views/contents/ContentsScreenModel.h"
#include "views/details/DetailPages.h"
#include "views/details/DetailScreenModels.h"
#include "views/settings/SettingsViewModel.h"

using namespace orvane;
using test::findItem;

namespace {

// Gives an item's whole box in scene coordinates; it is used for rows, check marks, buttons and
// tabs.
QRectF sceneRect(QQuickItem* it) {
    return it->mapRectToScene(QRectF(0, 0, it->width(), it->height()));
}

// Where a text item's glyphs are drawn, in scene coordinates.
QRectF paintedRect(QQuickItem* text) {
    // contentWidth and contentHeight measure the laid-out text, which can be narrower than the
    // item. The x offset follows effectiveHorizontalAlignment, the alignment after right-to-left
    // mirroring. Example: a 200-wide item holding 120 of right-aligned text starts its glyphs at x
    // 80.
    const qreal w = text->property("contentWidth").toReal();
    const qreal h = text->property("contentHeight").toReal();
    const int align = text->property("effectiveHorizontalAlignment").toInt();
    qreal x = 0;
    if (align & Qt::AlignRight)
        x = text->width() - w;
    else if (align & Qt::AlignHCenter)
        x = (text->width() - w) / 2;
    return text->mapRectToScene(QRectF(x, 0, w, h));
}

}  // namespace

class TestArabicRoad : public QObject {
    Q_OBJECT

    void key(int qtKey) { m_app.key(qtKey); }
    void shot(const QString& name) { m_app.shot(name); }
    QQuickItem* item(const char* name) { return m_app.item(name); }
    const AppLocalizations& ar() { return *m_ar; }

    // Returns null when the entry fails to open or when focus doesn't reach the first settings
    // tile within five seconds; callers then report the focused item's name.
    SettingsViewModel* openSettings() {
        if (!m_app.openEntry(9)) return nullptr;
        if (!QTest::qWaitFor([&] { return m_app.focusIn("settingsTile0"); }, 5000)) return nullptr;
        return m_app.model<SettingsViewModel>("settingsScreen");
    }
    void walkTo(SettingsViewModel* vm, int position) {
        // Makes at most 30 presses, each followed by 100 ms so the highlight settles. The final
        // check waits until inputFocus catches up with the highlighted row.
        for (int i = 0; i < 30 && vm->focused() != position; ++i) {
            key(vm->focused() < position ? Qt::Key_Down : Qt::Key_Up);
            QTest::qWait(100);
        }
        QTRY_COMPARE(vm->inputFocus(), vm->focused());
    }
    // Every row of a check list: its label's glyphs stay left of the check mark, with room.
    void rowsClearOfChecks(const char* listName, const QString& prefix) {
        QQuickItem* list = item(listName);
        QVERIFY(list);
        int rows = 0;
        // Rows are named prefix plus 0, 1 and so on. The walk stops at the first missing name,
        // capped at 40, and at least one row must exist.
        for (int i = 0; i < 40; ++i) {
            QQuickItem* row = findItem(list, prefix + QString::number(i));
            if (!row) break;
            QQuickItem* label = findItem(row, "checkLabel");
            QQuickItem* check = findItem(row, "checkMark");
            QVERIFY(label && check);
            const QRectF text = paintedRect(label);
            // An 8-pixel gap is required between the painted text and the check mark.
            QVERIFY2(text.right() + 8 <= sceneRect(check).left(),
                     qPrintable(QString("%1: text to %2, check at %3")
                                    .arg(label->property("text").toString())
                                    .arg(text.right())
                                    .arg(sceneRect(check).left())));
            // Left to right: the label starts at the row's left.
            QVERIFY(text.left() <= sceneRect(row).left() + 20);
            ++rows;
        }
        QVERIFY(rows > 0);
    }

private slots:
    void initTestCase() {
        // The Arabic strings are loaded apart from the app so that expected texts can be looked
        // up. The test then waits for the app's language to report ar.
        m_app.start();
        m_ar = AppLocalizations::load("ar");
        QVERIFY(m_ar);
        m_app.m_root->localizationBloc()->selectLanguage("ar");
        QTRY_COMPARE(m_app.m_root->language()->code(), QString("ar"));
    }
    // Each test starts from the home screen, so the key counts below are relative to it.
    void init() { m_app.backHome(); }
    void cleanupTestCase() { m_app.m_root->localizationBloc()->selectLanguage("en"); }

    void clearHistoryRows() {
        SettingsViewModel* vm = openSettings();
        QVERIFY2(vm, qPrintable(m_app.focusName()));
        walkTo(vm, SettingsViewModel::ClearHistory);
        QCOMPARE(vm->focused(), int(SettingsViewModel::ClearHistory));
        // Return on the highlighted row opens its option dialog.
        key(Qt::Key_Return);
        QTRY_VERIFY(item("optionList"));
        // The pause lets the dialog finish its layout before the screenshot and the measurements.
        QTest::qWait(300);
        shot("ar-clear-history");
        rowsClearOfChecks("optionList", "option");
        // Escape closes the dialog, and no dialog may remain afterwards.
        key(Qt::Key_Escape);
        QTRY_COMPARE(m_app.dialogs()->count(), 0);
    }
    void categoryRows() {
        SettingsViewModel* vm = openSettings();
        QVERIFY2(vm, qPrintable(m_app.focusName()));
        walkTo(vm, SettingsViewModel::HideLive);
        QCOMPARE(vm->focused(), int(SettingsViewModel::HideLive));
        key(Qt::Key_Return);
        // The list can appear before its rows, so the wait also requires the first row. On
        // timeout, the message names the top dialog's kind.
        QTRY_VERIFY2(item("categoryList") && findItem(item("categoryList"), "category0"),
                     qPrintable(m_app.dialogs()->topKind()));
        QTest::qWait(300);
        shot("ar-hide-live");
        rowsClearOfChecks("categoryList", "category");
        key(Qt::Key_Escape);
        QTRY_COMPARE(m_app.dialogs()->count(), 0);
    }

    // The last day tab of the full guide is in full view.
    void guideLastDay() {
        HomeModel* home = m_app.home();
        // Two Downs from home highlight entry 2, whose Return must open channelsScreen.
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QTRY_COMPARE(home->focusedEntry(), 2);
        key(Qt::Key_Return);
        QTRY_VERIFY(item("channelsScreen"));
        auto* live = m_app.model<LiveScreenModel>("channelsScreen");
        // The guide is opened only once the channel list has shown channels.
        QTRY_VERIFY(!live->view()->shownChannels().isEmpty());
        live->openGuideGrid();
        QTRY_VERIFY(item("guideGridScreen"));
        QQuickItem* days = item("guideDays");
        QVERIFY(days);
        const int count = days->property("count").toInt();
        QVERIFY(count > 1);
        QTest::qWait(500);
        shot("ar-guide-days");
        const QRectF view = sceneRect(days);
        int seen = 0;
        // Children without a valid modelData are skipped. seen must equal the model count, so
        // every day, the last one included, must be built and lie inside the view within half a
        // pixel.
        for (QQuickItem* tab : days->property("contentItem").value<QQuickItem*>()->childItems()) {
            if (!tab->property("modelData").isValid()) continue;
            const QRectF r = sceneRect(tab);
            QVERIFY2(r.left() >= view.left() - 0.5 && r.right() <= view.right() + 0.5,
                     qPrintable(QString("tab %1 from %2 to %3 in %4..%5")
                                    .arg(tab->property("modelData").toString())
                                    .arg(r.left())
                                    .arg(r.right())
                                    .arg(view.left())
                                    .arg(view.right())));
            // The tab's label is its last child with a text property, falling back to the first
            // child.
            QQuickItem* text = tab->childItems().isEmpty() ? nullptr : tab->childItems().first();
            for (QQuickItem* c : tab->childItems())
                if (c->property("text").isValid()) text = c;
            QVERIFY(text);
            QVERIFY(paintedRect(text).right() <= r.right() + 0.5);
            ++seen;
        }
        QCOMPARE(seen, count);
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item("guideGridScreen"));
    }

    // The sort button shows its whole label, for every order.
    void sortLabel() {
        HomeModel* home = m_app.home();
        key(Qt::Key_Down);
        // Three Downs in all from home reach entry 3.
        for (int i = 0; i < 2; ++i) key(Qt::Key_Down);
        QTRY_COMPARE(home->focusedEntry(), 3);
        key(Qt::Key_Return);
        QTRY_VERIFY(item("orderByBtn"));
        QQuickItem* button = item("orderByBtn");
        QQuickItem* label = item("orderByLabel");
        const QStringList labels = button->property("labels").toStringList();
        QCOMPARE(labels.size(), 5);
        QCOMPARE(labels.first(), ar().text("order_by_added"));
        for (int i = 0; i < labels.size(); ++i) {
            // Each order is set directly through current. The label must then update, must not be
            // truncated, and must stay inside the button on both sides.
            button->setProperty("current", i);
            QTRY_COMPARE(label->property("text").toString(), labels[i]);
            QVERIFY2(!label->property("truncated").toBool(), qPrintable(labels[i]));
            QVERIFY(paintedRect(label).right() <= sceneRect(button).right());
            QVERIFY(paintedRect(label).left() >= sceneRect(button).left());
        }
        // The first order is set again before the screenshot.
        button->setProperty("current", 0);
        shot("ar-sort");
    }

    // The splash's identity lines keep the value whole, after the label.
    void splashIdentity() {
        auto storage = service<StorageRepository>();
        // Identity values are stored before the splash is shown, so its lines have values to
        // check.
        storage->saveCoreData(StorageKeys::macAddress, "00:1A:2B:3C:4D:5E");
        storage->saveCoreData(StorageKeys::deviceKey, "483920");
        m_app.m_root->showScreen("splash");
        QTRY_VERIFY(item("macLine"));
        QTest::qWait(300);
        shot("ar-splash");
        const QString mac = item("macLine")->property("text").toString();
        // Each line must begin with its localized label.
        QVERIFY(mac.startsWith(ar().text("mac_address")));
        // The value is one isolated left-to-right run.
        QVERIFY(mac.endsWith(QString(QChar(0x2066)) + "00:1A:2B:3C:4D:5E" + QChar(0x2069)));
        QVERIFY(item("keyLine")->property("text").toString().endsWith(QString(QChar(0x2066)) + "483920" +
                                                                      QChar(0x2069)));
        // Both stored values are emptied again after the checks.
        storage->saveCoreData(StorageKeys::macAddress, QString());
        storage->saveCoreData(StorageKeys::deviceKey, QString());
    }

    void playlistHeaderAndSeasons() {
        // Home entry 6 leads to a screen whose header must read the localized playlist text.
        m_app.home()->onClick(6);
        QTRY_VERIFY(item("playlistHeader"));
        QTRY_COMPARE(item("playlistHeader")->property("text").toString(), ar().text("playlist"));
        QTest::qWait(300);
        shot("ar-playlist");

        ContentPtr series;
        // Takes the first series whose title AdultContent::isAdult does not flag; it is opened
        // through DetailPages::kSeries with its id.
        for (const ContentPtr& c : m_app.m_root->contentBloc()->state().series)
            if (!AdultContent::isAdult(c->title())) {
                series = c;
                break;
            }
        QVERIFY(series);
        m_app.m_root->pushPage(DetailPages::kSeries, {{"seriesId", series->id()}});
        QTRY_VERIFY(item("seriesDetailScreen"));
        SeriesDetailViewModel* view = m_app.model<SeriesDetailScreenModel>("seriesDetailScreen")->view();
        // Loading may take up to 10 seconds. Season titles are checked only after loading ends and
        // at least one title exists.
        QTRY_VERIFY_WITH_TIMEOUT(!view->loading(), 10000);
        QTRY_VERIFY(!view->seasonTitles().isEmpty());
        for (const QString& title : view->seasonTitles())
            QVERIFY2(title.startsWith(ar().text("season") + " ") || title == "Extras", qPrintable(title));
        QTest::qWait(300);
        shot("ar-seasons");
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item("seriesDetailScreen"));
    }

private:
    // Drives the app's window: key presses, screenshots, item lookup by name and access to
    // view-models.
    test::HomeWindow m_app;
    std::unique_ptr<AppLocalizations> m_ar;
};

// QTEST_MAIN builds the application object and runs every private slot as a test.
QTEST_MAIN(TestArabicRoad)
#include "tst_arabicroad.moc"
