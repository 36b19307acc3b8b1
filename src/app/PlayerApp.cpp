#include "PlayerApp.h"

#include "SingleInstance.h"
#include "TerminationSignals.h"

#include "blocs/session/SessionFlow.h"
#include "platform/PlatformInfo.h"
#include "platform/mpris/MprisService.h"
#include "player/MediaRuntime.h"
#include "player/NowPlaying.h"
#include "repositories/storage/StorageRepository.h"
#include "repositories/util/UtilRepository.h"
#include "shared/config/EnvFile.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/config/ServiceSetup.h"
#include "shared/extensions/MyHttpOverrides.h"
#include "shared/utils/AppConstants.h"
#include "shared/utils/FileSizeLimit.h"
#include "views/shell/Shell.h"
#include "views/widgets/AppRoot.h"
#include "views/widgets/KeyRules.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QCoro/QCoroTimer>
#include <QDBusConnection>
#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(Orvane_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_WidgetsPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_SplashPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_AppPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_PlayerPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_PlaybackPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_HomePlugin)
Q_IMPORT_QML_PLUGIN(Orvane_LivePlugin)
Q_IMPORT_QML_PLUGIN(Orvane_LatestPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_SearchPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_PlaylistPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_DetailsPlugin)

namespace orvane {

QCoro::Task<QString> PlayerApp::prepare(SingleInstance* instance) {
    co_await setupServices();
    AppConstants::APP_TYPE = PlatformInfo::appType();

    const QString base = PlatformInfo::applicationDataDirectory();
    if (base.isEmpty()) co_return QStringLiteral("no application data directory on this system");
    AppConstants::LOCAL_DATA_PATH = base + QStringLiteral("/localData");
    if (!QDir().mkpath(AppConstants::LOCAL_DATA_PATH))
        co_return QStringLiteral("cannot create %1")
            .arg(QDir::toNativeSeparators(AppConstants::LOCAL_DATA_PATH));

    if (instance) instance->setDataFolder(AppConstants::LOCAL_DATA_PATH);
    if (instance && instance->askToRaise()) co_return QString();
    auto opened = co_await service<StorageRepository>()->initCoreStorage();
    // A player that is still starting holds the stores before it answers: ask it again for a
    // while. A holder that never answers is another program, and its lock is reported.
    for (int attempt = 0; instance && !opened.ok && attempt < 10; ++attempt) {
        QTimer pause;
        pause.start(300);
        co_await pause;
        if (instance->askToRaise()) co_return QString();
        opened = co_await service<StorageRepository>()->initCoreStorage();
    }
    if (!opened.ok) co_return QStringLiteral("cannot open the core store: %1").arg(opened.error);
    if (instance) instance->listen();

    co_return applyEnvironment(EnvFile::defaultPath());
}

void PlayerApp::endOnSignals(QObject* owner) {
    // A signal ends the run as the exit question's Yes does; before the root exists, plainly.
    new TerminationSignals(
        [](int) {
            if (AppRoot* root = AppRoot::instance())
                root->exitApp(0);
            else
                QCoreApplication::exit(0);
        },
        owner);
}

void PlayerApp::flushStores() {
    if (auto storage = service<StorageRepository>()) storage->flush();
}

void PlayerApp::windowReady(QQuickWindow* window) {
    KeyRules::install(window);
    const QSize size(1300, 800);
    window->setMinimumSize(size);
    window->resize(size);
    if (QScreen* screen = window->screen()) {
        const QRect area = screen->availableGeometry();
        window->setPosition(area.center() - QPoint(size.width() / 2, size.height() / 2));
    }
    window->showMaximized();
}

void PlayerApp::raiseWindow(QQuickWindow* window) {
    if (!window) return;
    if (window->visibility() == QWindow::Minimized || !window->isVisible()) window->showMaximized();
    window->raise();
    window->requestActivate();
}

std::unique_ptr<MprisService> PlayerApp::startMediaControls(AppRoot* root, QQuickWindow* window,
                                                            const QDBusConnection& bus) {
    auto mpris = std::make_unique<MprisService>(
        service<NowPlaying>(), [w = QPointer<QQuickWindow>(window)] { raiseWindow(w); },
        [r = QPointer<AppRoot>(root)] {
            if (r) r->confirmExit();
        });
    mpris->registerOn(bus);
    return mpris;
}

std::unique_ptr<AppRoot> PlayerApp::mountRoot(QQmlApplicationEngine& engine, bool withSession) {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    MyHttpOverrides::install(&engine);
    // The screens' dialogs and toasts: one shell for the root and every view-model.
    auto& registry = ServiceRegistry::instance();
    if (!registry.isRegistered<Shell>())
        registry.registerLazy<Shell>([] { return std::make_shared<Shell>(); });
    auto root = std::make_unique<AppRoot>(&engine);
    if (SessionFlow* flow = root->sessionFlow()) {
        QObject::connect(flow, &SessionFlow::identityChanged, root.get(), &AppRoot::notifyIdentity);
        // 2 s after the catalogue load is asked for, the home screen replaces the splash.
        QObject::connect(flow, &SessionFlow::readyForHome, root.get(),
                         [r = root.get()] { r->showScreen(QStringLiteral("home")); });
        if (withSession) {
            // Device identity first, then the session; the splash waits for neither.
            root->setSessionStarter([flow = QPointer<SessionFlow>(flow)](QObject* context) {
                [](QPointer<SessionFlow> f, QPointer<QObject> ctx) -> QCoro::Task<> {
                    co_await service<UtilRepository>()->getDeviceId();
                    if (f) co_await f->load(ctx.data());
                }(flow, context);
            });
        }
    }
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Orvane/App/Main.qml")));
    if (engine.rootObjects().isEmpty()) return nullptr;
    return root;
}

int PlayerApp::run(int argc, char** argv) {
    failWritesPastFileSizeLimit();
    MediaRuntime::initialiseBeforeApplication();
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane 4K Player"));
    QGuiApplication::setApplicationDisplayName(AppConstants::APP_TITLE);
    // Desktops match the window to its installed desktop entry by this name (the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("orvane-player"));
    MediaRuntime::initialise();
    // The application's engines share what the first of them finds out about the decoders.
    MediaRuntime media;
    ServiceRegistry::instance().registerInstance(media.decoderVerdict());

    // The root outlives the engine: QML bindings read it until the engine is gone.
    std::unique_ptr<AppRoot> root;
    QQmlApplicationEngine engine;

    SingleInstance instance;
    std::unique_ptr<MprisService> mpris;
    QPointer<QQuickWindow> window;
    auto start = [&]() -> QCoro::Task<> {
        const QString error = co_await prepare(&instance);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "orvane-player: %s\n", qPrintable(error));
            QCoreApplication::exit(1);
            co_return;
        }
        if (instance.handedOver()) {
            std::fprintf(stderr,
                         "orvane-player: already running on this data folder; its window was raised\n");
            QCoreApplication::exit(0);
            co_return;
        }
        QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app,
                         [&window](QObject* obj, const QUrl&) {
                             if (auto* w = qobject_cast<QQuickWindow*>(obj)) {
                                 window = w;
                                 windowReady(w);
                             }
                         });
        root = mountRoot(engine);
        if (!root) {
            std::fprintf(stderr, "orvane-player: the interface could not be loaded\n");
            QCoreApplication::exit(1);
            co_return;
        }
        instance.setRaise([w = window] { raiseWindow(w); });
        mpris = startMediaControls(root.get(), window, QDBusConnection::sessionBus());
    };
    // However the loop ends (the exit question, an update, a signal, a quit from outside), what
    // the stores were given reaches the disk first.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, &PlayerApp::flushStores);
    endOnSignals(&app);
    // Started from the event loop, so exit() during start-up is honoured.
    QMetaObject::invokeMethod(
        &app, [&] { start(); }, Qt::QueuedConnection);
    const int code = app.exec();
    mpris.reset();
    engine.clearComponentCache();
    flushStores();
    return code;
}

}  // namespace orvane
