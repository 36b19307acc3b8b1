/*
 * Maps language codes to compiled translation catalogues and reads texts from them. A code is
 * normalised, checked against the supported languages and resolved to a catalogue name; Brazilian
 * Portuguese is the only catalogue tied to a country. load builds a QTranslator from the matching
 * Qt resource file.
 */
#include "AppLocalizations.h"

#include <QHash>

namespace orvane {

const QStringList& AppLocalizations::supportedCodes() {
    // Holds 25 entries, with pt_BR the only one carrying a country part.
    static const QStringList codes = {"ar", "fr", "pt_BR", "es", "th", "tr", "el", "sk", "da",
                                      "en", "it", "sr",    "hi", "de", "he", "pl", "pt", "sq",
                                      "bg", "uk", "nl",    "id", "ru", "sv", "zh"};
    return codes;
}

// Lower-cases the code first, then replaces deprecated tags; unknown codes pass through
// lower-cased. For example, "IW" becomes "he" and "Fr" becomes "fr".
QString AppLocalizations::canonicalLanguage(const QString& languageCode) {
    static const QHash<QString, QString> replaced = {
        {"iw", "he"}, {"in", "id"}, {"ji", "yi"}, {"jw", "jv"}, {"mo", "ro"}, {"tl", "fil"},
    };
    const QString lower = languageCode.toLower();
    return replaced.value(lower, lower);
}

bool AppLocalizations::isSupportedLanguage(const QString& languageCode) {
    // Lists languages only, so pt_BR is absent. The replacement targets yi, jv, ro and fil are
    // absent too, which leaves "ji", "jw", "mo" and "tl" unsupported.
    static const QStringList languages = {"ar", "bg", "da", "de", "el", "en", "es", "fr",
                                          "he", "hi", "id", "it", "nl", "pl", "pt", "ru",
                                          "sk", "sq", "sr", "sv", "th", "tr", "uk", "zh"};
    return languages.contains(canonicalLanguage(languageCode));
}

bool AppLocalizations::isSupported(const QLocale& locale) {
    // Only the part before the first underscore is checked, so "he_IL" is tested as "he".
    const QString name = locale.name();  // "pt_BR", "he_IL", ...
    return isSupportedLanguage(name.section(u'_', 0, 0));
}

std::optional<QString> AppLocalizations::catalogueFor(const QString& language, const QString& country) {
    const QString lang = canonicalLanguage(language);
    // The language is canonicalised before the check, so ("iw", "IL") resolves to "he".
    if (!isSupportedLanguage(lang)) return std::nullopt;
    // The country is upper-cased, so ("pt", "br") gives "pt_BR" while ("pt", "PT") gives "pt".
    if (lang == QLatin1String("pt") && country.toUpper() == QLatin1String("BR"))
        return QStringLiteral("pt_BR");
    return lang;
}

std::optional<QString> AppLocalizations::catalogueForCode(const QString& code) {
    // Trims the code and turns hyphens into underscores; for example, " pt-BR " becomes "pt_BR",
    // which splits into "pt" and "BR". A code such as "iw" gives an empty country.
    QString c = code.trimmed();
    c.replace(u'-', u'_');
    return catalogueFor(c.section(u'_', 0, 0), c.section(u'_', 1, 1));
}

// Returns null for an unsupported code or when the resource file fails to load. For example,
// "pt-br" loads ":/i18n/orvane_pt_BR.qm".
std::unique_ptr<AppLocalizations> AppLocalizations::load(const QString& code) {
    const auto resolved = catalogueForCode(code);
    if (!resolved) return nullptr;
    std::unique_ptr<AppLocalizations> l(new AppLocalizations());
    l->m_code = *resolved;
    l->m_translator = std::make_unique<QTranslator>();
    if (!l->m_translator->load(QStringLiteral(":/i18n/orvane_%1.qm").arg(*resolved))) return nullptr;
    return l;
}

const QList<QByteArray>& AppLocalizations::keys() {
// Each key name comes from a getter name passed through keyName, which drops one trailing
// underscore.
#define ORVANE_L10N_NAME(k) keyName(#k).toByteArray(),
    static const QList<QByteArray> all = {ORVANE_L10N_KEYS(ORVANE_L10N_NAME)};
#undef ORVANE_L10N_NAME
    return all;
}

QString AppLocalizations::text(QByteArrayView key) const {
    const QByteArray id = key.toByteArray();
    // Looks the text up by id with a null context. When no translation is found, it falls back to
    // the key itself, so a missing text shows its key.
    const QString t = m_translator->translate(nullptr, id.constData());
    return t.isEmpty() ? QString::fromLatin1(id) : t;
}

}  // namespace orvane
