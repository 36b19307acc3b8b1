#include "PanelCommandLine.h"
#include "PanelService.h"

#include "common/ServerRunner.h"

#include <csignal>
#include <cstdio>

using namespace orvane::panel;

int main(int argc, char** argv) {
    // A file-size limit then fails the write (EFBIG) instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const auto command = PanelCommandLine::parse(arguments);
    if (command.outcome == PanelCommandLine::Result::Outcome::Help) {
        std::fputs(qPrintable(PanelCommandLine::usage()), stdout);
        return 0;
    }
    if (command.outcome == PanelCommandLine::Result::Outcome::Error) {
        std::fprintf(stderr, "orvane-panel: %s\n%s", qPrintable(command.error),
                     qPrintable(PanelCommandLine::usage()));
        return 2;
    }

    return orvane::server::serveUntilStopped<PanelService>("orvane-panel", command.options);
}
