/*
 * Runs the orvane-backend service from its command line, calling
 * orvane::failWritesPastFileSizeLimit() before anything else.
 */
#include "BackendCommandLine.h"
#include "BackendService.h"

#include "common/CommandLine.h"
#include "shared/utils/FileSizeLimit.h"

using namespace orvane::backend;

int main(int argc, char** argv) {
    orvane::failWritesPastFileSizeLimit();
    return orvane::server::runFromArguments<BackendCommandLine, BackendService>("orvane-backend", argc, argv);
}
