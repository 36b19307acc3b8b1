// Keys and focus a remote or keyboard user relies on, in the real window (under Xvfb) against the
// demo panel: the keys after a PIN-protected film, a held arrow moving one step on every page, the
// remote's Select key, and highlights that can be seen and used on the detail pages, in Search, on
// Home and in option dialogs.
#include "HomeWindow.h"
#include "TestConfig.h"

#include "models/AdultContent.h"
#include "repositories/storage/StorageKeys.h"
#include "views/channels/LiveScreenModel.h"
#include "views/details/DetailPages.h"
#include "views/details/DetailScreenModels.h"
#include "views/latest/LatestViewModel.h"
#include "views/search/SearchViewModel.h"
#include "views/settings/SettingOptionsModel.h"
#include "views/settings/SettingsViewModel.h"

#include <QSignalSpy>

using namespace orvane;

class TestFocusRoad : public QObject {
    Q_OBJECT

    void key(int qtKey) { m_app.key(qtKey); }
    bool focusIn(const char* name) { return m_app.focusIn(name); }
    QQuickItem* item(const char* name) { return m_app.item(name); }
    HomeModel* home() { return m_app.home(); }

    // A key held down: the press, then auto-repeats as the system sends them, then the release.
    void hold(int qtKey, int repeats = 12) {
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
        QCoreApplication::sendEvent(m_app.m_window, &press);
        for (int i = 0; i < repeats; ++i) {
            QKeyEvent up(QEvent::KeyRelease, qtKey, Qt::NoModifier, QString(), true);
            QCoreApplication::sendEvent(m_app.m_window, &up);
            QKeyEvent again(QEvent::KeyPress, qtKey, Qt::NoModifier, QString(), true);
            QCoreApplication::sendEvent(m_app.m_window, &again);
            QTest::qWait(30);
        }
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier);
        QCoreApplication::sendEvent(m_app.m_window, &release);
        QTest::qWait(300);
    }

    // From the screen's root or the menu to a menu entry, then Enter.
    bool openEntry(int entry, int enterKey = Qt::Key_Return) { return m_app.openEntry(entry, enterKey); }
    // Home, then Right into its rows: the first movie poster has the keys.
    LatestViewModel* intoHomeRows() {
        if (!openEntry(1)) return nullptr;
        key(Qt::Key_Right);
        if (!QTest::qWaitFor([&] { return focusIn("latestScreen"); }, 5000)) return nullptr;
        return m_app.model<LatestViewModel>("latestScreen");
    }
    bool highlighted(const char* button) {
        QQuickItem* it = item(button);
        return it && it->property("highlighted").toBool();
    }
    ContentPtr pick(ContentsType kind) {
        const ContentState& s = m_app.m_root->contentBloc()->state();
        for (const ContentPtr& c : kind == ContentsType::series ? s.series : s.movies)
            if (!AdultContent::isAdult(c->title()) && (kind == ContentsType::series || !c->tmdb().isEmpty()))
                return c;
        return nullptr;
    }

private slots:
    void initTestCase() {
        m_app.start();
        QVERIFY(!QTest::currentTestFailed());
        test::configure([&](AppConfig& c) { c.TMDB_API_BASE = m_app.m_panel.base() + "/tmdb"; });
        test::configure([&](AppConfig& c) { c.TMDB_IMAGE_BASE = m_app.m_panel.base() + "/tmdb-images"; });
    }
    void init() { m_app.backHome(); }
    void cleanup() { m_app.m_root->localizationBloc()->selectLanguage("en"); }

    // An adult film on Home: the PIN, its page, Escape; the rows, the menu and the exit question
    // all still answer the keys, as after an ordinary film.
    void keysAfterAPinProtectedFilm() {
        LatestViewModel* latest = intoHomeRows();
        QVERIFY2(latest, qPrintable(m_app.focusName()));
        const ContentState& state = m_app.m_root->contentBloc()->state();
        int adult = -1;
        for (int i = 0; i < latest->movies()->count() && adult < 0; ++i) {
            const ContentPtr movie = latest->movies()->at(i);
            for (const CategoryPtr& c : state.movieCategories)
                if (c->id == movie->categoryId() &&
                    (AdultContent::isAdult(c->title) || AdultContent::isAdult(movie->title())))
                    adult = i;
        }
        QVERIFY2(adult >= 0, "no adult film among the newest");
        while (latest->index() < adult) {
            const int before = latest->index();
            key(Qt::Key_Right);
            QTRY_COMPARE(latest->index(), before + 1);
        }
        key(Qt::Key_Return);
        QTRY_COMPARE(m_app.dialogs()->topKind(), QString("pin"));
        QTRY_VERIFY(focusIn("pinBox"));
        for (const char digit : QByteArray("5826")) QTest::keyClick(m_app.m_window, digit);
        key(Qt::Key_Return);
        QTRY_VERIFY(item("contentDetailScreen"));
        QTRY_COMPARE(m_app.dialogs()->count(), 0);
        QTRY_VERIFY(focusIn("contentDetailScreen"));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item("contentDetailScreen"));
        QTRY_VERIFY(latest->keysEnabled());

        key(Qt::Key_Right);
        QTRY_COMPARE(latest->index(), adult + 1);
        key(Qt::Key_Left);
        QTRY_COMPARE(latest->index(), adult);
        for (int i = adult; i >= 0; --i) key(Qt::Key_Left);  // out of the first poster: the menu
        QTRY_VERIFY(home()->focusedEntry() >= 0);
        key(Qt::Key_Tab);
        QTRY_COMPARE(home()->focusedEntry(), 2);
        key(Qt::Key_Escape);
        QTRY_COMPARE(m_app.dialogs()->count(), 1);
        key(Qt::Key_Escape);
        QTRY_COMPARE(m_app.dialogs()->count(), 0);
        QCOMPARE(m_app.m_exits, QList<int>{});
    }

    // Holding an arrow with auto-repeat moves the highlight one step, on every page.
    void heldArrowMovesOneStep_data() {
        QTest::addColumn<QString>("page");
        QTest::newRow("home rows") << "home";
        QTest::newRow("search results") << "search";
        QTest::newRow("settings tiles") << "settings";
        QTest::newRow("live tv categories") << "live";
    }
    void heldArrowMovesOneStep() {
        QFETCH(QString, page);
        if (page == "home") {
            LatestViewModel* latest = intoHomeRows();
            QVERIFY2(latest, qPrintable(m_app.focusName()));
            QCOMPARE(latest->index(), 0);
            hold(Qt::Key_Right);
            QCOMPARE(latest->index(), 1);
            hold(Qt::Key_Down);
            QCOMPARE(latest->area(), int(ContentsType::series));
            QCOMPARE(latest->index(), 0);
        } else if (page == "search") {
            QVERIFY(openEntry(0));
            QTRY_VERIFY2(focusIn("searchBox"), qPrintable(m_app.focusName()));
            auto* search = m_app.model<SearchViewModel>("searchScreen");
            QTest::keyClick(m_app.m_window, 'a');
            QTRY_VERIFY(search->channels()->count() > 3 && search->movies()->count() > 0);
            hold(Qt::Key_Down);
            QCOMPARE(search->area(), int(ContentsType::channel));
            hold(Qt::Key_Right);
            QCOMPARE(search->index(), 1);
        } else if (page == "settings") {
            QVERIFY(openEntry(9));
            QTRY_VERIFY2(focusIn("settingsTile0"), qPrintable(m_app.focusName()));
            auto* settings = m_app.model<SettingsViewModel>("settingsScreen");
            hold(Qt::Key_Down);
            QTRY_VERIFY(settings->focused() > 0);
            const int once = settings->focused();
            QTest::qWait(200);
            QCOMPARE(settings->focused(), once);
            QVERIFY(once <= 2);  // the next tile down, not a run down the column
        } else {
            QVERIFY(openEntry(2));
            QTRY_VERIFY2(focusIn("categoryList"), qPrintable(m_app.focusName()));
            QQuickItem* list = item("categoryList");
            const int before = list->property("currentIndex").toInt();
            hold(Qt::Key_Down);
            QCOMPARE(list->property("currentIndex").toInt(), before + 1);
        }
    }

    // The remote's Select key is Enter: in the menu, in Live TV's lists and in the PIN box.
    void selectKeyActsAsEnter() {
        QVERIFY(openEntry(2, Qt::Key_Select));
        QTRY_COMPARE(home()->page(), QString("live"));
        QTRY_VERIFY2(focusIn("categoryList"), qPrintable(m_app.focusName()));
        ChannelsViewModel* view = m_app.model<LiveScreenModel>("channelsScreen")->view();
        int adult = -1;
        for (int i = 0; i < view->shownCategories().size(); ++i)
            if (view->shownCategories().at(i)->title == "Adult 18+") adult = i;
        QVERIFY(adult > 1);
        while (item("categoryList")->property("currentIndex").toInt() < adult) key(Qt::Key_Down);
        key(Qt::Key_Select);
        QTRY_COMPARE(m_app.dialogs()->topKind(), QString("pin"));
        QTRY_VERIFY(focusIn("pinBox"));
        for (const char digit : QByteArray("5826")) QTest::keyClick(m_app.m_window, digit);
        key(Qt::Key_Select);
        QTRY_COMPARE(m_app.dialogs()->count(), 0);
        QTRY_COMPARE(view->selectedCategoryIndex(), adult);
    }

    // The series page by keys: the buttons, the season tabs, the episode cards, each highlighted
    // where the keys are; Enter on a card plays it.
    void seriesPageByKeys_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("english") << "en";
        QTest::newRow("arabic") << "ar";
    }
    void seriesPageByKeys() {
        QFETCH(QString, language);
        m_app.m_root->localizationBloc()->selectLanguage(language);
        QTRY_COMPARE(m_app.m_root->language()->code().left(2), language);
        const ContentPtr series = pick(ContentsType::series);
        QVERIFY(series);
        m_app.m_root->pushPage(DetailPages::kSeries, {{"seriesId", series->id()}});
        QTRY_VERIFY(item("seriesDetailScreen"));
        SeriesDetailViewModel* view = m_app.model<SeriesDetailScreenModel>("seriesDetailScreen")->view();
        QTRY_VERIFY_WITH_TIMEOUT(!view->loading(), 10000);
        QVERIFY(view->seasonTitles().size() >= 2);
        QTRY_VERIFY(item("seriesEpisode1"));
        QTRY_VERIFY(highlighted("detailPlayButton"));

        key(Qt::Key_Right);
        QTRY_VERIFY(!highlighted("detailPlayButton"));
        QVERIFY(highlighted("detailTrailerButton") || highlighted("detailFavoriteButton"));
        key(Qt::Key_Down);
        QTRY_VERIFY(item("seasonTabFocus"));
        QVERIFY(!highlighted("detailFavoriteButton") && !highlighted("detailTrailerButton"));
        key(Qt::Key_Right);
        QTRY_COMPARE(view->selectedSeasonIndex(), 1);
        key(Qt::Key_Down);
        QTRY_COMPARE(view->focusedEpisode(), qMax(0, view->selectedEpisodIndex()));
        const int first = view->focusedEpisode();
        key(Qt::Key_Right);
        QTRY_COMPARE(view->focusedEpisode(), first + 1);
        QTRY_VERIFY(
            item(qPrintable(QString("seriesEpisode%1").arg(first + 1)))->property("selected").toBool());
        QVERIFY(!item(qPrintable(QString("seriesEpisode%1").arg(first)))->property("selected").toBool());
        m_app.shot("series-detail-keys-" + language);

        const QString episodeId = view->shownEpisodes().at(first + 1)->id();
        QSignalSpy pushed(m_app.m_root.get(), &AppRoot::pagePushed);
        key(Qt::Key_Return);
        QTRY_COMPARE(pushed.size(), 1);
        QCOMPARE(pushed.first().at(1).toMap().value("id").toString(), episodeId);
        QTRY_VERIFY(item("playerScreen"));
        m_app.m_root->popPage();
        QTRY_VERIFY(view->navigationAllowed());
        // Up walks back: the tabs, then the buttons.
        key(Qt::Key_Up);
        QTRY_COMPARE(view->focusArea(), int(SeriesDetailViewModel::SeasonArea));
        key(Qt::Key_Up);
        QTRY_COMPARE(view->focusArea(), int(SeriesDetailViewModel::ButtonArea));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item("seriesDetailScreen"));
    }

    // The movie page: Watch Now shows the highlight at once, Right takes it to Favorite and
    // Enter there marks the film; the cast row takes the highlight and gives it back.
    void movieButtonsShowTheirFocus() {
        const ContentPtr movie = pick(ContentsType::movie);
        QVERIFY(movie);
        const bool likedBefore = movie->liked;
        m_app.m_root->pushPage(DetailPages::kMovie, {{"contentId", movie->id()}});
        QTRY_VERIFY(item("contentDetailScreen"));
        ContentDetailViewModel* view = m_app.model<ContentDetailScreenModel>("contentDetailScreen")->view();
        QTRY_VERIFY_WITH_TIMEOUT(!view->loading() && item("castCard0"), 10000);
        QTRY_VERIFY(highlighted("detailPlayButton"));
        while (!highlighted("detailFavoriteButton")) {
            const int before = view->focusedButton();
            key(Qt::Key_Right);
            QTRY_VERIFY(view->focusedButton() != before);
        }
        QVERIFY(!highlighted("detailPlayButton"));
        m_app.shot("movie-detail-favorite-focus");
        key(Qt::Key_Return);
        QTRY_COMPARE(view->liked(), !likedBefore);
        key(Qt::Key_Return);
        QTRY_COMPARE(view->liked(), likedBefore);
        key(Qt::Key_Down);
        QTRY_VERIFY(view->castRowActive());
        QVERIFY(!highlighted("detailFavoriteButton"));
        key(Qt::Key_Up);
        QTRY_VERIFY(highlighted("detailFavoriteButton"));
        // The pointer over a button takes the highlight, so only one button is ever gold.
        QTest::mouseMove(m_app.m_window, m_app.centre(item("detailPlayButton")));
        QTRY_VERIFY(highlighted("detailPlayButton"));
        QVERIFY(!highlighted("detailFavoriteButton"));
        QTest::mouseMove(m_app.m_window, QPoint(m_app.m_window->width() / 2, 20));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item("contentDetailScreen"));
    }

    // Search with no channel found: Down lands on the first row that has results, and Enter
    // opens what it highlights.
    void searchSkipsEmptyRows() {
        const ContentState& state = m_app.m_root->contentBloc()->state();
        ContentPtr movie;
        for (const ContentPtr& m : state.movies) {
            if (AdultContent::isAdult(m->title())) continue;
            bool onAChannel = false;
            for (const ChannelPtr& c : state.channels)
                onAChannel = onAChannel || c->title().contains(m->title(), Qt::CaseInsensitive);
            if (!onAChannel) {
                movie = m;
                break;
            }
        }
        QVERIFY(movie);
        QVERIFY(openEntry(0));
        QTRY_VERIFY2(focusIn("searchBox"), qPrintable(m_app.focusName()));
        auto* search = m_app.model<SearchViewModel>("searchScreen");
        for (const char c : movie->title().toLatin1()) QTest::keyClick(m_app.m_window, c);
        QTRY_VERIFY(!search->searching() && search->movies()->count() > 0);
        QCOMPARE(search->channels()->count(), 0);
        key(Qt::Key_Down);
        QTRY_COMPARE(search->area(), int(ContentsType::movie));
        QCOMPARE(search->index(), 0);
        m_app.shot("search-no-channels");
        const QString id = search->movies()->at(0)->id();
        QSignalSpy pushed(m_app.m_root.get(), &AppRoot::pagePushed);
        key(Qt::Key_Return);
        QTRY_COMPARE(pushed.size(), 1);
        QCOMPARE(pushed.first().at(1).toMap().value("contentId").toString(), id);
        m_app.m_root->popPage();
        key(Qt::Key_Up);
        QTRY_VERIFY(focusIn("searchBox"));
    }

    // Home: Down to the series scrolls the header away; Up brings the title and plot back.
    void homeHeaderComesBack() {
        LatestViewModel* latest = intoHomeRows();
        QVERIFY2(latest, qPrintable(m_app.focusName()));
        QQuickItem* page = item("latestPage");
        QQuickItem* title = item("latestTitle");
        QVERIFY(page && title);
        const auto titleShown = [&] {
            return title->mapToItem(page, QPointF(0, 0)).y() >= 0 &&
                   !title->property("text").toString().isEmpty();
        };
        QTRY_VERIFY(titleShown());
        key(Qt::Key_Down);
        QTRY_COMPARE(latest->area(), int(ContentsType::series));
        QTRY_VERIFY(page->property("contentY").toReal() > 0);
        key(Qt::Key_Up);
        QTRY_COMPARE(latest->area(), int(ContentsType::movie));
        QTRY_COMPARE(page->property("contentY").toReal(), 0.0);
        QVERIFY(titleShown());
        m_app.shot("home-header-back");
        // Up on the top row keeps the header too.
        key(Qt::Key_Down);
        key(Qt::Key_Up);
        key(Qt::Key_Up);
        QTRY_COMPARE(page->property("contentY").toReal(), 0.0);
    }

    // An option dialog by a remote: Down past the last option reaches OK, then CANCEL; Up comes
    // back to OK, Enter stores the choice.
    void optionDialogOkByDown() {
        auto storage = service<StorageRepository>();
        storage->saveCoreData(StorageKeys::timeFormat, QString());
        QVERIFY(openEntry(9));
        QTRY_VERIFY2(focusIn("settingsTile0"), qPrintable(m_app.focusName()));
        auto* settings = m_app.model<SettingsViewModel>("settingsScreen");
        for (int guard = 0; guard < 14 && settings->focused() != SettingsViewModel::TimeFormat; ++guard)
            key(Qt::Key_Down);
        QCOMPARE(settings->focused(), int(SettingsViewModel::TimeFormat));
        key(Qt::Key_Return);
        QTRY_VERIFY(item("settingOptions"));
        auto* options = qvariant_cast<SettingOptionsModel*>(item("settingOptions")->property("model"));
        QVERIFY(options);
        QTRY_COMPARE(options->options()->focus()->index(), 0);
        key(Qt::Key_Down);
        key(Qt::Key_Return);  // 24-hour
        key(Qt::Key_Down);
        QTRY_COMPARE(options->button(), 0);
        QTRY_VERIFY(highlighted("dialogOk"));
        key(Qt::Key_Down);
        QTRY_VERIFY(highlighted("dialogCancel"));
        QVERIFY(!highlighted("dialogOk"));
        m_app.shot("option-dialog-cancel-focus");
        key(Qt::Key_Up);
        QTRY_VERIFY(highlighted("dialogOk"));
        key(Qt::Key_Return);
        QTRY_COMPARE(m_app.dialogs()->count(), 0);
        QCOMPARE(storage->getCoreData(StorageKeys::timeFormat), QString("24-hour"));
        storage->saveCoreData(StorageKeys::timeFormat, QString());
    }

private:
    test::HomeWindow m_app;
};

QTEST_MAIN(TestFocusRoad)
#include "tst_focusroad.moc"
