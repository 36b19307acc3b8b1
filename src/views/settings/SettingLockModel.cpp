/*
 * Checks and submits a new parental PIN and moves through the dialog's rows by key. validate tests
 * the rules in a fixed order, stops at the first one that fails and sets the matching valid flags.
 * change runs validate and, if every rule passes, marks the model busy and shows a progress
 * dialog. It then awaits m_updater and saves the PIN locally only when the updater accepted it.
 * handleKeyboard moves m_row through Row using setRow, which clamps the value, and ignores all
 * keys while busy.
 */
#include "SettingLockModel.h"

#include "repositories/playlist/PlaylistRepository.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "repositories/util/UtilRepository.h"
#include "shared/config/AppConfig.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/AppConstants.h"
#include "views/shell/Shell.h"
#include "views/widgets/AppKey.h"

#include <QPointer>

namespace orvane {

namespace {

// Rule failures show a 400-wide toast at bottom offset 30; the final result uses a 500-wide toast
// with default placement.
constexpr double kRuleToastWidth = 400;
constexpr double kRuleToastBottom = 30;
constexpr double kResultToastWidth = 500;

// Only ASCII 0 to 9 pass. An empty string also passes, but validate rejects an empty PIN before
// calling this.
bool digitsOnly(const QString& text) {
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// Without a playlist repository this reports false, so the PIN is not stored locally.
QCoro::Task<bool> sendToAccountService(QString pin) {
    auto playlists = service<PlaylistRepository>();
    if (!playlists) co_return false;
    auto request = playlists->updatePin(pin);
    const bool ok = co_await request;
    co_return ok;
}

}  // namespace

// The account service call is the default updater; setUpdater swaps it out.
SettingLockModel::SettingLockModel(QObject* parent) : QObject(parent), m_updater(sendToAccountService) {}

QString SettingLockModel::validate(const QString& current, const QString& next, const QString& confirm) {
    // All flags are reset on every call, so only the box behind the first failed rule turns red.
    m_currentValid = m_newValid = m_confirmValid = true;
    auto util = service<UtilRepository>();
    // Without UtilRepository, the current PIN is compared with the configured default.
    const QString stored = util ? util->getLockCode() : AppConfig::get().DEFAULT_PIN;
    QString message;
    // The current PIN is checked before the new one. For example, a matching current PIN with new
    // "12a" fails on pin_digits_only and marks only the new box.
    if (current.isEmpty()) {
        m_currentValid = false;
        message = qtTrId("current_password_is_required");
    } else if (current != stored) {
        m_currentValid = false;
        message = qtTrId("current_password_does_not_match");
    } else if (next.isEmpty()) {
        m_newValid = false;
        message = qtTrId("new_password_is_required");
    } else if (next.size() > kMaxLength || !digitsOnly(next)) {
        // The box takes four digits at most; anything else never becomes the PIN.
        m_newValid = false;
        message = qtTrId("pin_digits_only");
    } else if (!confirm.isEmpty() && confirm != next) {
        m_newValid = m_confirmValid = false;
        message = qtTrId("password_not_match");
    } else if (confirm.isEmpty()) {
        m_confirmValid = false;
        message = qtTrId("password_confirm_is_required");
    }
    // validityChanged fires on every call, even when no flag changed.
    emit validityChanged();
    return message;
}

void SettingLockModel::changeLockCode(const QString& current, const QString& next, const QString& confirm) {
    // Calls made while a change is in flight are dropped. The outcome reaches the view through
    // finished, not through the discarded task.
    if (m_busy) return;
    change(current, next, confirm);
}

QCoro::Task<bool> SettingLockModel::change(QString current, QString next, QString confirm) {
    // The guard lets the code after the await tell whether the model still exists.
    QPointer<SettingLockModel> self(this);
    const QString problem = validate(current, next, confirm);
    auto shell = service<Shell>();
    // A failed rule leaves m_busy unchanged and emits no finished.
    if (!problem.isEmpty()) {
        if (shell) shell->showToast(problem, kRuleToastBottom, kRuleToastWidth);
        co_return false;
    }
    m_busy = true;
    emit busyChanged();
    // A busyId of 0 means no progress dialog was opened, so there is nothing to close later.
    const int busyId = shell ? shell->showProgressing() : 0;
    // Awaited task in a statement of its own (GCC 12 and coroutines: docs/architecture.md).
    auto request = m_updater(next);
    const bool accepted = co_await request;
    // The progress dialog is closed only if it is still open.
    if (shell && busyId && shell->dialogs()->isOpen(busyId)) shell->dialogs()->close(busyId);
    if (accepted) {
        // The local PIN changes only after the updater accepted it; a refusal keeps the old PIN.
        if (auto storage = service<StorageRepository>()) storage->saveCoreData(StorageKeys::lockCode, next);
    }
    if (shell)
        shell->showToast(qtTrId(accepted ? "parent_pass_changed" : "parent_account_password_changed"),
                         std::nullopt, kResultToastWidth);
    // If the model was destroyed during the await, none of its members or signals are touched.
    if (!self) co_return accepted;
    m_busy = false;
    emit busyChanged();
    emit finished(accepted);
    co_return accepted;
}

// The row is clamped to Current..Cancel. For example, 7 becomes 4 and -1 becomes 0.
void SettingLockModel::setRow(int row) {
    row = qBound(int(Current), row, int(Cancel));
    if (row == m_row) return;
    m_row = row;
    emit rowChanged();
}

void SettingLockModel::handleKeyboard(int key) {
    if (m_busy) return;
    switch (key) {
        case AppKey::Down:
            // Down stops at the buttons: from Confirm it reaches OK, and on OK or CANCEL it stays
            // put.
            setRow(m_row >= Ok ? m_row : m_row + 1);
            break;
        case AppKey::Up:
            // Up from either button returns to Confirm. From Current, the value -1 clamps back to
            // 0, so nothing changes.
            setRow(m_row >= Ok ? int(Confirm) : m_row - 1);
            break;
        case AppKey::Tab:
            // Tab walks all five rows and wraps from CANCEL to Current.
            setRow(m_row == Cancel ? int(Current) : m_row + 1);
            break;
        case AppKey::Left:
            if (m_row == Cancel) setRow(Ok);
            break;
        case AppKey::Right:
            if (m_row == Ok) setRow(Cancel);
            break;
        // Enter on Confirm moves the highlight onto OK.
        case AppKey::Enter:
            // Enter in a box finishes it and goes on to the next one.
            if (m_row < Ok)
                setRow(m_row + 1);
            else if (m_row == Ok)
                emit okPressed();
            else
                emit cancelPressed();
            break;
        default:
            break;
    }
}

}  // namespace orvane
