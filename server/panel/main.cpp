#include "PanelCommandLine.h"
#include "PanelService.h"

#include "common/CommandLine.h"

#include <csignal>

using namespace orvane::panel;

int main(int argc, char** argv) {
    // A file-size limit then fails the write (EFBIG) instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    return orvane::server::runFromArguments<PanelCommandLine, PanelService>("orvane-panel", argc, argv);
}
