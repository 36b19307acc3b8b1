/*
 * Keeps the loaded text catalogue and makes it the process's translator. chooseAtStart picks a
 * code at launch, and catalogueFor maps a code to a catalogue name. apply loads that catalogue,
 * swaps the application translator and emits changed. Until apply has succeeded, texts falls back
 * to an English catalogue that is loaded on first use.
 */
#include "CurrentLanguage.h"

#include <QCoreApplication>

namespace orvane {

CurrentLanguage::CurrentLanguage(QObject* parent) : QObject(parent) {}

CurrentLanguage::~CurrentLanguage() {
    // The translator is only removed while an application object exists, which is the same
    // condition apply installs it under.
    if (m_texts && QCoreApplication::instance()) QCoreApplication::removeTranslator(m_texts->translator());
}

QString CurrentLanguage::chooseAtStart(const QString& storedCode, const QLocale& system) {
    if (!storedCode.isEmpty()) return storedCode;
    if (system.language() == QLocale::C || system.language() == QLocale::AnyLanguage)
        return QStringLiteral("en");
    const QString name = system.name();  // "de_DE", "pt_BR"
    // Only the part before the first underscore is looked at, so "de_DE" gives "de" and "pt_BR"
    // gives "pt".
    const QString language = AppLocalizations::canonicalLanguage(name.section(QLatin1Char('_'), 0, 0));
    if (language.isEmpty()) return QStringLiteral("en");
    // Only the language counts: Brazil's Portuguese starts as "pt".
    return AppLocalizations::supportedCodes().contains(language) ? language : QStringLiteral("en");
}

QString CurrentLanguage::catalogueFor(const QString& code) {
    const QString lower = code.toLower();
    if (lower == QLatin1String("pt_br")) return QStringLiteral("pt_BR");
    if (AppLocalizations::supportedCodes().contains(lower) && lower != QLatin1String("pt_br")) return lower;
    return AppLocalizations::supportedCodes().first();
}

void CurrentLanguage::apply(const QString& code) {
    auto next = AppLocalizations::load(catalogueFor(code));
    // If the catalogue fails to load, the current texts and translator stay in place and changed
    // is not emitted.
    if (!next) return;
    if (QCoreApplication::instance()) {
        // The old translator is removed before the new one is installed, so only one catalogue of
        // this object is ever installed at a time.
        if (m_texts) QCoreApplication::removeTranslator(m_texts->translator());
        QCoreApplication::installTranslator(next->translator());
    }
    m_texts = std::move(next);
    emit changed();
}

const AppLocalizations& CurrentLanguage::texts() const {
    if (m_texts) return *m_texts;
    if (!m_english)
        const_cast<CurrentLanguage*>(this)->m_english = AppLocalizations::load(QStringLiteral("en"));
    return *m_english;
}

}  // namespace orvane
