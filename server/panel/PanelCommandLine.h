#pragma once

#include "PanelService.h"

#include <QStringList>

namespace orvane::panel {

// Turns the program's arguments into service options.
class PanelCommandLine {
public:
    struct Result {
        enum class Outcome { Run, Help, Error };
        Outcome outcome = Outcome::Error;
        PanelService::Options options;
        QString error;
    };

    static Result parse(const QStringList& arguments);
    static QString usage();
};

}  // namespace orvane::panel
