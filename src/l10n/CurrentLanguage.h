#pragma once

#include "AppLocalizations.h"

#include <QLocale>
#include <QObject>

#include <memory>

namespace orvane {

// The texts in effect. Switching installs the new catalogue for the whole process, so every
// qsTrId binding in the interface re-reads its text at once.
class CurrentLanguage : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString code READ code NOTIFY changed)
public:
    explicit CurrentLanguage(QObject* parent = nullptr);
    ~CurrentLanguage() override;

    // The language at first start: the stored code, else the system's language when supported,
    // else "en".
    static QString chooseAtStart(const QString& storedCode, const QLocale& system);
    // The catalogue serving a chosen code: "pt_br" is Brazilian, "pt" European, anything else
    // its language alone; a code nobody serves gets the first offered language.
    static QString catalogueFor(const QString& code);

    void apply(const QString& code);
    QString code() const { return m_texts ? m_texts->localeName() : QString(); }
    const AppLocalizations& texts() const;
    Q_INVOKABLE QString text(const QString& key) const { return texts().text(key.toUtf8()); }

signals:
    void changed();

private:
    std::unique_ptr<AppLocalizations> m_texts;
    std::unique_ptr<AppLocalizations> m_english;  // texts before any apply()
};

}  // namespace orvane
