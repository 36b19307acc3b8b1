/*
 * Holds the localization status and the lower-cased selected code. copyWith derives new states
 * from the old one.
 */
#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace orvane {

namespace LocalizationProcess {
Q_NAMESPACE
enum class LocalizationProcessStatus { INIT, SELECT, SELECTED };
Q_ENUM_NS(LocalizationProcessStatus)
}  // namespace LocalizationProcess
using LocalizationProcess::LocalizationProcessStatus;

struct LocalizationState {
    LocalizationProcessStatus status = LocalizationProcessStatus::INIT;
    QString selectedCode;  // lower case; empty means the code chosen at start-up

    // Changes only the arguments that are given; for example, copyWith(SELECT) keeps the previous
    // code, while copyWith(SELECTED, "fr") sets both fields.
    LocalizationState copyWith(std::optional<LocalizationProcessStatus> status = std::nullopt,
                               std::optional<QString> selectedCode = std::nullopt) const {
        LocalizationState s = *this;
        if (status) s.status = *status;
        if (selectedCode) s.selectedCode = std::move(*selectedCode);
        return s;
    }
};

}  // namespace orvane
