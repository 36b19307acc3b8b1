/*
 * Drives the playlist page: tiles from the playlist bloc's state plus a trailing add tile,
 * keyboard and pointer focus over a three-column grid, an action dialog per playlist, and the
 * editor dialog. Connect selects a playlist and shows a busy indicator until the content bloc
 * finishes loading the new catalogue, or until a timer runs out. Edits and deletions go through
 * the session flow as coroutines behind a progress dialog and report with toasts. Open dialogs are
 * tracked by id so the page can close them, including when it is destroyed.
 */
#include "PlaylistViewModel.h"

#include "EditPlaylistModel.h"
#include "blocs/content/ContentBloc.h"
#include "blocs/playlist/PlayListBloc.h"
#include "blocs/session/SessionFlow.h"
#include "shared/config/AppConfig.h"
#include "shared/utils/AppConstants.h"
#include "shared/utils/LogCategories.h"
#include "views/shell/Shell.h"
#include "views/widgets/AppKey.h"
#include "views/widgets/AppRoot.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFont>
#include <QGuiApplication>

namespace orvane {

namespace {
const QString kActionBody = QStringLiteral("qrc:/qt/qml/Orvane/Playlist/PlaylistActionDialog.qml");
const QString kEditorBody = QStringLiteral("qrc:/qt/qml/Orvane/Playlist/EditPlaylistWidget.qml");
constexpr double kValidationToastWidth = 400;
constexpr double kValidationToastBottom = 30;

// Choices kept out of the coroutines below (GCC 12 and coroutines: docs/architecture.md).
QString verbOf(bool adding) {
    return adding ? QStringLiteral("add") : QStringLiteral("edit");
}
QString deleteOutcome(bool ok) {
    return ok ? QStringLiteral("Success to delete playlist") : QStringLiteral("Failed to delete  playlist");
}
// False without a flow, and false without a current playlist.
bool currentIsDemo(SessionFlow* flow) {
    const PlayListPtr current = flow ? flow->getCurrentPlaylst() : nullptr;
    return current && current->isDemo;
}
}  // namespace

PlaylistViewModel::PlaylistViewModel(QObject* parent)
    : QObject(parent),
      m_openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      m_copy([](const QString& text) {
          if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
      }) {
    // A single-shot fallback: if the catalogue never reports a finish, busy ends after
    // kConnectBusyMs, 10 seconds.
    m_busyTimer.setSingleShot(true);
    m_busyTimer.setInterval(kConnectBusyMs);
    connect(&m_busyTimer, &QTimer::timeout, this, [this] { setBusy(false); });
    // Without an application root the page stays unwired until setParts is called.
    if (AppRoot* root = AppRoot::instance()) {
        setParts({root->playListBloc(), root->sessionFlow(), root->shell(), root->contentBloc()});
        connect(root, &AppRoot::identityChanged, this, &PlaylistViewModel::identityChanged);
    }
}

PlaylistViewModel::~PlaylistViewModel() {
    // Dialogs that act on this page go with it.
    if (m_shell) {
        if (m_actionDialogId != 0) m_shell->dialogs()->close(m_actionDialogId);
        if (m_editor) m_shell->dialogs()->close(m_editor->dialogId());
    }
}

void PlaylistViewModel::setParts(Parts parts) {
    // Connections to earlier parts are dropped first, so a second setParts does not deliver each
    // stateChanged twice.
    for (const auto& c : m_connections) disconnect(c);
    m_connections.clear();
    m_bloc = parts.playlists;
    m_flow = parts.flow;
    m_shell = parts.shell;
    m_content = parts.content;
    if (m_bloc)
        m_connections << connect(m_bloc, &PlayListBloc::stateChanged, this, &PlaylistViewModel::refresh);
    if (m_content)
        m_connections << connect(m_content, &ContentBloc::stateChanged, this, [this] {
            if (!m_busy) return;
            // The busy indicator of a change ends with the new playlist's catalogue.
            const ContentProcessStatus status = m_content->state().status;
            // A LOADED or FAILED that arrives before LOADING belongs to the old catalogue. For
            // example, the sequence LOADED, LOADING, LOADED ends busy only at the third state.
            if (status == ContentProcessStatus::LOADING)
                m_sawLoading = true;
            else if (m_sawLoading &&
                     (status == ContentProcessStatus::LOADED || status == ContentProcessStatus::FAILED))
                setBusy(false);
        });
    // Reads the current state at once, so the tiles are ready before the first change.
    refresh();
}

void PlaylistViewModel::refresh() {
    if (!m_bloc) return;
    m_playlists = m_bloc->state().playlistsOrEmpty();
    m_selected = m_bloc->selectedPlaylistId();
    // The add tile keeps its place after the list shrank.
    if (m_focused > playlistCount()) {
        // For example, focus on 5 after the list dropped to 3 playlists moves to 3, which is now
        // the add tile.
        m_focused = playlistCount();
        emit focusChanged();
    }
    // Emitted on every bloc change, even when nothing visible changed.
    emit tilesChanged();
}

QString PlaylistViewModel::selectedId() const {
    return m_bloc ? m_bloc->selectedPlaylistId() : QString();
}

// One map per playlist in bloc order, then the add tile, so a tile's index equals its playlist's
// index and index playlistCount() is the add tile. Nothing is marked selected when the bloc has no
// selection.
QVariantList PlaylistViewModel::tiles() const {
    QVariantList out;
    const QString selected = selectedId();
    for (const PlayListPtr& p : m_playlists)
        out.append(QVariantMap{{QStringLiteral("name"), p->name},
                               {QStringLiteral("add"), false},
                               {QStringLiteral("selected"), !selected.isEmpty() && p->id == selected}});
    out.append(QVariantMap{{QStringLiteral("name"), qtTrId("add_playlist")},
                           {QStringLiteral("add"), true},
                           {QStringLiteral("selected"), false}});
    return out;
}

QString PlaylistViewModel::websiteAddress() const {
    return AppConfig::get().WEBSITE_URL;
}

// Empty when no website is configured. The trailing slash makes resolving append, because without
// it the last path segment of the base would be replaced by "manage/playlists/".
QUrl PlaylistViewModel::managementPage() const {
    QString base = AppConfig::get().WEBSITE_URL.trimmed();
    if (base.isEmpty()) return {};
    if (!base.endsWith(u'/')) base += u'/';
    return QUrl(base).resolved(QUrl(QStringLiteral("manage/playlists/")));
}

QString PlaylistViewModel::macAddress() const {
    return AppConstants::MAC_ADDRESS;
}

QString PlaylistViewModel::deviceKey() const {
    return AppConstants::DEVICE_KEY;
}

bool PlaylistViewModel::handleQtKey(int qtKey) {
    return handleKeyboard(int(AppKeys::fromQtKey(qtKey)));
}

// The add tile at index n is reachable, but nothing beyond it. With kColumns 3 and 4 playlists,
// Down from 1 goes to 4, the add tile, while Down from 2 is refused because 5 is past 4.
bool PlaylistViewModel::handleKeyboard(int key) {
    const int n = playlistCount();  // the add tile's index
    const int f = m_focused;
    // Always reports the key as handled once a move is made.
    auto moveTo = [this](int index) {
        focusTile(index);
        return true;
    };
    switch (key) {
        case AppKey::Right:
        case AppKey::Tab:
            return f + 1 <= n ? moveTo(f + 1) : false;
        case AppKey::Left:
            // Nothing to the left: the home screen takes the key back to its menu.
            return f - 1 >= 0 ? moveTo(f - 1) : false;
        case AppKey::Down:
            return f + kColumns <= n ? moveTo(f + kColumns) : false;
        case AppKey::Up:
            return f - kColumns >= 0 ? moveTo(f - kColumns) : false;
        case AppKey::Enter:
            // With nothing focused yet (-1), Enter is left unhandled.
            if (f < 0) return false;
            act(f);
            return true;
        default:
            return false;
    }
}

void PlaylistViewModel::focusTile(int index) {
    // Out-of-range indexes are ignored. playlistCount() itself is valid, because it is the add
    // tile.
    if (index < 0 || index > playlistCount()) return;
    if (index != m_focused) {
        m_focused = index;
        emit focusChanged();
    }
    // Each call bumps the step, so only the last timer of a burst emits. For example, two moves
    // within 50 ms request focus once, for the second. The request is also sent when the focus did
    // not change.
    const quint64 step = ++m_focusStep;
    QPointer<PlaylistViewModel> self(this);
    QTimer::singleShot(kFocusDelayMs, this, [self, step, index] {
        // The latest move wins.
        if (self && step == self->m_focusStep) emit self->focusRequested(index);
    });
}

void PlaylistViewModel::click(int index) {
    focusTile(index);
    // focusTile refuses out-of-range indexes, so act runs only for an index it accepted.
    if (m_focused == index) act(index);
}

void PlaylistViewModel::act(int index) {
    if (index < 0 || index > playlistCount()) return;
    if (index == playlistCount())
        openEditor(nullptr);
    else
        openActions(m_playlists.at(index));
}

void PlaylistViewModel::openActions(const PlayListPtr& playlist) {
    if (!m_shell) return;
    DialogStack::Dialog d;
    d.kind = DialogStack::Kind::Alert;
    d.width = 300;
    d.height = 300;
    d.content = kActionBody;
    d.options = {{QStringLiteral("model"), QVariant::fromValue<QObject*>(this)},
                 {QStringLiteral("barrier"), 0.87},
                 {QStringLiteral("contentPadding"),
                  QVariantMap{{"left", 20}, {"top", 0}, {"right", 20}, {"bottom", 20}}}};
    // The playlist and the Connect highlight are set before the dialog opens, so its body reads
    // them from the start.
    m_actionPlaylist = playlist;
    m_actionIndex = Connect;
    emit actionChanged();
    m_actionDialogId = m_shell->dialogs()->open(std::move(d));
    QPointer<PlaylistViewModel> self(this);
    const int id = m_actionDialogId;
    // The connection disconnects itself on the first close of this dialog. The lambda shares the
    // handle so it can reach that connection. The id is cleared only if no newer action dialog
    // replaced it.
    auto watch = std::make_shared<QMetaObject::Connection>();
    *watch = connect(m_shell->dialogs(), &DialogStack::closed, this, [self, id, watch](int closed) {
        if (closed != id) return;
        QObject::disconnect(*watch);
        if (self && self->m_actionDialogId == id) self->m_actionDialogId = 0;
    });
}

void PlaylistViewModel::handleActionKey(int key) {
    switch (key) {
        case AppKey::Up:
            hoverAction(m_actionIndex - 1);
            break;
        case AppKey::Down:
            hoverAction(m_actionIndex + 1);
            break;
        case AppKey::Enter:
            chooseAction(m_actionIndex);
            break;
        case AppKey::Escape:
            closeDialog(m_actionDialogId);
            break;
        default:
            break;
    }
}

void PlaylistViewModel::hoverAction(int action) {
    // Only Connect through Delete are accepted. Hovering the current action emits nothing.
    if (action < Connect || action > Delete || action == m_actionIndex) return;
    m_actionIndex = action;
    emit actionChanged();
}

void PlaylistViewModel::chooseAction(int action) {
    const PlayListPtr playlist = m_actionPlaylist;
    // Once the dialog is gone (id 0), further choices do nothing, so a double press acts only
    // once.
    if (!playlist || m_actionDialogId == 0) return;
    // Every button closes the dialog first.
    closeDialog(m_actionDialogId);
    // The id and playlist are cleared before acting, so an action that opens another dialog starts
    // from a page with no action dialog.
    m_actionDialogId = 0;
    m_actionPlaylist.reset();
    switch (action) {
        case Connect:
            connectTo(playlist);
            break;
        case Edit:
            openEditor(playlist);
            break;
        case Delete:
            confirmDelete(playlist);
            break;
        default:
            break;
    }
}

void PlaylistViewModel::connectTo(const PlayListPtr& playlist) {
    // Choosing the playlist that is already selected does nothing. Otherwise busy starts and the
    // loading flag is reset before selecting, so a LOADING that arrives at once is still seen.
    if (!m_bloc || playlist->id == selectedId()) return;
    setBusy(true);
    m_sawLoading = false;
    m_busyTimer.start();
    // Selection without navigation: the catalogue of that playlist loads behind this page.
    m_bloc->selectPlayList(this, playlist->id, false);
}

void PlaylistViewModel::setBusy(bool on) {
    // Turning busy off always stops the fallback timer, even when busy was already off.
    if (!on) m_busyTimer.stop();
    if (on == m_busy) return;
    m_busy = on;
    emit busyChanged();
}

void PlaylistViewModel::openEditor(const PlayListPtr& playlist) {
    if (!m_shell) return;
    // Demo and protected playlists refuse editing with a toast, before anything is created.
    if (playlist && playlist->isDemo) {
        toast(qtTrId("cant_edit_demo"));
        return;
    }
    if (playlist && playlist->isProtected) {
        toast(QStringLiteral("Disabled to edit playlist"));
        return;
    }
    // Only one editor exists at a time: an open one is closed first.
    if (m_editor) closeEditor(m_editor);
    // The page is the editor's parent. An empty id makes the editor an add form, which adding()
    // reports.
    auto* editor = playlist ? new EditPlaylistModel(playlist->id, playlist->name, playlist->url, this)
                            : new EditPlaylistModel(QString(), QString(), QString(), this);
    DialogStack::Dialog d;
    d.kind = DialogStack::Kind::Alert;
    d.title = playlist ? qtTrId("str_edit_playlist") : qtTrId("add_playlist");
    d.width = 450;
    d.height = 500;
    d.content = kEditorBody;
    // The title in the medium headline style.
    QFont title(QStringLiteral("Roboto"));
    title.setPixelSize(22);
    title.setWeight(QFont::Medium);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    d.options = {{QStringLiteral("model"), QVariant::fromValue<QObject*>(editor)},
                 {QStringLiteral("titleFont"), title}};
    // m_editor is a QPointer, so it turns null once the deferred deletion below has run.
    m_editor = editor;
    const int id = m_shell->dialogs()->open(std::move(d));
    editor->setDialogId(id);
    auto watch = std::make_shared<QMetaObject::Connection>();
    QPointer<EditPlaylistModel> guard(editor);
    *watch = connect(m_shell->dialogs(), &DialogStack::closed, this, [guard, id, watch](int closed) {
        if (closed != id) return;
        QObject::disconnect(*watch);
        // The body reads the editor until the frame is gone.
        if (guard) guard->deleteLater();
    });
}

EditPlaylistModel* PlaylistViewModel::editor() const {
    return m_editor.data();
}

void PlaylistViewModel::closeEditor(EditPlaylistModel* editor) {
    if (editor) closeDialog(editor->dialogId());
}

void PlaylistViewModel::submitEditor(EditPlaylistModel* editor) {
    // While a change is in flight, another OK is refused.
    if (!editor || m_editing) return;
    // validate marks the fields. The first problem shows as the narrower validation toast near the
    // bottom.
    const QString problem = editor->validate();
    if (!problem.isEmpty()) {
        toast(problem, true);
        return;
    }
    runEdit(editor);
}

// The editor arrives as a QPointer because its dialog may close, and delete it, while the change
// is awaited.
QCoro::Task<> PlaylistViewModel::runEdit(QPointer<EditPlaylistModel> editor) {
    QPointer<PlaylistViewModel> self(this);
    // The verb is taken before any suspension, while the editor is non-null as submitEditor
    // checked.
    const QString verb = verbOf(editor->adding());
    if (!m_flow) {
        toast(QStringLiteral("Failed to ") + verb + QStringLiteral("  playlist"));
        co_return;
    }
    // Blocks further submissions until the flow answers.
    m_editing = true;
    const int progress = showProgress();
    auto change =
        m_flow->editPlaylist(this, editor->playlistId(), editor->name().trimmed(), editor->url().trimmed());
    const bool ok = co_await change;
    // If the page was destroyed while waiting, none of its members are touched.
    if (!self) co_return;
    m_editing = false;
    closeDialog(progress);
    if (!ok) {
        // The editor stays open with what the user typed.
        toast(QStringLiteral("Failed to ") + verb + QStringLiteral("  playlist"));
        co_return;
    }
    toast(QStringLiteral("Success to ") + verb + QStringLiteral(" playlist"));
    if (currentIsDemo(m_flow)) {
        // Start-up runs again with the new list.
        restart();
        co_return;
    }
    // The editor may already be gone if its dialog was closed meanwhile.
    if (editor) closeEditor(editor);
}

void PlaylistViewModel::confirmDelete(const PlayListPtr& playlist) {
    if (!m_shell) return;
    QPointer<PlaylistViewModel> self(this);
    // The yes callback holds only a guarded pointer, so an answer given after the page is gone
    // does nothing.
    m_shell->showYesNoAlertDialog(
        [self, playlist] {
            if (self) self->runDelete(playlist);
        },
        qtTrId("delete_playlist_desc"), qtTrId("delete_playlist"), 250);
}

QCoro::Task<> PlaylistViewModel::runDelete(PlayListPtr playlist) {
    QPointer<PlaylistViewModel> self(this);
    // Demo playlists are refused here, after the confirmation.
    if (playlist->isDemo) {
        toast(qtTrId("cant_delete_demo"));
        co_return;
    }
    if (!m_flow) co_return;
    const int progress = showProgress();
    auto removal = m_flow->deletePlaylist(this, playlist->id);
    const bool ok = co_await removal;
    if (!self) co_return;
    closeDialog(progress);
    toast(deleteOutcome(ok));
    // The check runs whatever the outcome was, kEmptyCheckDelayMs after the toast.
    QTimer::singleShot(kEmptyCheckDelayMs, this, [this] {
        // Nothing left to play: start-up runs again and waits for a playlist.
        if (m_bloc && m_bloc->state().playlistsOrEmpty().isEmpty()) restart();
    });
}

void PlaylistViewModel::openWebsite() {
    const QUrl page = managementPage();
    // Failing to open is not reported.
    if (page.isValid() && !page.isEmpty() && m_openUrl && !m_openUrl(page))
        qCWarning(lcViews).noquote() << "the website did not open:" << page.toString();
}

void PlaylistViewModel::copyMac() {
    // The toast shows even when no copy function is set.
    if (m_copy) m_copy(macAddress());
    toast(QStringLiteral("Copied MAC address"));
}

void PlaylistViewModel::copyDeviceKey() {
    // As with the MAC address, the toast does not depend on the copy.
    if (m_copy) m_copy(deviceKey());
    toast(QStringLiteral("Copied Device Key"));
}

void PlaylistViewModel::toast(const QString& text, bool validation) {
    if (!m_shell) return;
    // Validation toasts use their own bottom offset and width. Other toasts use the shell's
    // defaults.
    if (validation)
        m_shell->showToast(text, kValidationToastBottom, kValidationToastWidth);
    else
        m_shell->showToast(text);
}

int PlaylistViewModel::showProgress() {
    // Returns 0 without a shell, which closeDialog treats as nothing to close.
    return m_shell ? m_shell->showProgressing() : 0;
}

void PlaylistViewModel::closeDialog(int id) {
    // Id 0 means no dialog, so the call is skipped.
    if (m_shell && id != 0) m_shell->dialogs()->close(id);
}

void PlaylistViewModel::restart() {
    // A restart function set by a test takes precedence over showing the splash screen.
    if (m_restart)
        m_restart();
    else if (AppRoot* root = AppRoot::instance())
        root->showScreen(QStringLiteral("splash"));
}

}  // namespace orvane
