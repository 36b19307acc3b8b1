#pragma once

#include "AppLocalizationKeys.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <optional>

namespace orvane {

// The interface texts of one language, by key. The texts live in Qt id-based translation files
// (gen_l10n/orvane_<code>.ts) compiled into the binary.
class AppLocalizations {
public:
    // The 25 locale names in the order the application offers them.
    static const QStringList& supportedCodes();
    // Languages served, after deprecated subtags are replaced.
    static bool isSupported(const QLocale& locale);
    static bool isSupportedLanguage(const QString& languageCode);
    // Replaces deprecated language subtags ("iw" -> "he", "in" -> "id", ...).
    static QString canonicalLanguage(const QString& languageCode);
    // Which catalogue serves a language and country: "pt"+"BR" -> "pt_BR", other "pt" -> "pt".
    static std::optional<QString> catalogueFor(const QString& language, const QString& country);
    // Accepts "pt_BR", "pt-BR", "pt_br", "iw", "in", ...
    static std::optional<QString> catalogueForCode(const QString& code);

    static std::unique_ptr<AppLocalizations> load(const QString& code);
    static const QList<QByteArray>& keys();

    QString localeName() const { return m_code; }
    QString text(QByteArrayView key) const;
    QTranslator* translator() const { return m_translator.get(); }

#define ORVANE_L10N_GETTER(k)     \
    QString k() const {           \
        return text(keyName(#k)); \
    }
    ORVANE_L10N_KEYS(ORVANE_L10N_GETTER)
#undef ORVANE_L10N_GETTER

private:
    static QByteArrayView keyName(QByteArrayView getter) {
        return getter.endsWith('_') ? getter.chopped(1) : getter;
    }
    AppLocalizations() = default;
    QString m_code;
    std::unique_ptr<QTranslator> m_translator;
};

}  // namespace orvane
