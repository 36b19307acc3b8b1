#pragma once

#include "FocusModel.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QStringList>

namespace orvane {

// The options of a settings dialog: Up/Down move among them and stop at the ends, Enter and Space
// pick (single choice) or toggle (multiple choice); OK hands the choice to the caller, Escape and
// CANCEL drop it.
class OptionDialogModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList labels READ labels WRITE setLabels NOTIFY labelsChanged)
    Q_PROPERTY(bool multiple MEMBER m_multiple NOTIFY labelsChanged)
    Q_PROPERTY(QList<int> checked READ checked WRITE setChecked NOTIFY checkedChanged)
    Q_PROPERTY(orvane::FocusModel* focus READ focus CONSTANT)
public:
    enum Role { LabelRole = Qt::UserRole + 1, CheckedRole, FocusedRole };

    explicit OptionDialogModel(QObject* parent = nullptr);

    QStringList labels() const { return m_labels; }
    void setLabels(const QStringList& labels);
    QList<int> checked() const { return m_checked; }
    void setChecked(const QList<int>& rows);
    FocusModel* focus() { return &m_focus; }

    Q_INVOKABLE void handleKeyboard(int key);
    // Pointer: hover focuses, click picks or toggles.
    Q_INVOKABLE void hover(int row) { m_focus.selectItem(0, row, false); }
    Q_INVOKABLE void toggle(int row);
    Q_INVOKABLE void accept() { emit accepted(m_checked); }
    Q_INVOKABLE void reject() { emit rejected(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void labelsChanged();
    void checkedChanged();
    void accepted(const QList<int>& checked);
    void rejected();

private:
    QStringList m_labels;
    QList<int> m_checked;  // in the order picked
    bool m_multiple = false;
    FocusModel m_focus;
};

}  // namespace orvane
