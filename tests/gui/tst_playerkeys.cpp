// The players by keys alone in the real window, on the demo panel with a long series: Enter
// brings the bars on play or pause, the arrows reach the track choosers, the settings, the
// episode strip and picture mode, Escape leaves picture mode; the end of a season goes on into
// the next. Then the live full screen: picture mode by keys, Escape out of it, and the guide key
// in picture mode opening the guide in the whole window.
#include "HomeWindow.h"

#include "PlayerScreenModel.h"
#include "blocs/episods/EpisodsBloc.h"
#include "views/channels/LiveScreenModel.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

using namespace orvane;
using test::findItem;

class TestPlayerKeys : public QObject {
    Q_OBJECT

    void key(int qtKey) { m_app.key(qtKey); }
    void keys(std::initializer_list<int> list) {
        for (int k : list) key(k);
    }
    void shot(const QString& name) { m_app.shot(name); }
    QQuickItem* item(const char* name) { return m_app.item(name); }

    // The long series' answer, loaded into the series state as its page would.
    bool openLongSeries() {
        const auto& all = m_app.m_root->contentBloc()->state().series;
        if (all.isEmpty()) return false;
        ContentPtr series = all.first();
        for (const ContentPtr& s : all)
            if (s->id().toLongLong() > series->id().toLongLong()) series = s;
        QNetworkAccessManager net;
        QNetworkReply* reply =
            net.get(QNetworkRequest(QUrl(m_app.m_panel.base() +
                                         "/player_api.php?username=demo&password=demo&action=get_series_info"
                                         "&series_id=" +
                                         series->id())));
        if (!QTest::qWaitFor([&] { return reply->isFinished(); }, 10000)) return false;
        EpisodsBloc* episods = m_app.m_root->episodsBloc();
        episods->loadEpisods(series, reply->readAll());
        reply->deleteLater();
        return QTest::qWaitFor([&] { return episods->state().episods.size() == 24; }, 10000);
    }
    // Plays episode `index` of a season on the player page, chosen as the series page does.
    PlayerScreenModel* playEpisode(const QString& seasonNumber, int index) {
        EpisodsBloc* episods = m_app.m_root->episodsBloc();
        int seasonIndex = -1;
        for (int i = 0; i < episods->state().seasons.size(); ++i)
            if (episods->state().seasons[i]->seasonNumber == seasonNumber) seasonIndex = i;
        if (seasonIndex < 0) return nullptr;
        episods->selectEpisod(true, seasonIndex);
        episods->selectEpisod(false, index);
        if (!QTest::qWaitFor(
                [&] {
                    return episods->state().selectedSeasonIndex == seasonIndex &&
                           episods->state().selectedEpisodIndex == index;
                },
                2000))
            return nullptr;
        QList<EpisodPtr> season;
        for (const EpisodPtr& e : episods->state().episods)
            if (e->season() == seasonNumber) season << e;
        m_app.m_root->pushPage("qrc:/qt/qml/Orvane/Playback/PlayerScreen.qml",
                               {{"kind", "episod"}, {"id", season.value(index)->id()}});
        if (!QTest::qWaitFor([&] { return item("playerScreen") != nullptr; }, 5000)) return nullptr;
        auto* page = item("playerScreen")->findChild<PlayerScreenModel*>();
        if (!page ||
            !QTest::qWaitFor([&] { return page->engine()->playing() && page->engine()->position() > 0.5; },
                             20000))
            return nullptr;
        return page;
    }
    bool buttonFocused(const char* name) {
        QQuickItem* it = item(name);
        return it && it->property("focused").toBool();
    }

private slots:
    void initTestCase() {
        m_app.start(false, {"--long-series", "3x8"});
        m_window = m_app.m_window;
    }
    void init() {
        m_app.backHome();
        m_window->showNormal();
        m_window->resize(1600, 900);
        QTest::mouseMove(m_window, QPoint(m_window->width() / 2, 20));
    }

    void episodeByKeys() {
        QVERIFY(openLongSeries());
        PlayerScreenModel* page = playEpisode("1", 4);
        QVERIFY(page);
        PlayerControlModel* c = page->control();
        MediaEngine* engine = page->engine();
        const QString first = page->episode()->id();

        // Hidden bars: the arrows set the volume and seek, and say so.
        key(Qt::Key_Down);
        QTRY_VERIFY(item("playerOsd"));
        QCOMPARE(item("playerOsdText")->property("text").toString(), QString("90"));
        QTRY_COMPARE(engine->volume(), 90.0);
        QVERIFY(!item("playerBottomBar"));

        // Enter: the bars, on play or pause. Repeat on first, so the 10 s episode stays.
        key(Qt::Key_Return);
        QTRY_VERIFY(item("playerBottomBar"));
        QVERIFY(buttonFocused("playButton"));
        keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Right});
        QVERIFY(buttonFocused("repeatButton"));
        key(Qt::Key_Return);
        QTRY_VERIFY(c->repeat());

        // The subtitle chooser: Up to Off, Enter; then again, Down to the track.
        QTRY_VERIFY_WITH_TIMEOUT(engine->subtitleTracks().size() == 1, 10000);
        const QString track = engine->subtitleTracks().first().id;
        for (int i = 0; i < 8; ++i) key(Qt::Key_Left);
        key(Qt::Key_Right);
        QVERIFY(buttonFocused("subtitleButton"));
        key(Qt::Key_Return);
        QTRY_VERIFY(item("trackChooser"));
        keys({Qt::Key_Up, Qt::Key_Return});
        QTRY_VERIFY(!item("trackChooser"));
        QTRY_COMPARE(engine->subtitleId(), QString("no"));
        QTRY_VERIFY(item("playerBottomBar"));
        key(Qt::Key_Return);
        QTRY_VERIFY(item("trackChooser"));
        keys({Qt::Key_Down, Qt::Key_Return});
        QTRY_COMPARE(engine->subtitleId(), track);

        // The audio chooser opens and Escape leaves it.
        key(Qt::Key_Left);
        QVERIFY(buttonFocused("audioButton"));
        key(Qt::Key_Return);
        QTRY_VERIFY(item("trackChooser"));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item("trackChooser"));

        // Subtitles sit above the bars while they show.
        QTRY_VERIFY(item("playerBottomBar"));
        shot("player-keys-subtitles-above-bars");

        // Settings: the speed 2.0.
        for (int i = 0; i < 8; ++i) key(Qt::Key_Right);
        QVERIFY(buttonFocused("settingsButton"));
        key(Qt::Key_Return);
        QTRY_VERIFY(item("playerSettings"));
        keys({Qt::Key_Down, Qt::Key_Down});
        shot("player-keys-settings");
        key(Qt::Key_Return);
        QTRY_VERIFY(!item("playerSettings"));
        QTRY_COMPARE(engine->speed(), 2.0);

        // The episode strip: opened on the playing episode (the fifth), scrolled to it.
        key(Qt::Key_Down);
        QVERIFY(buttonFocused("episodesButton"));
        key(Qt::Key_Return);
        QTRY_VERIFY(item("episodeStrip"));
        QTRY_VERIFY(item("episodeList")->property("contentX").toDouble() > 100);
        shot("player-keys-strip");
        keys({Qt::Key_Right, Qt::Key_Return});
        QTRY_VERIFY(!item("episodeStrip"));
        QTRY_VERIFY(page->episode()->id() != first);
        QCOMPARE(page->seasonEpisodes().indexOf(page->episode()), 5);

        // Picture mode by keys, and Escape out of it; again, and Enter on the small window.
        key(Qt::Key_Return);
        QTRY_VERIFY(item("playerBottomBar"));
        keys({Qt::Key_Up, Qt::Key_Up, Qt::Key_Right});
        QVERIFY(buttonFocused("pipInButton"));
        key(Qt::Key_Return);
        QTRY_COMPARE(m_window->size(), QSize(350, 220));
        key(Qt::Key_Escape);
        QTRY_VERIFY(m_window->width() >= 1300);
        QVERIFY(!(m_window->flags() & Qt::WindowStaysOnTopHint));
        QVERIFY(item("playerScreen"));
        QCOMPARE(m_app.dialogs()->count(), 0);
        // The bars may still be up, on the same button.
        if (!item("playerBottomBar")) key(Qt::Key_Return);
        QTRY_VERIFY(item("playerBottomBar"));
        if (!buttonFocused("pipInButton")) keys({Qt::Key_Up, Qt::Key_Up, Qt::Key_Right});
        QVERIFY(buttonFocused("pipInButton"));
        key(Qt::Key_Return);
        QTRY_COMPARE(m_window->size(), QSize(350, 220));
        key(Qt::Key_Return);
        QTRY_VERIFY(m_window->width() >= 1300);

        // Escape hides the bars; Escape again asks before leaving.
        QTRY_VERIFY(item("playerBottomBar"));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item("playerBottomBar"));
        key(Qt::Key_Escape);
        QTRY_COMPARE(m_app.dialogs()->count(), 1);
        m_app.dialogs()->yes(m_app.dialogs()->top()->id);
        QTRY_VERIFY(!item("playerScreen"));
    }

    // The last episode of season 1 ends: the first of season 2 plays on its own; the last of the
    // series ends: the player says so and offers back.
    void seasonEndGoesOn() {
        QVERIFY(openLongSeries());
        PlayerScreenModel* page = playEpisode("1", 7);
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->episode()->season() == "2", 30000);
        QCOMPARE(page->seasonEpisodes().indexOf(page->episode()), 0);
        QTRY_VERIFY_WITH_TIMEOUT(page->engine()->playing() && page->engine()->position() > 0.5, 20000);
        QVERIFY(!page->control()->paused());
        const EpisodsState& state = m_app.m_root->episodsBloc()->state();
        QTRY_COMPARE(state.seasons.value(state.selectedSeasonIndex)->seasonNumber, QString("2"));
        m_app.m_root->popPage();
        QTRY_VERIFY(!item("playerScreen"));

        // In Arabic, the last episode of the series.
        m_app.m_root->localizationBloc()->selectLanguage("ar");
        QTRY_COMPARE(m_app.m_root->language()->code(), QString("ar"));
        page = playEpisode("3", 7);
        QVERIFY(page);
        QTRY_COMPARE_WITH_TIMEOUT(m_app.dialogs()->count(), 1, 30000);
        QCOMPARE(m_app.dialogs()->top()->message, qtTrId("series_finished"));
        QVERIFY(page->control()->paused());
        QCOMPARE(page->episode()->season(), QString("3"));
        shot("player-series-finished-ar");
        m_app.dialogs()->yes(m_app.dialogs()->top()->id);
        QTRY_VERIFY(!item("playerScreen"));
        m_app.m_root->localizationBloc()->selectLanguage("en");
        QTRY_COMPARE(m_app.m_root->language()->code(), QString("en"));
    }

    // Full-screen live TV: picture mode by keys, Escape back; picture mode again and the guide
    // key: the guide opens in the whole window, and Live TV is whole after it.
    void livePictureModeByKeys() {
        auto* home = m_app.home();
        keys({Qt::Key_Down, Qt::Key_Down});
        QCOMPARE(home->focusedEntry(), 2);
        key(Qt::Key_Return);
        QTRY_VERIFY(item("channelsScreen"));
        auto* live = m_app.model<LiveScreenModel>("channelsScreen");
        QVERIFY(live);
        QTRY_VERIFY(!live->view()->shownChannels().isEmpty());
        key(Qt::Key_Right);
        QTRY_VERIFY(m_app.focusIn("channelList"));
        key(Qt::Key_Return);
        if (!QTest::qWaitFor([&] { return live->fullPlayer() != nullptr; }, 1000)) key(Qt::Key_Return);
        QTRY_VERIFY(live->fullPlayer());
        PlayerControlModel* c = live->fullPlayer()->control();
        QTRY_VERIFY_WITH_TIMEOUT(c->status() == PlayerStatus::Playing, 20000);

        key(Qt::Key_Return);
        QTRY_VERIFY(item("playerBottomBar"));
        QVERIFY(buttonFocused("playButton"));
        keys({Qt::Key_Up, Qt::Key_Up, Qt::Key_Right});
        QVERIFY(buttonFocused("pipInButton"));
        key(Qt::Key_Return);
        QTRY_COMPARE(m_window->size(), QSize(350, 220));
        shot("live-picture-mode");
        key(Qt::Key_Escape);
        QTRY_VERIFY(m_window->width() >= 1300);
        QVERIFY(live->fullPlayer());
        QVERIFY(!c->pictureMode());
        // The window settles and the player takes the keys back.
        QTRY_VERIFY(m_app.focusIn("fullScreenPlayer") || m_window->activeFocusItem()->objectName().isEmpty());
        QTest::qWait(500);

        if (!item("playerBottomBar")) key(Qt::Key_Return);
        QTRY_VERIFY(item("playerBottomBar"));
        // Bars that stayed up with nothing focused: Enter focuses play or pause first.
        if (!buttonFocused("pipInButton") && !buttonFocused("playButton")) key(Qt::Key_Return);
        if (!buttonFocused("pipInButton")) keys({Qt::Key_Up, Qt::Key_Up, Qt::Key_Right});
        QVERIFY2(buttonFocused("pipInButton"), qPrintable(m_app.focusName()));
        key(Qt::Key_Return);
        QTRY_COMPARE(m_window->size(), QSize(350, 220));
        key(Qt::Key_G);
        QTRY_VERIFY(item("guideGridScreen"));
        QTRY_VERIFY(m_window->width() >= 1300);
        QVERIFY(!(m_window->flags() & Qt::WindowStaysOnTopHint));
        QVERIFY(!live->fullPlayer());
        shot("live-guide-after-picture-mode");
        QTRY_VERIFY(m_app.focusIn("guideGridKeys"));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item("guideGridScreen"));
        QTRY_VERIFY(item("channelsScreen"));
        QVERIFY(m_window->width() >= 1300 && m_window->height() >= 800);
    }

private:
    test::HomeWindow m_app;
    QQuickWindow* m_window = nullptr;
};

QTEST_MAIN(TestPlayerKeys)
#include "tst_playerkeys.moc"
