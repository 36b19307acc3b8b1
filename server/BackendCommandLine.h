#pragma once

#include "BackendService.h"

#include <QStringList>

namespace orvane::backend {

// Turns the program's arguments into service options, reading the envelope alphabet from --env.
class BackendCommandLine {
public:
    struct Result {
        enum class Outcome { Run, Help, Error };
        Outcome outcome = Outcome::Error;
        BackendService::Options options;
        QString error;
    };

    static Result parse(const QStringList& arguments);
    static QString usage();
};

}  // namespace orvane::backend
