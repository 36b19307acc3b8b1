/*
 * Builds the hidden-category checklist for one kind and saves it. load takes that kind's
 * categories from the catalogue, drops the special ones, and fills the option labels while m_ids
 * keeps the ids in the same row order. The stored comma-joined list becomes m_checkedIds; toggle
 * flips one id in it, and showChecked maps the ids back to row numbers. handleKeyboard lets
 * DialogButtonFocus claim keys for OK and CANCEL first and hands only the rest to the list. accept
 * writes m_checkedIds back under the kind's key.
 */
#include "LockCategoryModel.h"

#include "blocs/content/ContentBloc.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "views/widgets/AppKey.h"
#include "views/widgets/AppRoot.h"

namespace orvane {

namespace {

// load skips these ids, so they never get a row and can never be checked.
bool isSpecial(const QString& id) {
    return id == QLatin1String("all") || id == QLatin1String("recent") ||
           id == QLatin1String("continue-watching") || id == QLatin1String("favorites");
}

}  // namespace

LockCategoryModel::LockCategoryModel(QObject* parent) : QObject(parent) {
    m_options.setProperty("multiple", true);
}

// An unknown kind gives an empty key, which load treats as nothing stored and accept treats as
// nothing to save.
QString LockCategoryModel::storeKey(const QString& kind) {
    if (kind == QLatin1String("movie")) return StorageKeys::lockedMovies;
    if (kind == QLatin1String("series")) return StorageKeys::lockedSeries;
    if (kind == QLatin1String("channel")) return StorageKeys::lockedChannels;
    return {};
}

// The list is rebuilt before kindChanged, so handlers of that signal already see the new labels.
void LockCategoryModel::setKind(const QString& kind) {
    if (kind == m_kind) return;
    m_kind = kind;
    load();
    emit kindChanged();
}

void LockCategoryModel::load() {
    // The AppRoot catalogue is looked up only while none is set; a catalogue from setContent is
    // kept.
    if (!m_content)
        if (AppRoot* root = AppRoot::instance()) m_content = root->contentBloc();
    // An unknown kind or a missing catalogue leaves this empty, which gives an empty list.
    QList<CategoryPtr> categories;
    if (m_content) {
        const ContentState& s = m_content->state();
        if (m_kind == QLatin1String("movie"))
            categories = s.movieCategories;
        else if (m_kind == QLatin1String("series"))
            categories = s.seriesCategories;
        else if (m_kind == QLatin1String("channel"))
            categories = s.channelCategories;
    }
    // m_ids and labels grow together, so row i of the list always stands for m_ids[i].
    m_ids.clear();
    QStringList labels;
    for (const CategoryPtr& c : categories) {
        if (!c || isSpecial(c->id)) continue;
        m_ids.append(c->id);
        labels.append(c->title);
    }
    m_options.setLabels(labels);

    const QString key = storeKey(m_kind);
    auto storage = service<StorageRepository>();
    const QString stored =
        storage && storage->hasDataStore() && !key.isEmpty() ? storage->getStringData(key) : QString();
    // Splitting an empty string would give one empty id, so empty storage means nothing checked.
    // Ids read here that match no row stay in m_checkedIds and are saved again by accept.
    m_checkedIds = stored.isEmpty() ? QStringList() : stored.split(QLatin1Char(','));
    showChecked();
    // The highlight starts on the first row when there is one.
    if (!m_ids.isEmpty()) m_options.focus()->selectItem(0, 0, false);
}

// Rows are recomputed from ids every time. For example, m_ids ["7","9","12"] with checked
// ["12","x"] gives rows {2}.
void LockCategoryModel::showChecked() {
    QList<int> rows;
    for (int i = 0; i < m_ids.size(); ++i)
        if (m_checkedIds.contains(m_ids[i])) rows.append(i);
    m_options.setChecked(rows);
}

// Out-of-range rows are ignored, including -1 when nothing is highlighted. An id is never added
// twice.
void LockCategoryModel::toggle(int row) {
    if (row < 0 || row >= m_ids.size()) return;
    const QString id = m_ids[row];
    if (m_checkedIds.contains(id))
        m_checkedIds.removeAll(id);
    else
        m_checkedIds.append(id);
    showChecked();
}

// The button helper sees each key first. It is told the list is at its end when the list is empty
// or the last row is highlighted, so Down from there moves to OK.
void LockCategoryModel::handleKeyboard(int key) {
    const int before = m_buttons.button;
    const int rows = int(m_options.labels().size());
    const DialogButtonFocus::Action action =
        m_buttons.handle(key, rows == 0 || m_options.focus()->index() == rows - 1);
    // buttonChanged fires only when the highlighted button actually changed.
    if (m_buttons.button != before) emit buttonChanged();
    if (action == DialogButtonFocus::PressOk) emit okPressed();
    if (action == DialogButtonFocus::PressCancel) emit cancelPressed();
    // Only Pass keys go on. Enter and Space therefore toggle a row only while no button is
    // highlighted. Up and Down move the list highlight, and Escape and other passed keys do
    // nothing here.
    if (action != DialogButtonFocus::Pass) return;
    if (key == AppKey::Enter || key == AppKey::Space)
        toggle(m_options.focus()->index());
    else if (key == AppKey::Up || key == AppKey::Down)
        m_options.handleKeyboard(key);
}

// Nothing is saved without a key or a data store. For example, checked ["7","12"] saves "7,12". An
// empty list saves an empty string, which load reads back as nothing checked.
void LockCategoryModel::accept() {
    const QString key = storeKey(m_kind);
    auto storage = service<StorageRepository>();
    if (key.isEmpty() || !storage || !storage->hasDataStore()) return;
    storage->saveStringData(key, m_checkedIds.join(QLatin1Char(',')));
}

}  // namespace orvane
