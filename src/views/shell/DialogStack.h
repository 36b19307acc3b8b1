#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QColor>
#include <QVariant>

#include <functional>
#include <vector>

namespace orvane {

// The modal dialogs open over the window, bottom to top. The view draws one frame per entry and
// reports what the user answered; what an answer does (run an action, leave the application) is
// given here by the dialog's owner.
class DialogStack : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the shell owns the dialog stack")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QString topKind READ topKind NOTIFY countChanged)
public:
    enum class Kind { Alert, YesNo, Pin, Progress, NoConnect };
    Q_ENUM(Kind)
    // The two buttons of a question (Yes, No) and of the no-connection view (Reload, Exit).
    enum class Answer { Yes, No };
    Q_ENUM(Answer)

    enum Role {
        DialogIdRole = Qt::UserRole + 1,
        KindRole,
        TitleRole,
        MessageRole,
        DialogHeightRole,
        DialogWidthRole,
        BgColorRole,
        ContentRole,
        OptionsRole,
        HighlightedRole,
    };

    struct Dialog {
        int id = 0;
        Kind kind = Kind::Alert;
        QString title;
        QString message;
        double height = 0;
        double width = 0;
        QColor bgColor = QColor::fromRgba(0xFF141414);
        QVariant content;                   // Alert: a QML component or URL for the body
        QVariantMap options;                // Alert: contentPadding, titleStyle
        Answer highlighted = Answer::Yes;   // YesNo, NoConnect: the button Enter presses
        std::function<void()> onYes;        // YesNo: Yes; Pin: correct PIN; NoConnect: retry
        std::function<void()> onCancel;     // YesNo: No, before closing; NoConnect: exit
        std::function<void(int)> onChoose;  // Alert bodies that pick a row
    };

    explicit DialogStack(QObject* parent = nullptr);

    int open(Dialog dialog);
    bool isOpen(int id) const { return indexOf(id) >= 0; }
    int count() const { return int(m_dialogs.size()); }
    QString topKind() const;
    const Dialog* top() const { return m_dialogs.empty() ? nullptr : &m_dialogs.back(); }

    // The yes button: closes first, then runs the action.
    Q_INVOKABLE void yes(int id);
    // The no button: runs onCancel first, then closes.
    Q_INVOKABLE void no(int id);
    // A body's confirm button: closes first, then hands over the picked row (none below 0).
    Q_INVOKABLE void choose(int id, int row);
    // Escape or a click outside: closes without running anything; the no-connection view refuses.
    Q_INVOKABLE void dismiss(int id);
    // A key on a question or the no-connection view: Left and Right move between the buttons,
    // Enter presses the highlighted one, Escape dismisses (the no-connection view refuses).
    Q_INVOKABLE void handleKey(int id, int key);
    // Closes whatever is on top (callers ending a busy indicator).
    Q_INVOKABLE void closeTop();
    Q_INVOKABLE void close(int id);

    // For QML callers.
    Q_INVOKABLE int showAlert(const QVariant& content, const QString& title, double height, double width,
                              const QVariantMap& options = {});

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    // After a dialog left the stack, however it closed (buttons, Escape, a click outside, closeTop).
    void closed(int id);

private:
    int indexOf(int id) const;
    std::function<void()> takeAndClose(int id, std::function<void()> Dialog::*action);

    std::vector<Dialog> m_dialogs;
    int m_nextId = 1;
};

}  // namespace orvane
