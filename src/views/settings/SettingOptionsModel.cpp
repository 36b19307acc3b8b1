/*
 * Runs a settings option dialog chosen by kind. load fills m_values (the stored strings) and the
 * labels side by side and checks the row that matches the stored value or a per-kind fallback. It
 * also sets where the highlight starts and, for languages, a row to scroll to. handleKeyboard
 * shares keys between DialogButtonFocus and the list. accept applies the checked rows:
 * clearHistory clears local content per ticked kind, language goes to the localization bloc, and
 * other kinds are saved under storeKey.
 */
#include "SettingOptionsModel.h"

#include "blocs/content/ContentBloc.h"
#include "blocs/localization/LocalizationBloc.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "views/widgets/AppKey.h"
#include "views/widgets/AppRoot.h"

namespace orvane {

// Each entry pairs a UTF-8 display name with the code used as its value; list order is row order.
const QList<SettingOptionsModel::Language> SettingOptionsModel::kLanguages = {
    {"Arabic", "ar"},     {"Français", "fr"},         {"Brasil", "pt_BR"}, {"Português", "pt"},
    {"Español", "es"},    {"English", "en"},          {"Italiano", "it"},  {"Deutsch", "de"},
    {"Thai", "th"},       {"Türkce", "tr"},           {"Ελληνικά", "el"},  {"Slovák", "sk"},
    {"Danska", "da"},     {"Српски", "sr"},           {"हिन्दी", "hi"},     {"עברית", "he"},
    {"Polskie", "pl"},    {"Shqiptare", "sq"},        {"български", "bg"}, {"Український", "uk"},
    {"Nederlands", "nl"}, {"bahasa Indonesia", "id"}, {"Русский", "ru"},   {"Svenska", "sv"},
    {"中文", "zh"},
};

namespace {

// Rows above the checked language that stay in view when the list opens scrolled.
constexpr int kRowsAboveChecked = 3;
// A checked language at row 5 or above opens unscrolled. For example, a checked row of 10 scrolls
// to row 7.
constexpr int kLastUnscrolledRow = 5;

}  // namespace

SettingOptionsModel::SettingOptionsModel(QObject* parent) : QObject(parent) {}

// Once blocs are given, accept keeps these even when they are null and does not fall back to
// AppRoot.
void SettingOptionsModel::setBlocs(ContentBloc* content, LocalizationBloc* localization) {
    m_content = content;
    m_localization = localization;
    m_blocsGiven = true;
}

// The dialog is rebuilt before kindChanged fires.
void SettingOptionsModel::setKind(const QString& kind) {
    if (kind == m_kind) return;
    m_kind = kind;
    load();
    emit kindChanged();
}

// clearHistory and unknown kinds have no key, so nothing is read for them or saved under one.
QString SettingOptionsModel::storeKey() const {
    if (m_kind == QLatin1String("automatic")) return StorageKeys::contentUpdatePeriod;
    if (m_kind == QLatin1String("time")) return StorageKeys::timeFormat;
    if (m_kind == QLatin1String("stream")) return StorageKeys::streamFormat;
    if (m_kind == QLatin1String("liveSort")) return StorageKeys::sortChannelType;
    if (m_kind == QLatin1String("language")) return StorageKeys::languageCode;
    return {};
}

void SettingOptionsModel::load() {
    QStringList labels;
    QString fallback;
    m_scrollTo = -1;
    // Only clearHistory allows several rows to be ticked.
    m_options.setProperty("multiple", m_kind == QLatin1String("clearHistory"));
    if (m_kind == QLatin1String("automatic")) {
        m_values = {"0", "1", "2"};
        labels = {qtTrId("auto_update_everytime"), qtTrId("auto_update_everyday"),
                  qtTrId("auto_update_2day")};
        fallback = QStringLiteral("1");
    } else if (m_kind == QLatin1String("time")) {
        m_values = {"12-hour", "24-hour"};
        labels = {qtTrId("hour_format_12"), qtTrId("hour_format_24")};
        fallback = QStringLiteral("12-hour");
    } else if (m_kind == QLatin1String("stream")) {
        m_values = {"0", "1", "2"};
        labels = {qtTrId("string_default"), QStringLiteral("MPEGTS(.ts)"), QStringLiteral("HLS(.m3u8)")};
        fallback = QStringLiteral("0");
    } else if (m_kind == QLatin1String("liveSort")) {
        m_values = {"default", "a-z", "z-a"};
        labels = {qtTrId("string_default"), qtTrId("sort_a_z"), qtTrId("sort_z_a")};
        fallback = QStringLiteral("default");
    } else if (m_kind == QLatin1String("clearHistory")) {
        // There is no fallback and no key here, so the dialog opens with nothing ticked.
        m_values = {"movie", "series", "channel"};
        labels = {qtTrId("movies"), qtTrId("series"), qtTrId("live")};
    } else if (m_kind == QLatin1String("language")) {
        // No fallback is set, so with nothing stored no language is checked.
        m_values.clear();
        for (const Language& l : kLanguages) {
            m_values.append(QLatin1String(l.code));
            labels.append(QString::fromUtf8(l.name));
        }
    } else {
        // An unknown kind gets no rows.
        m_values.clear();
    }
    m_options.setLabels(labels);

    const QString key = storeKey();
    auto storage = service<StorageRepository>();
    // m_stored keeps the raw stored string; the fallback only affects which row is checked.
    m_stored = storage && !key.isEmpty() ? storage->getCoreData(key) : QString();
    const QString current = m_stored.isEmpty() ? fallback : m_stored;
    int checked = -1;
    for (int i = 0; i < m_values.size(); ++i)
        if (!current.isEmpty() && m_values[i].compare(current, Qt::CaseInsensitive) == 0) checked = i;
    m_options.setChecked(checked >= 0 ? QList<int>{checked} : QList<int>{});

    // Where the highlight starts differs per dialog.
    int focus = 0;
    // automatic starts on the checked row, or on 0 when none is checked. time starts from the
    // current string. language starts on the checked row, which may be -1. Other kinds start on 0.
    if (m_kind == QLatin1String("automatic"))
        focus = qMax(checked, 0);
    else if (m_kind == QLatin1String("time"))
        focus = current == QLatin1String("12-hour") ? 0 : 1;
    else if (m_kind == QLatin1String("language"))
        focus = checked;
    // An empty list always clears the highlight.
    if (m_values.isEmpty()) focus = -1;
    if (focus >= 0)
        m_options.focus()->selectItem(0, focus, false);
    else
        m_options.focus()->clear(0);
    if (m_kind == QLatin1String("language") && checked > kLastUnscrolledRow)
        m_scrollTo = checked - kRowsAboveChecked;
}

// Any Pass key other than Escape reaches the list, including Enter and Space while no button is
// highlighted.
void SettingOptionsModel::handleKeyboard(int key) {
    const int before = m_buttons.button;
    const int rows = int(m_options.labels().size());
    const DialogButtonFocus::Action action =
        m_buttons.handle(key, rows == 0 || m_options.focus()->index() == rows - 1);
    if (m_buttons.button != before) emit buttonChanged();
    if (action == DialogButtonFocus::Pass && key != AppKey::Escape) m_options.handleKeyboard(key);
    if (action == DialogButtonFocus::PressOk) emit okPressed();
    if (action == DialogButtonFocus::PressCancel) emit cancelPressed();
}

// This returns false only for a language dialog with nothing checked.
bool SettingOptionsModel::accept() {
    auto storage = service<StorageRepository>();
    const QList<int> checked = m_options.checked();
    // Without setBlocs, the blocs are fetched from AppRoot on each accept.
    if (!m_blocsGiven) {
        if (AppRoot* root = AppRoot::instance()) {
            m_content = root->contentBloc();
            m_localization = root->localizationBloc();
        }
    }
    if (m_kind == QLatin1String("clearHistory")) {
        // Always movies, series, live, whatever order they were ticked in.
        static const ContentsType order[] = {ContentsType::movie, ContentsType::series,
                                             ContentsType::channel};
        // Row 0 clears movies, row 1 series and row 2 live channels. Nothing is cleared without a
        // content bloc, but the call still returns true.
        for (int row = 0; row < 3; ++row)
            if (checked.contains(row) && m_content) m_content->clearLocalContent(order[row]);
        return true;
    }
    if (m_kind == QLatin1String("language")) {
        if (checked.isEmpty()) return false;
        // The code at the first checked row is passed to selectLanguage.
        if (m_localization) m_localization->selectLanguage(m_values[checked.first()]);
        emit languageChosen();
        return true;
    }
    const QString key = storeKey();
    // Nothing is saved when no row is checked, so the old stored value stays.
    if (!checked.isEmpty() && storage && !key.isEmpty())
        storage->saveCoreData(key, m_values[checked.first()]);
    // This runs even when no row was checked and no order was saved.
    if (m_kind == QLatin1String("liveSort")) {
        // A new order hides the catch-up marks on the live channels from now on.
        if (storage) storage->saveCoreData(StorageKeys::visibleArchiveIcon, QStringLiteral("0"));
    }
    return true;
}

}  // namespace orvane
