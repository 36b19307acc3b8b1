#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>

namespace orvane {

// Changing the parental PIN: the current PIN must match, the new one must be confirmed, and the
// new PIN is kept only when the account service took it. Rows 0 to 2 are the three boxes, 3 OK
// and 4 CANCEL; Up/Down walk them, Left/Right switch between the buttons.
class SettingLockModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool currentValid READ currentValid NOTIFY validityChanged)
    Q_PROPERTY(bool newValid READ newValid NOTIFY validityChanged)
    Q_PROPERTY(bool confirmValid READ confirmValid NOTIFY validityChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(int row READ row NOTIFY rowChanged)
public:
    enum Row { Current, New, Confirm, Ok, Cancel };
    Q_ENUM(Row)
    static constexpr int kMaxLength = 4;

    explicit SettingLockModel(QObject* parent = nullptr);

    bool currentValid() const { return m_currentValid; }
    bool newValid() const { return m_newValid; }
    bool confirmValid() const { return m_confirmValid; }
    bool busy() const { return m_busy; }
    int row() const { return m_row; }

    // Tests replace the account service call.
    void setUpdater(std::function<QCoro::Task<bool>(QString)> updater) { m_updater = std::move(updater); }

    // The first failed rule's message, empty when all pass. Sets the valid flags.
    QString validate(const QString& current, const QString& next, const QString& confirm);
    // OK: on a failed rule a toast and red boxes; otherwise the PIN goes to the account service.
    Q_INVOKABLE void changeLockCode(const QString& current, const QString& next, const QString& confirm);
    QCoro::Task<bool> change(QString current, QString next, QString confirm);

    Q_INVOKABLE void handleKeyboard(int key);
    Q_INVOKABLE void setRow(int row);

signals:
    void validityChanged();
    void busyChanged();
    void rowChanged();
    // The view empties the boxes, closes the dialog; the toast is already queued.
    void finished(bool changed);
    void okPressed();
    void cancelPressed();

private:
    bool m_currentValid = true;
    bool m_newValid = true;
    bool m_confirmValid = true;
    bool m_busy = false;
    int m_row = Current;
    std::function<QCoro::Task<bool>(QString)> m_updater;
};

}  // namespace orvane
