#pragma once

#include "DialogButtonFocus.h"
#include "views/widgets/OptionDialogModel.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>

namespace orvane {

class ContentBloc;
class LocalizationBloc;

// The settings dialogs that are a list of options: refresh period, time format, stream format,
// live channel order, clear history and interface language. Reads the stored value when the kind
// is set, writes only on accept.
class SettingOptionsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(orvane::OptionDialogModel* options READ options CONSTANT)
    // OK (0) or CANCEL (1) highlighted by the keys, -1 for none.
    Q_PROPERTY(int button READ button NOTIFY buttonChanged)
    // The row the list opens scrolled to (the language list only), -1 for none.
    Q_PROPERTY(int scrollTo READ scrollTo NOTIFY kindChanged)
public:
    struct Language {
        const char* name;
        const char* code;
    };
    static const QList<Language> kLanguages;

    explicit SettingOptionsModel(QObject* parent = nullptr);
    // Tests hand in the states; otherwise AppRoot's are used.
    void setBlocs(ContentBloc* content, LocalizationBloc* localization);

    QString kind() const { return m_kind; }
    void setKind(const QString& kind);
    OptionDialogModel* options() { return &m_options; }
    int button() const { return m_buttons.button; }
    int scrollTo() const { return m_scrollTo; }
    QStringList values() const { return m_values; }

    Q_INVOKABLE void handleKeyboard(int key);
    // OK: stores the choice. False when the dialog has to stay open (no language checked).
    Q_INVOKABLE bool accept();

signals:
    void buttonChanged();
    void okPressed();
    void cancelPressed();
    void kindChanged();
    // The interface language was handed over; the settings tiles re-label.
    void languageChosen();

private:
    void load();
    QString storeKey() const;

    QString m_kind;
    QStringList m_values;
    QString m_stored;
    int m_scrollTo = -1;
    OptionDialogModel m_options;
    DialogButtonFocus m_buttons;
    ContentBloc* m_content = nullptr;
    LocalizationBloc* m_localization = nullptr;
    bool m_blocsGiven = false;
};

}  // namespace orvane
