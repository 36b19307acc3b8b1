#pragma once

#include "models/AdultContent.h"
#include "models/CategoryModel.h"
#include "models/ChannelModel.h"
#include "shared/config/ServiceRegistry.h"
#include "views/shell/Shell.h"

#include <QPointer>

#include <utility>

namespace orvane::parental {

// A channel row asks for the PIN when its own category or its title has an adult name, unless
// the category it was chosen from is an adult one (unlocked already). A channel whose category
// is unknown is chosen at once.
inline bool channelNeedsPin(const QList<CategoryPtr>& catalogueCategories, const CategoryPtr& chosenFrom,
                            const ChannelModel& channel) {
    if (chosenFrom && AdultContent::isAdult(chosenFrom->title)) return false;
    for (const CategoryPtr& c : catalogueCategories)
        if (c->id == channel.categoryId())
            return AdultContent::isAdult(c->title) || AdultContent::isAdult(channel.title());
    return false;
}

// The channel a search result opens Live TV on, and whether the PIN was given for it there. The
// search leaves it; the next live page takes it, so it previews that channel without asking again.
struct LiveHandOver {
    ChannelPtr channel;
    bool pinGiven = false;
};
inline LiveHandOver& liveHandOver() {
    static LiveHandOver pending;
    return pending;
}
inline LiveHandOver takeLiveHandOver() {
    return std::exchange(liveHandOver(), LiveHandOver{});
}

// Runs then(self) at once, or after a correct PIN when locked; nothing if self went meanwhile.
template <typename T, typename Fn>
void afterPin(bool locked, T* self, Fn then) {
    if (!locked) {
        then(self);
        return;
    }
    if (auto shell = service<Shell>()) {
        QPointer<T> guard(self);
        shell->showLockAlert([guard, then] {
            if (guard) then(guard.data());
        });
    }
}

}  // namespace orvane::parental
