/*
 * The single root of the interface. It takes the shell, utility repository and language from the
 * service registry or makes its own, creates the shared blocs, and creates a SessionFlow only when
 * a playlist repository is registered. All of these keep C++ ownership, so the QML engine never
 * deletes them. The constructor records itself as the object that create and instance return, so
 * it must run before QML asks for the singleton. Pages are only counted: pushPage and popPage move
 * m_pages and leave drawing to the view.
 */
#include "AppRoot.h"

#include "l10n/TextFormats.h"
#include "platform/DisplayInfo.h"
#include "repositories/playlist/PlaylistRepository.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/AppConstants.h"
#include "shared/utils/ContentsType.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace orvane {

namespace {
// Set at the end of the constructor; the destructor clears it only if it still points at that
// root.
AppRoot* s_instance = nullptr;
}

AppRoot::AppRoot(QQmlEngine* engine, QObject* parent)
    : QObject(parent),
      m_engine(engine),
      m_shell(service<Shell>()),
      m_util(service<UtilRepository>()),
      m_language(service<CurrentLanguage>()) {
    if (!m_shell) m_shell = std::make_shared<Shell>();
    if (!m_util) m_util = std::make_shared<UtilRepository>();
    if (!m_language) m_language = std::make_shared<CurrentLanguage>();
    // Created once, in this order, and shared with every screen.
    m_localizationBloc = std::make_unique<LocalizationBloc>();
    m_playListBloc = std::make_unique<PlayListBloc>();
    m_episodsBloc = std::make_unique<EpisodsBloc>();
    m_userBloc = std::make_unique<UserBloc>();
    m_contentBloc = std::make_unique<ContentBloc>();
    m_episodsBloc->setContentBloc(m_contentBloc.get());
    if (auto playlists = service<PlaylistRepository>())
        m_sessionFlow =
            std::make_unique<SessionFlow>(SessionFlow::Parts{playlists, service<StorageRepository>(), m_util},
                                          m_playListBloc.get(), m_userBloc.get(), m_contentBloc.get());
    // A null session flow in this list is skipped.
    for (QObject* o :
         {static_cast<QObject*>(m_shell.get()), static_cast<QObject*>(m_language.get()),
          static_cast<QObject*>(m_localizationBloc.get()), static_cast<QObject*>(m_playListBloc.get()),
          static_cast<QObject*>(m_userBloc.get()), static_cast<QObject*>(m_episodsBloc.get()),
          static_cast<QObject*>(m_contentBloc.get()), static_cast<QObject*>(m_sessionFlow.get())})
        if (o) QQmlEngine::setObjectOwnership(o, QQmlEngine::CppOwnership);

    if (m_sessionFlow)
        // Retrying goes back to the flow with the context it was given; Exit leaves as the exit
        // question's Yes does.
        connect(m_sessionFlow.get(), &SessionFlow::noConnection, this, [this](QObject* context) {
            // If the flow is gone when Retry is pressed, nothing happens; if only the context is
            // gone, the flow loads with a null context.
            QPointer<SessionFlow> flow(m_sessionFlow.get());
            QPointer<QObject> ctx(context);
            m_shell->showNoConnect(
                [flow, ctx] {
                    if (flow) flow->load(ctx.data());
                },
                [this] { exitApp(0); });
        });
    chooseLanguage();
    connect(m_localizationBloc.get(), &LocalizationBloc::stateChanged, this, &AppRoot::applyLanguage);
    // A write that was acknowledged and then failed on disk: the user hears of it, once in a
    // while rather than once per write of a burst.
    if (auto storage = service<StorageRepository>())
        connect(storage.get(), &StorageRepository::writeFailed, this, [this] {
            // At most one toast every 10 seconds: a failure 4 s after the last toast is dropped,
            // and one at 12 s shows and restarts the timer. The timer is invalid before the first
            // toast, so the first failure always shows.
            if (m_lastWriteToast.isValid() && m_lastWriteToast.elapsed() < 10000) return;
            m_lastWriteToast.start();
            m_shell->showToast(m_language->texts().store_write_failed());
        });
    s_instance = this;
}

AppRoot::~AppRoot() {
    if (s_instance == this) s_instance = nullptr;
}

AppRoot* AppRoot::create(QQmlEngine*, QJSEngine*) {
    // Returns null if no root has been constructed yet.
    QQmlEngine::setObjectOwnership(s_instance, QQmlEngine::CppOwnership);
    return s_instance;
}

AppRoot* AppRoot::instance() {
    return s_instance;
}

QString AppRoot::title() const {
    return AppConstants::APP_TITLE;
}

bool AppRoot::isFullScreen(double windowWidth, double windowHeight) {
    return DisplayInfo::isFullScreen(windowWidth, windowHeight);
}

QString AppRoot::clockText() const {
    return TextFormats::formatTime(QDateTime::currentDateTime(), m_util->getTimeFormat(false));
}

QString AppRoot::ratingText(const QString& rating) {
    return TextFormats::ratingText(rating);
}

void AppRoot::chooseLanguage() {
    auto storage = service<StorageRepository>();
    const QString stored = storage ? storage->getCoreData(StorageKeys::languageCode) : QString();
    m_chosenLanguage = CurrentLanguage::chooseAtStart(stored, QLocale::system());
    // The chosen code is written back at once, so it is stored even on a first start.
    if (storage) storage->saveCoreData(StorageKeys::languageCode, m_chosenLanguage);
    m_language->apply(m_chosenLanguage);
}

void AppRoot::applyLanguage() {
    const QString selected = m_localizationBloc->state().selectedCode;
    const QString code = selected.isEmpty() ? m_chosenLanguage : selected;
    // The catalogue is reapplied only when the code maps to a different one, but the engine
    // retranslates on every state change.
    if (CurrentLanguage::catalogueFor(code) != m_language->code()) m_language->apply(code);
    if (m_engine) m_engine->retranslate();
}

void AppRoot::showScreen(const QString& name) {
    if (name == m_screen) return;
    m_screen = name;
    emit screenChanged();
}

void AppRoot::pushPage(const QString& url, const QVariantMap& args) {
    ++m_pages;
    emit pagePushed(url, args);
}

void AppRoot::pushPage(const QString& url, const QVariantMap& args, QObject* context,
                       std::function<void()> onClosed) {
    // Records the depth before the push and ignores pops that leave it deeper. With 2 pages below,
    // the handler fires on the pop that brings the count back to 2, not on pops of pages pushed
    // above. The shared connection lets the handler disconnect itself, so onClosed runs once.
    const int below = m_pages;
    auto link = std::make_shared<QMetaObject::Connection>();
    *link = connect(this, &AppRoot::pagePopped, context, [this, below, link, onClosed = std::move(onClosed)] {
        if (m_pages > below) return;
        disconnect(*link);
        onClosed();
    });
    pushPage(url, args);
}

int AppRoot::confirmExit(QJSValue onCancel) {
    // Repeated close requests while the question shows do not stack more questions.
    if (m_exitDialogId != 0 && m_shell->dialogs()->isOpen(m_exitDialogId)) return m_exitDialogId;
    const auto& t = m_language->texts();
    std::function<void()> cancel;
    if (onCancel.isCallable()) cancel = [onCancel]() mutable { onCancel.call(); };
    m_exitDialogId = m_shell->showYesNoAlertDialog([this] { exitApp(0); }, t.exit_description(), t.exit(),
                                                   250, std::move(cancel));
    return m_exitDialogId;
}

void AppRoot::exitApp(int code) {
    // However the end was asked for, what the stores were given reaches the disk first.
    if (auto storage = service<StorageRepository>()) storage->flush();
    // An installed handler takes the place of QCoreApplication::exit; storage is flushed either
    // way.
    if (m_exit) {
        m_exit(code);
        return;
    }
    QCoreApplication::exit(code);
}

void AppRoot::startSession(QObject* context) {
    // Does nothing until setSessionStarter has installed a starter.
    if (m_sessionStarter) m_sessionStarter(context);
}

}  // namespace orvane
