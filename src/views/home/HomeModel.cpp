#include "HomeModel.h"

#include "blocs/content/ContentBloc.h"
#include "blocs/user/UserBloc.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/AppConstants.h"
#include "views/shell/Shell.h"
#include "views/widgets/AppKey.h"
#include "views/widgets/AppRoot.h"

#include <QDateTime>

namespace orvane {

namespace {
struct Entry {
    const char* key;
    const char* icon;
};
constexpr Entry kEntries[] = {
    {"search", "menu_search.png"},    {"home", "menu_home.png"},       {"live_tv", "menu_live.png"},
    {"movies", "menu_movie.png"},     {"series", "menu_series.png"},   {"catch_up", "menu_catchup.png"},
    {"playlist", "playlist.png"},     {"reload_portal", "reload.png"}, {"account", "menu_account.png"},
    {"settings", "menu_setting.png"},
};
constexpr int kEntryCount = int(std::size(kEntries));
}  // namespace

HomeModel::HomeModel(QObject* parent) : QObject(parent) {
    m_coverTimer.setSingleShot(true);
    m_coverTimer.setInterval(400);
    connect(&m_coverTimer, &QTimer::timeout, this, [this] {
        // Only pages with pictures behind them take covers.
        if (m_selected == 0 || m_selected == 1 || m_selected == 4 || m_selected == 5) {
            m_cover = m_pendingCover;
            emit changed();
        }
        m_pendingCover.clear();
    });
}

QVariantList HomeModel::entries() const {
    QVariantList out;
    for (int i = 0; i < kEntryCount; ++i)
        out.append(QVariantMap{{QStringLiteral("index"), i},
                               {QStringLiteral("key"), QString::fromLatin1(kEntries[i].key)},
                               {QStringLiteral("icon"), QString::fromLatin1(kEntries[i].icon)},
                               {QStringLiteral("bottom"), i >= 8}});
    return out;
}

void HomeModel::setMenuExpanded(bool on) {
    if (on != m_menuExpanded) {
        m_menuExpanded = on;
        emit changed();
    }
}

void HomeModel::setFocusedEntry(int index) {
    if (index != m_focused) {
        m_focused = index;
        emit changed();
    }
}

void HomeModel::onClick(int index) {
    if (index != 8) {
        if (AppRoot* root = AppRoot::instance()) {
            root->contentBloc()->clearSearch(false);
        }
        m_selected = index;
        m_cover.clear();
        m_background = QStringLiteral("bg_settings.png");
    }
    if (index >= 0 && index < kEntryCount) {
        if (index == 6) m_background = QStringLiteral("bg_playlist.png");
        if (index == 7)
            reload();
        else if (index == 8)
            showAccount();
        else if (kPages[index] != m_page) {
            m_page = kPages[index];
            emit pageChanged();
        }
    }
    emit changed();
}

void HomeModel::reload() {
    if (auto storage = service<StorageRepository>())
        for (const QString& key : StorageKeys::cacheKeys) storage->saveStringData(key, QString());
    if (m_restart)
        m_restart();
    else if (AppRoot* root = AppRoot::instance())
        root->showScreen(QStringLiteral("splash"));
}

void HomeModel::showAccount() {
    auto shell = service<Shell>();
    if (!shell) return;
    QString expiry;
    if (AppRoot* root = AppRoot::instance()) expiry = root->userBloc()->state().expireAt;
    DialogStack::Dialog d;
    d.kind = DialogStack::Kind::Alert;
    d.title = qtTrId("account");
    d.width = 700;
    d.height = 350;
    d.content = QStringLiteral("qrc:/qt/qml/Orvane/Home/AccountView.qml");
    d.options = {{QStringLiteral("mac"), AppConstants::MAC_ADDRESS},
                 {QStringLiteral("key"), AppConstants::DEVICE_KEY},
                 {QStringLiteral("expiry"), expiryText(expiry)}};
    shell->dialogs()->open(std::move(d));
}

QString HomeModel::expiryText(const QString& expireAt) {
    bool ok = false;
    const qint64 secs = expireAt.trimmed().toLongLong(&ok);
    if (expireAt.isEmpty() || !ok) return QStringLiteral("Unlimited");
    return QDateTime::fromSecsSinceEpoch(secs).toLocalTime().toString(QStringLiteral("yyyy-MM-dd"));
}

void HomeModel::toggleMenuVisible() {
    if (!m_menuVisible) {
        // The page usually leaves full screen on an Escape that reaches this screen next; the
        // menu comes back after it, so that Escape does not also ask to exit.
        QTimer::singleShot(0, this, [this] {
            m_menuVisible = true;
            emit changed();
        });
        return;
    }
    m_menuVisible = false;
    emit changed();
}

void HomeModel::confirmExit() {
    auto shell = service<Shell>();
    if (!shell || m_exitDialogId != 0) return;
    QPointer<HomeModel> self(this);
    m_exitDialogId = shell->showYesNoAlertDialog(
        [self] {
            if (self) self->endProcess();
        },
        qtTrId("exit_description"), qtTrId("exit"), 250);
    // The mark follows the dialog: Yes, No, Escape and a click outside all clear it.
    m_exitWatch =
        connect(shell->dialogs(), &DialogStack::closed, this, [this, id = m_exitDialogId](int closed) {
            if (closed != id) return;
            disconnect(m_exitWatch);
            m_exitDialogId = 0;
            emit changed();
        });
    emit changed();
}

void HomeModel::updateApp() {
    if (m_updating) return;
    if (!m_updater) m_updater = new AppUpdater(AppUpdater::fromEnvironment(), this);
    // The busy indicator covers the download only; its id is kept to close exactly that one.
    auto progressId = std::make_shared<int>(0);
    m_updater->setProgress([progressId](bool on) {
        auto shell = service<Shell>();
        if (!shell) return;
        if (on)
            *progressId = shell->showProgressing();
        else if (*progressId != 0)
            shell->dialogs()->close(*progressId);
    });
    m_updating = true;
    runUpdate(m_updater);
}

QCoro::Task<> HomeModel::runUpdate(QPointer<AppUpdater> updater) {
    QPointer<HomeModel> self(this);
    auto job = updater->update();
    const AppUpdater::Outcome outcome = co_await job;
    if (!self) co_return;
    auto shell = service<Shell>();
    if (outcome == AppUpdater::Outcome::Installed) {
        // Stays "updating" until the end, so a second Update Now does nothing meanwhile.
        if (shell) shell->showToast(QStringLiteral("Please restart the application to update"));
        endAfterToasts();
        co_return;
    }
    m_updating = false;
    if (outcome == AppUpdater::Outcome::Failed) {
        if (shell) shell->showToast(QStringLiteral("Faild to update the version"));
    }
}

void HomeModel::endAfterToasts() {
    auto shell = service<Shell>();
    ToastQueue* toasts = shell ? shell->toasts() : nullptr;
    if (!toasts || (!toasts->showing() && toasts->pending() == 0)) {
        endProcess();
        return;
    }
    // The outcome is read before the window goes: the end waits for the toasts' time on screen.
    auto link = std::make_shared<QMetaObject::Connection>();
    *link = connect(toasts, &ToastQueue::currentChanged, this, [this, toasts, link] {
        if (toasts->showing() || toasts->pending() > 0) return;
        disconnect(*link);
        endProcess();
    });
}

void HomeModel::endProcess() {
    if (m_exit)
        m_exit(0);
    else if (AppRoot* root = AppRoot::instance())
        root->exitApp(0);
}

void HomeModel::focusCheck() {
    if (m_focused >= 0) return;
    m_selected = 0;
    emit changed();
    QPointer<HomeModel> self(this);
    QTimer::singleShot(50, this, [self] {
        if (self) emit self->focusEntry(0);
    });
}

bool HomeModel::handleKeyboard(int key) {
    if (key == AppKey::Enter && exitDialogOpen()) {
        // Enter while the confirmation is up ends the application at once.
        endProcess();
        return true;
    }
    if (key == AppKey::Escape) {
        // A page in full screen (menu hidden) takes Escape itself.
        if (!m_menuVisible) return false;
        confirmExit();
        return true;
    }
    // Keys that a page's own controls used do not move the menu. A Left that nothing in the page
    // took (its leftmost column) goes back to the menu, so the keyboard alone can leave a page.
    if (m_contentHasFocus) {
        if (key != AppKey::Left || !m_menuVisible) return false;
        emit focusEntry(m_selected);
        return true;
    }
    // Within the menu the arrows walk the entries; Right goes on into the page.
    if (m_focused >= 0) {
        switch (key) {
            case AppKey::Up:
                if (m_focused > 0) emit focusEntry(m_focused - 1);
                return true;
            case AppKey::Down:
                if (m_focused < kEntryCount - 1) emit focusEntry(m_focused + 1);
                return true;
            case AppKey::Right:
                emit focusContent();
                return true;
            case AppKey::Left:
                return true;
            default:
                break;
        }
    }
    switch (key) {
        case AppKey::Enter:
            onClick(m_focused);
            return true;
        case AppKey::Tab:
            if (m_focused < 0) {
                focusCheck();
            } else if (m_focused < kEntryCount - 1) {
                m_selected = m_focused + 1;
                emit changed();
                emit focusEntry(m_selected);
            }
            return true;
        case AppKey::Down:
            emit focusEntry(m_selected);
            return true;
        case AppKey::Up:
        case AppKey::Left:
        case AppKey::Right:
            focusCheck();
            emit focusEntry(m_selected);
            return true;
        default:
            return false;
    }
}

void HomeModel::setCoverImage(const QString& address) {
    if (!m_coverShown) {
        // The very first offer shows at once.
        m_coverShown = true;
        m_cover = address;
        emit changed();
        return;
    }
    m_pendingCover = address;
    m_coverTimer.start();
}

}  // namespace orvane
