#pragma once

#include "repositories/update/AppUpdater.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantList>

#include <functional>

namespace orvane {

// The home screen: the ten-entry side menu, the page in the content area, the cover image with
// its debounce, Reload, the account dialog and the exit confirmation.
class HomeModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed)
    Q_PROPERTY(bool menuExpanded READ menuExpanded WRITE setMenuExpanded NOTIFY changed)
    Q_PROPERTY(bool menuVisible READ menuVisible NOTIFY changed)
    Q_PROPERTY(bool exitDialogOpen READ exitDialogOpen NOTIFY changed)
    Q_PROPERTY(QString page READ page NOTIFY pageChanged)
    Q_PROPERTY(QString coverImage READ coverImage NOTIFY changed)
    Q_PROPERTY(QString backgroundImage READ backgroundImage NOTIFY changed)
    Q_PROPERTY(QVariantList entries READ entries CONSTANT)
    Q_PROPERTY(int focusedEntry READ focusedEntry WRITE setFocusedEntry NOTIFY changed)
    Q_PROPERTY(bool contentHasFocus MEMBER m_contentHasFocus NOTIFY changed)

public:
    // Pages by entry; entries 7 (Reload) and 8 (Account) have none.
    static inline const QStringList kPages = {"search",  "home",     "live", "movies", "series",
                                              "catchup", "playlist", "",     "",       "settings"};

    explicit HomeModel(QObject* parent = nullptr);

    int selectedIndex() const { return m_selected; }
    bool menuExpanded() const { return m_menuExpanded; }
    void setMenuExpanded(bool on);
    bool menuVisible() const { return m_menuVisible; }
    bool exitDialogOpen() const { return m_exitDialogId != 0; }
    QString page() const { return m_page; }
    QString coverImage() const { return m_cover; }
    QString backgroundImage() const { return m_background; }
    QVariantList entries() const;
    int focusedEntry() const { return m_focused; }
    void setFocusedEntry(int index);

    Q_INVOKABLE void onClick(int index);
    Q_INVOKABLE bool handleKeyboard(int key);
    // Pages offer covers as the highlight moves; shown 400 ms after the last offer.
    Q_INVOKABLE void setCoverImage(const QString& address);
    // A cover offer is waiting for its 400 ms.
    bool coverPending() const { return m_coverTimer.isActive(); }
    // The live TV page hides the menu while it needs the whole width.
    Q_INVOKABLE void toggleMenuVisible();
    Q_INVOKABLE void confirmExit();
    Q_INVOKABLE void handleCloseRequest() { confirmExit(); }
    // "Update Now" of the settings page: the store page, or the signed installer (see AppUpdater).
    Q_INVOKABLE void updateApp();
    bool updating() const { return m_updating; }
    // "yyyy-MM-dd" of the panel's expiry in local time, or "Unlimited".
    Q_INVOKABLE static QString expiryText(const QString& expireAt);

    // Tests replace how Reload restarts, how the process ends and the 50 ms focus delay.
    void setRestart(std::function<void()> restart) { m_restart = std::move(restart); }
    void setExit(std::function<void(int)> exit) { m_exit = std::move(exit); }
    // Tests give an updater over their own addresses; otherwise one is made from the settings.
    void setUpdater(AppUpdater* updater) { m_updater = updater; }

signals:
    void changed();
    void pageChanged();
    // The view gives the keyboard focus to this entry (below 0: to none).
    void focusEntry(int index);
    // The view gives the keyboard focus to the page in the content area.
    void focusContent();

private:
    void focusCheck();
    void reload();
    void showAccount();
    void endProcess();
    // Ends the process once every toast on show or waiting has had its time.
    void endAfterToasts();
    QCoro::Task<> runUpdate(QPointer<AppUpdater> updater);

    int m_selected = 1;
    bool m_menuExpanded = false;
    bool m_menuVisible = true;
    // The exit confirmation on show (0: none); cleared however it closes.
    int m_exitDialogId = 0;
    QMetaObject::Connection m_exitWatch;
    bool m_contentHasFocus = false;
    bool m_coverShown = false;
    int m_focused = -1;
    QString m_page = QStringLiteral("home");
    QString m_cover;
    QString m_pendingCover;
    QString m_background = QStringLiteral("bg_settings.png");
    QTimer m_coverTimer;
    std::function<void()> m_restart;
    std::function<void(int)> m_exit;
    QPointer<AppUpdater> m_updater;
    bool m_updating = false;
};

}  // namespace orvane
