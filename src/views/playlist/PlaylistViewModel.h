#pragma once

#include "models/PlayListModel.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVariantList>

#include <functional>

namespace orvane {

class ContentBloc;
class EditPlaylistModel;
class PlayListBloc;
class SessionFlow;
class Shell;

// The playlist page: a tile per playlist and one to add, the action dialog (Connect, Edit,
// Delete), the editor, and where to manage playlists on the website.
class PlaylistViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY tilesChanged)
    Q_PROPERTY(int focusedIndex READ focusedIndex NOTIFY focusChanged)
    Q_PROPERTY(int actionIndex READ actionIndex NOTIFY actionChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString websiteAddress READ websiteAddress CONSTANT)
    Q_PROPERTY(QString macAddress READ macAddress NOTIFY identityChanged)
    Q_PROPERTY(QString deviceKey READ deviceKey NOTIFY identityChanged)
public:
    static constexpr int kColumns = 3;
    static constexpr int kFocusDelayMs = 50;
    static constexpr int kConnectBusyMs = 10000;
    static constexpr int kEmptyCheckDelayMs = 50;
    enum Action { Connect = 0, Edit = 1, Delete = 2 };
    Q_ENUM(Action)

    struct Parts {
        PlayListBloc* playlists = nullptr;
        SessionFlow* flow = nullptr;
        Shell* shell = nullptr;
        ContentBloc* content = nullptr;  // optional: ends the busy indicator once loaded
    };

    // From the application root; tests call setParts instead.
    explicit PlaylistViewModel(QObject* parent = nullptr);
    ~PlaylistViewModel() override;
    void setParts(Parts parts);

    QVariantList tiles() const;
    int playlistCount() const { return int(m_playlists.size()); }
    int focusedIndex() const { return m_focused; }
    int actionIndex() const { return m_actionIndex; }
    bool busy() const { return m_busy; }
    QString websiteAddress() const;
    // The management page: "manage/playlists/" under the website's address.
    QUrl managementPage() const;
    QString macAddress() const;
    QString deviceKey() const;

    // Keys of the page; false when the page leaves the key to the home screen.
    Q_INVOKABLE bool handleKeyboard(int key);
    Q_INVOKABLE bool handleQtKey(int qtKey);
    // Pointer: entering a tile focuses it, a click acts on it.
    Q_INVOKABLE void hover(int index) { focusTile(index); }
    Q_INVOKABLE void click(int index);
    Q_INVOKABLE void focusTile(int index);

    // The action dialog's keys and buttons.
    Q_INVOKABLE void handleActionKey(int key);
    Q_INVOKABLE void hoverAction(int action);
    Q_INVOKABLE void chooseAction(int action);

    Q_INVOKABLE void openWebsite();
    Q_INVOKABLE void copyMac();
    Q_INVOKABLE void copyDeviceKey();

    void submitEditor(EditPlaylistModel* editor);
    void closeEditor(EditPlaylistModel* editor);
    EditPlaylistModel* editor() const;

    // Tests replace the browser, the clipboard, the return to the splash screen and the delays.
    void setOpenUrl(std::function<bool(const QUrl&)> open) { m_openUrl = std::move(open); }
    void setCopy(std::function<void(const QString&)> copy) { m_copy = std::move(copy); }
    void setRestart(std::function<void()> restart) { m_restart = std::move(restart); }

signals:
    void tilesChanged();
    void focusChanged();
    void actionChanged();
    void busyChanged();
    void identityChanged();
    // 50 ms after a tile was focused: the view gives it the keyboard.
    void focusRequested(int index);

private:
    void refresh();
    void act(int index);
    void openActions(const PlayListPtr& playlist);
    void connectTo(const PlayListPtr& playlist);
    void openEditor(const PlayListPtr& playlist);
    void confirmDelete(const PlayListPtr& playlist);
    QCoro::Task<> runEdit(QPointer<EditPlaylistModel> editor);
    QCoro::Task<> runDelete(PlayListPtr playlist);
    void setBusy(bool on);
    void toast(const QString& text, bool validation = false);
    int showProgress();
    void closeDialog(int id);
    void restart();
    QString selectedId() const;

    QPointer<PlayListBloc> m_bloc;
    QPointer<SessionFlow> m_flow;
    QPointer<Shell> m_shell;
    QPointer<ContentBloc> m_content;
    QList<PlayListPtr> m_playlists;
    QString m_selected;
    int m_focused = -1;
    quint64 m_focusStep = 0;
    PlayListPtr m_actionPlaylist;
    int m_actionDialogId = 0;
    int m_actionIndex = 0;
    QPointer<EditPlaylistModel> m_editor;
    bool m_editing = false;
    bool m_busy = false;
    bool m_sawLoading = false;
    QTimer m_busyTimer;
    std::function<bool(const QUrl&)> m_openUrl;
    std::function<void(const QString&)> m_copy;
    std::function<void()> m_restart;
    QList<QMetaObject::Connection> m_connections;
};

}  // namespace orvane
