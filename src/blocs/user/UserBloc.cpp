/*
 * Queues expiry updates. Each update publishes EXPIRE_UPDATE, waits 50 ms, and then publishes
 * EXPIRE_UPDATED with the new expiry. States equal to the current one are dropped.
 */
#include "UserBloc.h"

#include <QCoro/QCoroTimer>
#include <QPointer>

#include <chrono>

namespace orvane {

UserBloc::UserBloc(QObject* parent) : QObject(parent) {}

void UserBloc::add(UserExpiredUpdate event) {
    m_queue.add([this, event = std::move(event)]() { return handle(event); });
}

QCoro::Task<> UserBloc::handle(UserExpiredUpdate event) {
    QPointer<UserBloc> self(this);
    emitState(m_state.copyWith(UserProcessStatus::EXPIRE_UPDATE));
    co_await QCoro::sleepFor(std::chrono::milliseconds(50));
    // The bloc may be destroyed during the pause; the guard stops the second publish when it is.
    if (!self) co_return;
    emitState(m_state.copyWith(UserProcessStatus::EXPIRE_UPDATED, event.expireAt));
}

void UserBloc::emitState(UserState next) {
    // Since the two statuses differ, a repeated update still publishes both states even when the
    // expiry is unchanged.
    if (next == m_state) return;
    m_state = std::move(next);
    emit stateChanged();
}

}  // namespace orvane
