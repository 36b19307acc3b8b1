/*
 * A list model of option labels with a list of checked rows and its own FocusModel for the
 * keyboard highlight. Keys and the pointer go through handleKeyboard, hover and toggle, which move
 * m_focus or rewrite the checked list through setChecked. Each change reaches the view as a
 * dataChanged over all rows for the one affected role. accept and reject only emit signals.
 */
#include "OptionDialogModel.h"

#include "AppKey.h"

namespace orvane {

OptionDialogModel::OptionDialogModel(QObject* parent) : QAbstractListModel(parent) {
    // A highlight move changes two rows, the old and the new, so the focused role is refreshed on
    // every row.
    connect(&m_focus, &FocusModel::focusChanged, this, [this] {
        if (!m_labels.isEmpty()) emit dataChanged(index(0), index(int(m_labels.size()) - 1), {FocusedRole});
    });
}

void OptionDialogModel::setLabels(const QStringList& labels) {
    // A reset is used rather than dataChanged because the row count may change; the checked row
    // numbers are kept as they are.
    beginResetModel();
    m_labels = labels;
    endResetModel();
    emit labelsChanged();
}

void OptionDialogModel::setChecked(const QList<int>& rows) {
    m_checked = rows;
    if (!m_labels.isEmpty()) emit dataChanged(index(0), index(int(m_labels.size()) - 1), {CheckedRole});
    emit checkedChanged();
}

void OptionDialogModel::toggle(int row) {
    if (row < 0 || row >= m_labels.size()) return;
    QList<int> next = m_checked;
    // Multiple choice flips the row and appends new picks, so m_checked stays in pick order.
    // Single choice replaces the list, so picking the checked row again leaves it checked.
    if (m_multiple) {
        if (next.contains(row))
            next.removeAll(row);
        else
            next.append(row);
    } else {
        next = {row};
    }
    setChecked(next);
}

void OptionDialogModel::handleKeyboard(int key) {
    const int last = int(m_labels.size()) - 1;
    const int at = m_focus.index();
    switch (key) {
        case AppKey::Down:
            // From no highlight, both Down and Up land on row 0. Otherwise the move stops at the
            // ends: with three rows and row 2 highlighted, Down keeps row 2.
            if (last >= 0) m_focus.selectItem(0, at < 0 ? 0 : qMin(at + 1, last));
            break;
        case AppKey::Up:
            if (last >= 0) m_focus.selectItem(0, at < 0 ? 0 : qMax(at - 1, 0));
            break;
        case AppKey::Enter:
        case AppKey::Space:
            // With nothing highlighted, at is -1 and toggle ignores it.
            toggle(at);
            break;
        case AppKey::Escape:
            reject();
            break;
        default:
            break;
    }
}

int OptionDialogModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_labels.size());
}

QVariant OptionDialogModel::data(const QModelIndex& index, int role) const {
    // Negative rows give an invalid index, so the first test already covers them.
    if (!index.isValid() || index.row() >= m_labels.size()) return {};
    switch (role) {
        case LabelRole:
            return m_labels[index.row()];
        case CheckedRole:
            return m_checked.contains(index.row());
        case FocusedRole:
            return m_focus.index() == index.row();
    }
    return {};
}

QHash<int, QByteArray> OptionDialogModel::roleNames() const {
    return {{LabelRole, "label"}, {CheckedRole, "checked"}, {FocusedRole, "focused"}};
}

}  // namespace orvane
