/*
 * Carries the expiry text for UserBloc to publish.
 */
#pragma once

#include <QString>

namespace orvane {

struct UserExpiredUpdate {
    QString expireAt;
};

}  // namespace orvane
