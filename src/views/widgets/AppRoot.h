#pragma once

#include "blocs/content/ContentBloc.h"
#include "blocs/episods/EpisodsBloc.h"
#include "blocs/localization/LocalizationBloc.h"
#include "blocs/playlist/PlayListBloc.h"
#include "blocs/session/SessionFlow.h"
#include "blocs/user/UserBloc.h"
#include "l10n/CurrentLanguage.h"
#include "repositories/util/UtilRepository.h"
#include "views/shell/Shell.h"

#include <QtQml/qqmlregistration.h>
#include <QElapsedTimer>
#include <QJSValue>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QQmlEngine;
class QJSEngine;

namespace orvane {

// The top of the interface: the state stores every screen shares, the shell that shows dialogs
// and toasts, the language in effect, the screen on show and the exit confirmation.
class AppRoot : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(orvane::Shell* shell READ shell CONSTANT)
    Q_PROPERTY(orvane::CurrentLanguage* language READ language CONSTANT)
    Q_PROPERTY(orvane::LocalizationBloc* localizationBloc READ localizationBloc CONSTANT)
    Q_PROPERTY(orvane::PlayListBloc* playListBloc READ playListBloc CONSTANT)
    Q_PROPERTY(orvane::UserBloc* userBloc READ userBloc CONSTANT)
    Q_PROPERTY(orvane::SessionFlow* sessionFlow READ sessionFlow CONSTANT)
    Q_PROPERTY(QString screen READ screen NOTIFY screenChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
public:
    explicit AppRoot(QQmlEngine* engine, QObject* parent = nullptr);
    ~AppRoot() override;

    static AppRoot* create(QQmlEngine*, QJSEngine*);
    static AppRoot* instance();

    Shell* shell() const { return m_shell.get(); }
    CurrentLanguage* language() const { return m_language.get(); }
    LocalizationBloc* localizationBloc() const { return m_localizationBloc.get(); }
    PlayListBloc* playListBloc() const { return m_playListBloc.get(); }
    UserBloc* userBloc() const { return m_userBloc.get(); }
    EpisodsBloc* episodsBloc() const { return m_episodsBloc.get(); }
    ContentBloc* contentBloc() const { return m_contentBloc.get(); }
    // The session's steps over the states above; null when no account service is set up.
    SessionFlow* sessionFlow() const { return m_sessionFlow.get(); }
    QString screen() const { return m_screen; }
    QString title() const;
    QString chosenLanguage() const { return m_chosenLanguage; }

    // What every screen writes the same way: the large layout, the clock, the rating badge.
    Q_INVOKABLE static bool isFullScreen(double windowWidth, double windowHeight);
    Q_INVOKABLE QString clockText() const;
    Q_INVOKABLE static QString ratingText(const QString& rating);

    // Replaces everything below the root with the named screen.
    void showScreen(const QString& name);
    // Full-window pages over the screen (a player): the QML file's address and its arguments.
    Q_INVOKABLE void pushPage(const QString& url, const QVariantMap& args = {});
    // The same, and onClosed runs once (while context lives) when that page and every page
    // pushed above it have closed.
    void pushPage(const QString& url, const QVariantMap& args, QObject* context,
                  std::function<void()> onClosed);
    Q_INVOKABLE void popPage() {
        if (m_pages > 0) {
            --m_pages;
            emit pagePopped();
        }
    }
    int pageCount() const { return m_pages; }

    // The exit confirmation; Yes ends the process with code 0.
    Q_INVOKABLE int confirmExit(QJSValue onCancel = QJSValue());
    Q_INVOKABLE void exitApp(int code = 0);
    // Tests watch exits instead of ending the process.
    void setExitHandler(std::function<void(int)> handler) { m_exit = std::move(handler); }

    // Start-up steps of the splash screen (device identity, then the backend session). Installed by
    // the account layer; without one the splash just waits.
    void setSessionStarter(std::function<void(QObject* context)> starter) {
        m_sessionStarter = std::move(starter);
    }
    Q_INVOKABLE void startSession(QObject* context);
    // The machine's identity became known (or changed).
    void notifyIdentity() { emit identityChanged(); }

signals:
    void screenChanged();
    void identityChanged();
    void pagePushed(const QString& url, const QVariantMap& args);
    void pagePopped();

private:
    void chooseLanguage();
    void applyLanguage();

    QPointer<QQmlEngine> m_engine;
    int m_pages = 0;
    int m_exitDialogId = 0;
    QElapsedTimer m_lastWriteToast;
    std::shared_ptr<Shell> m_shell;
    std::shared_ptr<UtilRepository> m_util;
    std::shared_ptr<CurrentLanguage> m_language;
    std::unique_ptr<LocalizationBloc> m_localizationBloc;
    std::unique_ptr<PlayListBloc> m_playListBloc;
    std::unique_ptr<EpisodsBloc> m_episodsBloc;
    std::unique_ptr<UserBloc> m_userBloc;
    std::unique_ptr<ContentBloc> m_contentBloc;
    std::unique_ptr<SessionFlow> m_sessionFlow;  // after the states: it goes first
    QString m_chosenLanguage;
    QString m_screen = QStringLiteral("splash");
    std::function<void(int)> m_exit;
    std::function<void(QObject*)> m_sessionStarter;
};

}  // namespace orvane
