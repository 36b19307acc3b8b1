#pragma once

#include "BackendService.h"
#include "common/CommandLine.h"

#include <QStringList>

namespace orvane::backend {

// Turns the program's arguments into service options, reading the envelope alphabet from --env.
class BackendCommandLine {
public:
    using Result = server::CommandLineResult<BackendService::Options>;

    static Result parse(const QStringList& arguments);
    static QString usage();
};

}  // namespace orvane::backend
