/*
 * Handles queued playlist events. An update publishes UPDATED with the new list. A selection first
 * runs the installed selector, unless the playlist is already selected, and then publishes
 * SELECTED with the id. States equal to the current one are dropped.
 */
#include "PlayListBloc.h"

#include <QPointer>

namespace orvane {

PlayListBloc::PlayListBloc(QObject* parent) : QObject(parent) {}

void PlayListBloc::add(PlayListEvent event) {
    m_queue.add([this, event = std::move(event)]() { return handle(event); });
}

QCoro::Task<> PlayListBloc::handle(PlayListEvent event) {
    // Guards against the bloc being destroyed while the selector is awaited; the guard is checked
    // after that await.
    QPointer<PlayListBloc> self(this);
    if (auto* update = std::get_if<UpdatePlayLists>(&event)) {
        emitState(m_state.copyWith(PlayListProcessStatus::UPDATED, update->playlists));
        co_return;
    }
    const auto& select = std::get<SelectPlayList>(event);
    // With no selector installed, or when alreadySelected is set, only the selected id is
    // recorded. The context may already be null if the screen that asked is gone.
    if (!select.alreadySelected && m_selector) co_await m_selector(select.context.data(), select.playlistId);
    if (!self) co_return;
    emitState(m_state.copyWith(PlayListProcessStatus::SELECTED, std::nullopt, select.playlistId));
}

void PlayListBloc::emitState(PlayListState next) {
    // Skips equal states, so nothing is emitted for them.
    if (next == m_state) return;
    m_state = std::move(next);
    emit stateChanged();
}

}  // namespace orvane
