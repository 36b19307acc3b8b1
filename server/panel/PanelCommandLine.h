#pragma once

#include "PanelService.h"
#include "common/CommandLine.h"

#include <QStringList>

namespace orvane::panel {

// Turns the program's arguments into service options.
class PanelCommandLine {
public:
    using Result = server::CommandLineResult<PanelService::Options>;

    static Result parse(const QStringList& arguments);
    static QString usage();
};

}  // namespace orvane::panel
