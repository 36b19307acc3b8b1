// The account service's management page in a real browser: headless Chromium signs in with the
// MAC address and device key the player shows, adds, renames and deletes playlists, and the
// player's playlist page, reloaded after each step, lists the same names. The page must load
// without console errors or resources refused by its Content-Security-Policy; wrong keys get the
// page's message and, at the limit, the lock message. Each step leaves a screenshot.
#include "CoreStoreFixture.h"
#include "HeadlessBrowser.h"
#include "TestConfig.h"
#include "TestSupport.h"

#include "blocs/playlist/PlayListBloc.h"
#include "blocs/session/SessionFlow.h"
#include "repositories/data_encode/DataEncodeRepository.h"
#include "repositories/playlist/PlaylistRepository.h"
#include "repositories/util/UtilRepository.h"
#include "views/playlist/PlaylistViewModel.h"
#include "views/shell/Shell.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/prctl.h>

#include <csignal>

using namespace orvane;

namespace {

const QString SIGN_IN_FAILED =
    QStringLiteral("Sign-in failed. Check the MAC address and the device key that the player shows.");
const QString LOCKED = QStringLiteral("Too many failed sign-ins. Try again in 15 minutes.");
// Failed sign-ins the service accepts from one address or for one device in its window.
constexpr int SIGN_IN_LIMIT = 10;

// What a person reads on the page: the notice, and the playlists' names in their order.
const QString NOTICE = QStringLiteral("(document.querySelector('.notice') || {textContent: ''}).textContent");
const QString PAGE_NAMES = QStringLiteral(
    "[...document.querySelectorAll('section.card .row')].map(r => {"
    " const i = r.querySelector('input[name=name]'); return i ? i.value : r.firstElementChild.textContent; "
    "})");
// The list's rows line up: every address cell, the built-in demo's text among them, spans the same
// column.
const QString COLUMNS_LINE_UP = QStringLiteral(
    "new Set([...document.querySelectorAll('section.card .row')].map(r => {"
    " const a = (r.querySelector('input[name=url]') || r.children[1]).getBoundingClientRect();"
    " return Math.round(a.left) + ' ' + Math.round(a.right); })).size === 1");
// Nothing wider than the screen, and every text field wide enough to read what it holds.
const QString FITS_A_PHONE = QStringLiteral(
    "document.documentElement.scrollWidth <= innerWidth && [...document.querySelectorAll('input[type=text]')]"
    ".every(i => i.getBoundingClientRect().width >= innerWidth / 2)");

}  // namespace

class TestManageBrowser : public QObject {
    Q_OBJECT

    // ---- the player's side, as it runs: its session against the service and its playlist page

    // A reload of the player's session (what the splash screen does): the names on its playlist
    // page, the add tile left out.
    QStringList playerReloads() {
        QCoro::waitFor(m_flow->load(nullptr));
        QStringList names;
        for (const QVariant& tile : m_page->tiles()) {
            const QVariantMap t = tile.toMap();
            if (!t.value("add").toBool()) names << t.value("name").toString();
        }
        return names;
    }

    // ---- the browser

    QString shot(const QString& name) {
        const QString path =
            m_outputDir.filePath(QStringLiteral("%1-%2.png").arg(QTest::currentTestFunction(), name));
        if (!m_browser->screenshot(path)) return QStringLiteral("no screenshot: ") + m_browser->lastFailure();
        return {};
    }

    QStringList pageNames() {
        const auto names = m_browser->evaluate(PAGE_NAMES);
        return names ? names->toVariant().toStringList() : QStringList{"<no page>"};
    }

    QString notice() { return m_browser->evaluate(NOTICE).value_or(QJsonValue()).toString(); }

    // Clicks and waits for the page that the form's answer leads to.
    bool submitWith(const QString& button) {
        if (!m_browser->mark()) return false;
        const QString failure = m_browser->click(button);
        if (!failure.isEmpty()) {
            qWarning() << "click:" << failure;
            return false;
        }
        return m_browser->waitForNextDocument();
    }

    bool signIn(const QString& mac, const QString& key) {
        return m_browser->type("#mac", mac) && m_browser->type("#key", key) &&
               submitWith(QStringLiteral("form[action='/manage/sign-in'] button"));
    }

    // The page's row whose name field holds `name`, as a selector.
    QString row(const QString& name) {
        const auto place = m_browser->evaluate(
            QStringLiteral(
                "(() => { const r = [...document.querySelectorAll('section.card .row')].find(r => {"
                " const i = r.querySelector('input[name=name]'); return i && i.value === %1; });"
                " return r ? [...r.parentNode.children].indexOf(r) + 1 : 0; })()")
                .arg(test::HeadlessBrowser::quoted(name)));
        return QStringLiteral("section.card > .row:nth-child(%1)").arg(place.value_or(0).toInt());
    }

    // What the browser reported as a fault since the last look. `refusedSignIn`: the answer to a
    // refused sign-in is a 401 page, which the browser logs as a failed load; that one is expected.
    QStringList problems(bool refusedSignIn = false) {
        QStringList out = m_browser->takeProblems();
        if (refusedSignIn)
            out.removeIf([](const QString& p) {
                return p.startsWith("network error:") && p.contains("status of 401") &&
                       p.endsWith("/manage/sign-in");
            });
        return out;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_playerDir.isValid());
        QVERIFY(test::registerCoreStore(m_playerDir.path()));
        ServiceRegistry::instance().registerInstance(std::make_shared<DataEncodeRepository>());
        AppConstants::APP_TYPE = "Linux";
        QVERIFY(QDir().mkpath(ORVANE_TEST_OUTPUT));
        m_outputDir = QDir(ORVANE_TEST_OUTPUT);
        qInfo() << "screenshots in" << m_outputDir.absolutePath();
    }

    void init() {
        // A fresh service each time: the sign-in limit counts per address, and loopback is one.
        m_backendDir = std::make_unique<QTemporaryDir>();
        m_backend = std::make_unique<QProcess>();
        m_backend->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_backend->start(test::binary("orvane-backend"),
                         {"--listen", "127.0.0.1:0", "--db", m_backendDir->filePath("backend.db"),
                          "--demo-playlist-url", "http://127.0.0.1:9/demo.m3u"});
        QVERIFY(m_backend->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(m_backend->canReadLine(), 15000);
        const QString base = QString::fromUtf8(m_backend->readLine()).trimmed().section(' ', -1);
        QVERIFY2(base.startsWith("http://127.0.0.1:"), qPrintable(base));
        test::configure([&](AppConfig& c) { c.API_BASE_URL = base; });
        test::configure([&](AppConfig& c) { c.WEBSITE_URL = base; });
        AppConstants::DEVICE_ID = "orvane_AA:BB:CC:DD:EE:51";

        m_util = std::make_shared<UtilRepository>();
        ServiceRegistry::instance().registerInstance(m_util);
        m_shell = std::make_shared<Shell>();
        ServiceRegistry::instance().registerInstance(m_shell);
        m_bloc = std::make_unique<PlayListBloc>();
        m_flow = std::make_unique<SessionFlow>(
            SessionFlow::Parts{std::make_shared<PlaylistRepository>(), service<StorageRepository>(), m_util},
            m_bloc.get());
        // Selection would load the catalogue; only the list matters here.
        m_bloc->setSelector([this](QObject*, QString id) -> QCoro::Task<> {
            m_bloc->selectPlayList(nullptr, id, true);
            co_return;
        });
        m_page = std::make_unique<PlaylistViewModel>();
        m_page->setParts({m_bloc.get(), m_flow.get(), m_shell.get(), nullptr});

        m_browser = std::make_unique<test::HeadlessBrowser>();
        const QString failure = m_browser->start(
            m_outputDir.filePath(QStringLiteral("chromium-%1.log").arg(QTest::currentTestFunction())));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void cleanup() {
        if (m_browser) {
            const QString profile = m_browser->profilePath();
            m_browser->close();
            QVERIFY2(m_browser->leftovers().isEmpty(), "browser processes outlived it");
            QVERIFY(!QFileInfo::exists(profile));
            m_browser.reset();
        }
        m_page.reset();
        m_flow.reset();
        m_bloc.reset();
        if (m_backend) {
            m_backend->kill();
            m_backend->waitForFinished(5000);
            m_backend.reset();
        }
        m_backendDir.reset();
    }

    // Sign in, add an M3U list and a panel account, rename one, delete the other, sign out; the
    // player follows after each reload.
    void manageWhileThePlayerFollows() {
        QCOMPARE(playerReloads(), QStringList{"Demo"});
        // What the player's playlist page shows to type on the website.
        const QString mac = m_page->macAddress();
        const QString key = m_page->deviceKey();
        QVERIFY(!mac.isEmpty() && !key.isEmpty());

        QVERIFY(m_browser->navigate(m_page->managementPage().toString()));
        QVERIFY(m_browser->waitFor("document.readyState === 'complete' && !!document.querySelector('#mac')"));
        QCOMPARE(shot("1-sign-in"), QString());
        QCOMPARE(problems(), QStringList());

        // A refusal gives back the typed MAC address as text, never as markup.
        const QString markup = "\"><img src=/x onerror=console.error(1)>";
        QVERIFY(signIn(markup, key));
        QCOMPARE(notice(), SIGN_IN_FAILED);
        QCOMPARE(
            m_browser->evaluate("document.querySelector('#mac').value").value_or(QJsonValue()).toString(),
            markup);
        QCOMPARE(m_browser->evaluate("document.images.length").value_or(-1).toInt(), 0);
        QCOMPARE(problems(true), QStringList());

        // The key as a person might type it: in lower case.
        QVERIFY(signIn(mac, key.toLower()));
        QVERIFY2(m_browser->waitFor("!!document.querySelector(\"form[action='/manage/sign-out']\")"),
                 qPrintable(notice()));
        QCOMPARE(pageNames(), QStringList{"Demo"});
        QCOMPARE(shot("2-signed-in"), QString());
        QCOMPARE(problems(), QStringList());

        QVERIFY(m_browser->type("#name", "Evening news"));
        QVERIFY(m_browser->type("#url", "http://lists.example/evening.m3u"));
        QVERIFY(submitWith("form[action='/manage/save'] #url ~ .actions button"));
        QCOMPARE(notice(), QString("Playlist \u201cEvening news\u201d added."));
        QCOMPARE(pageNames(), (QStringList{"Demo", "Evening news"}));
        QCOMPARE(shot("3-m3u-added"), QString());
        QCOMPARE(problems(), QStringList());
        QCOMPARE(playerReloads(), (QStringList{"Demo", "Evening news"}));

        QVERIFY(m_browser->type("#name", "Sports panel"));
        QVERIFY(m_browser->type("#url", "http://panel.example:8080/get.php?username=ann&password=secret"));
        QVERIFY(submitWith("form[action='/manage/save'] #url ~ .actions button"));
        QCOMPARE(notice(), QString("Playlist \u201cSports panel\u201d added."));
        QCOMPARE(pageNames(), (QStringList{"Demo", "Evening news", "Sports panel"}));
        QVERIFY(m_browser->evaluate(COLUMNS_LINE_UP).value_or(false).toBool());
        QCOMPARE(shot("4-panel-added"), QString());
        QCOMPARE(problems(), QStringList());
        QCOMPARE(playerReloads(), (QStringList{"Demo", "Evening news", "Sports panel"}));

        const QString news = row("Evening news");
        QVERIFY(m_browser->type(news + " input[name=name]", "Morning news"));
        QVERIFY(submitWith(news + " button:not(.danger)"));
        QCOMPARE(notice(), QString("Playlist \u201cMorning news\u201d saved."));
        QCOMPARE(pageNames(), (QStringList{"Demo", "Morning news", "Sports panel"}));
        QCOMPARE(shot("5-renamed"), QString());
        QCOMPARE(problems(), QStringList());
        QCOMPARE(playerReloads(), (QStringList{"Demo", "Morning news", "Sports panel"}));

        QVERIFY(submitWith(row("Sports panel") + " button.danger"));
        QCOMPARE(notice(), QString("Playlist deleted."));
        QCOMPARE(pageNames(), (QStringList{"Demo", "Morning news"}));
        QCOMPARE(shot("6-deleted"), QString());
        QCOMPARE(problems(), QStringList());
        QCOMPARE(playerReloads(), (QStringList{"Demo", "Morning news"}));

        // The player shows the address on a television; the page is often opened on a phone.
        QVERIFY(m_browser
                    ->call("Emulation.setDeviceMetricsOverride",
                           {{"width", 390}, {"height", 844}, {"deviceScaleFactor", 1}, {"mobile", true}})
                    .contains("result"));
        QVERIFY(m_browser->waitFor("window.innerWidth === 390"));
        QCOMPARE(shot("6-phone"), QString());
        QVERIFY(m_browser->evaluate(FITS_A_PHONE).value_or(false).toBool());
        QVERIFY(m_browser->call("Emulation.clearDeviceMetricsOverride").contains("result"));

        QVERIFY(submitWith("form[action='/manage/sign-out'] button"));
        QVERIFY(m_browser->waitFor("!!document.querySelector('#mac')"));
        QCOMPARE(shot("7-signed-out"), QString());
        QCOMPARE(problems(), QStringList());
    }

    // Each wrong key gets the same message; the guess that reaches the limit gets the lock
    // message, and from then on even the right key does.
    void wrongKeysLockTheSignIn() {
        QCOMPARE(playerReloads(), QStringList{"Demo"});
        const QString mac = m_page->macAddress();
        QVERIFY(m_browser->navigate(m_page->managementPage().toString()));
        QVERIFY(m_browser->waitFor("document.readyState === 'complete' && !!document.querySelector('#mac')"));

        for (int attempt = 1; attempt <= SIGN_IN_LIMIT; ++attempt) {
            QVERIFY(signIn(mac, "WRONG" + QString::number(attempt)));
            QCOMPARE(notice(), attempt < SIGN_IN_LIMIT ? SIGN_IN_FAILED : LOCKED);
            // The form stays for the next try, with the MAC address as typed.
            QCOMPARE(
                m_browser->evaluate("document.querySelector('#mac').value").value_or(QJsonValue()).toString(),
                mac);
            if (attempt == 1) QCOMPARE(shot("1-wrong-key"), QString());
            QCOMPARE(problems(true), QStringList());
        }
        QCOMPARE(shot("2-locked"), QString());
        QVERIFY(signIn(mac, m_page->deviceKey()));
        QCOMPARE(notice(), LOCKED);
        QCOMPARE(shot("3-right-key-locked"), QString());
        QCOMPARE(problems(true), QStringList());
        QCOMPARE(playerReloads(), QStringList{"Demo"});
    }

private:
    QTemporaryDir m_playerDir;
    QDir m_outputDir;
    std::unique_ptr<QTemporaryDir> m_backendDir;
    std::unique_ptr<QProcess> m_backend;
    std::shared_ptr<UtilRepository> m_util;
    std::shared_ptr<Shell> m_shell;
    std::unique_ptr<PlayListBloc> m_bloc;
    std::unique_ptr<SessionFlow> m_flow;
    std::unique_ptr<PlaylistViewModel> m_page;
    std::unique_ptr<test::HeadlessBrowser> m_browser;
};

QTEST_GUILESS_MAIN(TestManageBrowser)
#include "tst_managebrowser.moc"
