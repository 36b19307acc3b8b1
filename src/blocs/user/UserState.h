#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace orvane {

namespace UserProcess {
Q_NAMESPACE
enum class UserProcessStatus { INIT, EXPIRE_UPDATE, EXPIRE_UPDATED };
Q_ENUM_NS(UserProcessStatus)
}  // namespace UserProcess
using UserProcess::UserProcessStatus;

// The panel account of the selected playlist.
struct UserState {
    UserProcessStatus status = UserProcessStatus::INIT;
    QString expireAt;  // seconds since 1970 as text, or "null"

    UserState copyWith(std::optional<UserProcessStatus> status = std::nullopt,
                       std::optional<QString> expireAt = std::nullopt) const {
        UserState s = *this;
        if (status) s.status = *status;
        if (expireAt) s.expireAt = std::move(*expireAt);
        return s;
    }
    bool operator==(const UserState&) const = default;
};

}  // namespace orvane
