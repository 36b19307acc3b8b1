#pragma once

#include "DialogButtonFocus.h"
#include "views/widgets/OptionDialogModel.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>

namespace orvane {

class ContentBloc;

// The hidden categories of one kind ("channel", "movie", "series"), stored per playlist. The
// special categories the catalogue adds are never offered; ids stored for categories that are no
// longer in the catalogue stay stored.
class LockCategoryModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(orvane::OptionDialogModel* options READ options CONSTANT)
    // OK (0) or CANCEL (1) highlighted by the keys, -1 for none.
    Q_PROPERTY(int button READ button NOTIFY buttonChanged)
public:
    explicit LockCategoryModel(QObject* parent = nullptr);
    // Tests hand in the catalogue; otherwise AppRoot's is used.
    void setContent(ContentBloc* content) { m_content = content; }

    QString kind() const { return m_kind; }
    void setKind(const QString& kind);
    OptionDialogModel* options() { return &m_options; }
    int button() const { return m_buttons.button; }
    QStringList checkedIds() const { return m_checkedIds; }
    QStringList ids() const { return m_ids; }
    static QString storeKey(const QString& kind);

    Q_INVOKABLE void handleKeyboard(int key);
    Q_INVOKABLE void toggle(int row);
    // OK: the checked ids joined by ",".
    Q_INVOKABLE void accept();

signals:
    void buttonChanged();
    void okPressed();
    void cancelPressed();
    void kindChanged();

private:
    void load();
    void showChecked();

    QString m_kind;
    QStringList m_ids;
    QStringList m_checkedIds;
    OptionDialogModel m_options;
    DialogButtonFocus m_buttons;
    ContentBloc* m_content = nullptr;
};

}  // namespace orvane
