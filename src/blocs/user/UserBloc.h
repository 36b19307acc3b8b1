/*
 * Exposes the panel account expiry to QML as status and expireAt, both notified by stateChanged.
 * SessionFlow feeds it through updateExpired after a selection reports an expiry.
 */
#pragma once

#include "UserEvent.h"
#include "UserState.h"
#include "blocs/EventQueue.h"

#include <QObject>

namespace orvane {

// The expiry of the selected playlist's panel account.
class UserBloc : public QObject {
    Q_OBJECT
    Q_PROPERTY(int status READ statusValue NOTIFY stateChanged)
    Q_PROPERTY(QString expireAt READ expireAt NOTIFY stateChanged)
public:
    explicit UserBloc(QObject* parent = nullptr);

    const UserState& state() const { return m_state; }
    void add(UserExpiredUpdate event);
    void updateExpired(const QString& expireAt) { add(UserExpiredUpdate{expireAt}); }
    // Forwards the queue's idle(), so callers can check whether any queued expiry update remains.
    bool idle() const { return m_queue.idle(); }

    int statusValue() const { return int(m_state.status); }
    QString expireAt() const { return m_state.expireAt; }

signals:
    void stateChanged();

private:
    QCoro::Task<> handle(UserExpiredUpdate event);
    void emitState(UserState next);

    UserState m_state;
    EventQueue m_queue;
};

}  // namespace orvane
