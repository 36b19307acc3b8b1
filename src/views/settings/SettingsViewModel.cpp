/*
 * Drives the settings grid from keys and the pointer. Keys pick the next tile through two fixed
 * index orders. changeFocus records the highlight and relays it to the view. Enter or a click
 * opens the tile's dialog on the shell's dialog stack. Movement starts from m_focused (the
 * highlight) and falls back to m_inputFocus (what the view reports). Labels are translated on
 * every read, so a language change only needs tilesChanged.
 */
#include "SettingsViewModel.h"

#include "blocs/localization/LocalizationBloc.h"
#include "shared/config/ServiceRegistry.h"
#include "views/shell/Shell.h"
#include "views/widgets/AppKey.h"
#include "views/widgets/AppRoot.h"

namespace orvane {

// Up and Down walk the tiles in enum order and stop at either end, so Down on Update Now (11)
// stays on 11.
const QList<int> SettingsViewModel::kVertical = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// Sorting starts the walk across the columns; Parental Control is not on it.
const QList<int> SettingsViewModel::kHorizontal = {1, 7, 2, 8, 3, 9, 4, 10, 5, 11, 6, 7};

namespace {

struct TileInfo {
    const char* key;
    const char* image;
};

// Holds one entry per Tile enumerator, in the same order. tiles() indexes this array by tile
// number up to TileCount, so a new tile goes into both.
constexpr TileInfo kTiles[] = {
    {"parent_control", "parental.png"},
    {"sorting", "sort.png"},
    {"hide_live_category", "hiding.png"},
    {"hide_movie_category", "hiding.png"},
    {"hide_series_category", "hiding.png"},
    {"clear_history", "clear_history.png"},
    {"automatic", "automatic.svg"},
    {"change_language", "change_language.png"},
    {"live_stream_format", "live_stream.png"},
    {"subtitle_settings", "subtitle.png"},
    {"time_format", "timmer.png"},
    {"update_now", "update_now.png"},
};

// Turns a QML file name into its resource address under the Settings module.
QString body(const char* file) {
    return QStringLiteral("qrc:/qt/qml/Orvane/Settings/") + QLatin1String(file);
}

}  // namespace

// The focus model's request carries two numbers, and only the index reaches the view as focusTile.
// Without an AppRoot no language link is made, and the tiles re-label only through redraw().
SettingsViewModel::SettingsViewModel(QObject* parent) : QObject(parent) {
    connect(&m_focus, &FocusModel::focusRequested, this, [this](int, int index) { emit focusTile(index); });
    // The language dialog's choice: AppRoot switches the texts first (it connected earlier), then
    // the tiles re-label.
    if (AppRoot* root = AppRoot::instance())
        connect(root->localizationBloc(), &LocalizationBloc::stateChanged, this, &SettingsViewModel::redraw);
}

void SettingsViewModel::setInputFocus(int position) {
    if (position == m_inputFocus) return;
    m_inputFocus = position;
    emit inputFocusChanged();
}

// Looks up each label through qtTrId on every call, which is why redraw() only has to emit
// tilesChanged.
QVariantList SettingsViewModel::tiles() const {
    QVariantList out;
    for (int i = 0; i < TileCount; ++i)
        out.append(QVariantMap{{"label", qtTrId(kTiles[i].key)}, {"image", QLatin1String(kTiles[i].image)}});
    return out;
}

// A negative position clears both the view's input focus and the focus model. Repeating the
// current position still calls selectItem but sends no focusChanged.
void SettingsViewModel::changeFocus(int position) {
    if (position < 0) {
        emit focusTile(-1);
        m_focus.clear(0);
    }
    if (position != m_focused) {
        m_focused = position;
        emit focusChanged();
    }
    if (position >= 0) m_focus.selectItem(0, position, false);
}

bool SettingsViewModel::checkHasFocus() {
    if (m_inputFocus >= 0) return true;
    changeFocus(0);
    return false;
}

// Finds the current tile in the order and steps one entry. Example with kHorizontal from tile 2:
// it sits at index 2, so Right gives tile 8 and Left gives tile 7. A tile absent from the order,
// such as Parental Control (0), or a step past either end returns the start tile.
int SettingsViewModel::nextAlong(const QList<int>& order, int step) const {
    const int from = m_focused >= 0 ? m_focused : m_inputFocus;
    const int at = int(order.indexOf(from));
    const int next = at < 0 ? -1 : at + step;
    // No entry to go to: the same tile.
    return next >= 0 && next < order.size() ? order[next] : from;
}

bool SettingsViewModel::handleQtKey(int qtKey) {
    return handleKeyboard(int(AppKeys::fromQtKey(qtKey)));
}

bool SettingsViewModel::handleKeyboard(int key) {
    switch (key) {
        case AppKey::Down:
        case AppKey::Up:
            if (checkHasFocus()) changeFocus(nextAlong(kVertical, key == AppKey::Down ? 1 : -1));
            return true;
        case AppKey::Right:
        case AppKey::Left: {
            if (!checkHasFocus()) return true;
            // From Sorting, first in kHorizontal, or from Parental Control, Left finds no new tile
            // and so leaves the grid.
            const int next = nextAlong(kHorizontal, key == AppKey::Right ? 1 : -1);
            // Left with nowhere to go hands the keys to the home screen's menu, untouched here.
            if (key == AppKey::Left && next == m_focused) return false;
            changeFocus(next);
            return true;
        }
        case AppKey::Tab:
            // Tab counts up by tile number from the input-focused tile and stops at Update Now
            // without wrapping.
            if (checkHasFocus() && m_inputFocus < TileCount - 1) changeFocus(m_inputFocus + 1);
            return true;
        case AppKey::Enter: {
            // The dialog takes the keys while it opens: decide before.
            const int tile = m_inputFocus;
            if (tile >= 0) onClick(tile);
            return tile >= 0;
        }
        default:
            return false;
    }
}

// Maps a tile to its body, translated title, height, width and an options map holding only a kind
// string; it has no side effects. Update Now and out-of-range positions get an empty plan.
SettingsViewModel::DialogPlan SettingsViewModel::dialogFor(int position) {
    auto options = [](const char* kind) { return QVariantMap{{"kind", QLatin1String(kind)}}; };
    switch (position) {
        case ParentalControl:
            return {body("SettingLockWidget.qml"), qtTrId("parent_control"), 500, 500, {}};
        case Sorting:
            return {body("SettingOptionsWidget.qml"), qtTrId("live_sort"), 370, 600, options("liveSort")};
        case HideLive:
            return {body("LockCategoryListWidget.qml"), qtTrId("hide_live_category"), 530, 600,
                    options("channel")};
        case HideMovies:
            return {body("LockCategoryListWidget.qml"), qtTrId("hide_movie_category"), 530, 600,
                    options("movie")};
        case HideSeries:
            return {body("LockCategoryListWidget.qml"), qtTrId("hide_series_category"), 530, 600,
                    options("series")};
        case ClearHistory:
            return {body("SettingOptionsWidget.qml"), qtTrId("clear_history"), 370, 600,
                    options("clearHistory")};
        case Automatic:
            return {body("SettingOptionsWidget.qml"), qtTrId("automatic"), 400, 550, options("automatic")};
        case ChangeLanguage:
            return {body("SettingOptionsWidget.qml"), qtTrId("change_language"), 600, 600,
                    options("language")};
        case StreamFormat:
            return {body("SettingOptionsWidget.qml"), qtTrId("live_stream_format"), 370, 600,
                    options("stream")};
        case SubtitleSettings:
            return {body("SettingSubtitleWidget.qml"), qtTrId("subtitle_settings"), 600, 500, {}};
        case TimeFormat:
            return {body("SettingOptionsWidget.qml"), qtTrId("time_format"), 330, 450, options("time")};
        default:
            return {};
    }
}

DialogStack* SettingsViewModel::dialogs() const {
    auto shell = service<Shell>();
    return shell ? shell->dialogs() : nullptr;
}

void SettingsViewModel::onClick(int position) {
    if (position < 0 || position >= TileCount) return;
    // Update Now is the one tile without a dialog.
    if (position == UpdateNow) {
        emit updateRequested();
        return;
    }
    const DialogPlan plan = dialogFor(position);
    // Passes height before width, the order showAlert takes them in.
    if (DialogStack* stack = dialogs())
        stack->showAlert(plan.body, plan.title, plan.height, plan.width, plan.options);
}

}  // namespace orvane
