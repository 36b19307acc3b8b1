/*
 * Keeps the open dialogs as a flat list model, with the last row on top. open stamps each entry
 * with a rising id, and later calls name a dialog by that id, because rows shift when a lower
 * dialog closes. Every way out ends in close, which removes the row and then sends countChanged
 * and closed(id). The answer methods differ in whether the owner's callback runs before or after
 * that removal.
 */
#include "DialogStack.h"

#include "views/widgets/AppKey.h"

namespace orvane {

DialogStack::DialogStack(QObject* parent) : QAbstractListModel(parent) {}

int DialogStack::open(Dialog dialog) {
    // Ids start at 1 and are not reused, so a stale id matches nothing.
    dialog.id = m_nextId++;
    const int row = count();
    beginInsertRows({}, row, row);
    m_dialogs.push_back(std::move(dialog));
    endInsertRows();
    emit countChanged();
    return m_dialogs.back().id;
}

void DialogStack::choose(int id, int row) {
    const int i = indexOf(id);
    if (i < 0) return;
    // Moves the callback out first because close erases the entry. It then runs with the dialog
    // gone, and not at all for a negative row.
    auto action = std::move(m_dialogs[size_t(i)].onChoose);
    close(id);
    if (action && row >= 0) action(row);
}

// Returns empty when nothing is open. Its notify is countChanged, so a new top kind is announced
// only by an open or close.
QString DialogStack::topKind() const {
    if (m_dialogs.empty()) return {};
    switch (m_dialogs.back().kind) {
        case Kind::Alert:
            return QStringLiteral("alert");
        case Kind::YesNo:
            return QStringLiteral("yesno");
        case Kind::Pin:
            return QStringLiteral("pin");
        case Kind::Progress:
            return QStringLiteral("progress");
        case Kind::NoConnect:
            return QStringLiteral("noconnect");
    }
    return {};
}

// Searches linearly by id and returns -1 for an unknown id, which every caller treats as nothing
// to do.
int DialogStack::indexOf(int id) const {
    for (size_t i = 0; i < m_dialogs.size(); ++i)
        if (m_dialogs[i].id == id) return int(i);
    return -1;
}

void DialogStack::close(int id) {
    const int row = indexOf(id);
    if (row < 0) return;
    beginRemoveRows({}, row, row);
    m_dialogs.erase(m_dialogs.begin() + row);
    endRemoveRows();
    emit countChanged();
    emit closed(id);
}

void DialogStack::closeTop() {
    if (!m_dialogs.empty()) close(m_dialogs.back().id);
}

// Copies the callback before close destroys the entry, so yes() runs it after the dialog is off
// the stack.
std::function<void()> DialogStack::takeAndClose(int id, std::function<void()> Dialog::*action) {
    const int row = indexOf(id);
    if (row < 0) return {};
    auto fn = m_dialogs[row].*action;
    close(id);
    return fn;
}

void DialogStack::yes(int id) {
    if (auto fn = takeAndClose(id, &Dialog::onYes)) fn();
}

// onCancel runs while the dialog is still listed. If it closes the same id itself, the later close
// finds nothing.
void DialogStack::no(int id) {
    const int row = indexOf(id);
    if (row < 0) return;
    if (auto fn = m_dialogs[row].onCancel) fn();
    close(id);
}

void DialogStack::handleKey(int id, int key) {
    const int row = indexOf(id);
    if (row < 0) return;
    Dialog& d = m_dialogs[size_t(row)];
    // Alerts, PIN and progress dialogs react here only to Escape.
    if (d.kind != Kind::YesNo && d.kind != Kind::NoConnect) {
        if (key == AppKey::Escape) dismiss(id);
        return;
    }
    switch (key) {
        case AppKey::Left:
        case AppKey::Right: {
            // Left highlights Yes and Right highlights No. The row is redrawn only for
            // HighlightedRole and only when the highlight moves.
            const Answer next = key == AppKey::Left ? Answer::Yes : Answer::No;
            if (d.highlighted == next) return;
            d.highlighted = next;
            emit dataChanged(index(row), index(row), {HighlightedRole});
            return;
        }
        case AppKey::Enter:
            if (d.highlighted == Answer::Yes)
                yes(id);
            else
                no(id);
            return;
        case AppKey::Escape:
            dismiss(id);
            return;
        default:
            return;
    }
}

void DialogStack::dismiss(int id) {
    const int row = indexOf(id);
    // The no-connection view stays until its own buttons answer.
    if (row < 0 || m_dialogs[row].kind == Kind::NoConnect) return;
    close(id);
}

int DialogStack::showAlert(const QVariant& content, const QString& title, double height, double width,
                           const QVariantMap& options) {
    Dialog d;
    d.kind = Kind::Alert;
    d.content = content;
    d.title = title;
    d.height = height;
    d.width = width;
    d.options = options;
    // Only an explicit bgColor option replaces the default dark background.
    if (options.contains(QStringLiteral("bgColor")))
        d.bgColor = options.value(QStringLiteral("bgColor")).value<QColor>();
    return open(std::move(d));
}

int DialogStack::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

// Kind and highlight go out as their enums' integer values.
QVariant DialogStack::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const Dialog& d = m_dialogs[index.row()];
    switch (role) {
        case DialogIdRole:
            return d.id;
        case KindRole:
            return int(d.kind);
        case TitleRole:
            return d.title;
        case MessageRole:
            return d.message;
        case DialogHeightRole:
            return d.height;
        case DialogWidthRole:
            return d.width;
        case BgColorRole:
            return d.bgColor;
        case ContentRole:
            return d.content;
        case OptionsRole:
            return d.options;
        case HighlightedRole:
            return int(d.highlighted);
    }
    return {};
}

QHash<int, QByteArray> DialogStack::roleNames() const {
    return {{DialogIdRole, "dialogId"},
            {KindRole, "kind"},
            {TitleRole, "title"},
            {MessageRole, "message"},
            {DialogHeightRole, "dialogHeight"},
            {DialogWidthRole, "dialogWidth"},
            {BgColorRole, "bgColor"},
            {ContentRole, "content"},
            {OptionsRole, "options"},
            {HighlightedRole, "highlighted"}};
}

}  // namespace orvane
