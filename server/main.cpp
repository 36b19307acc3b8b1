#include "BackendCommandLine.h"
#include "BackendService.h"

#include "common/ServerRunner.h"
#include "shared/utils/FileSizeLimit.h"

#include <cstdio>

using namespace orvane::backend;

int main(int argc, char** argv) {
    orvane::failWritesPastFileSizeLimit();
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const auto command = BackendCommandLine::parse(arguments);
    if (command.outcome == BackendCommandLine::Result::Outcome::Help) {
        std::fputs(qPrintable(BackendCommandLine::usage()), stdout);
        return 0;
    }
    if (command.outcome == BackendCommandLine::Result::Outcome::Error) {
        std::fprintf(stderr, "orvane-backend: %s\n%s", qPrintable(command.error),
                     qPrintable(BackendCommandLine::usage()));
        return 2;
    }

    return orvane::server::serveUntilStopped<BackendService>("orvane-backend", command.options);
}
