/*
 * Applies the environment file at the default path. A missing file is no error; only a problem
 * reported by applyEnvironment returns false.
 */
#include "CliCommands.h"

#include "shared/config/EnvFile.h"
#include "shared/config/Environment.h"

#include <QFile>

#include <cstdio>

namespace orvane::cli {

bool loadEnvironment() {
    const QString path = EnvFile::defaultPath();
    if (!QFile::exists(path)) return true;
    const QString problem = applyEnvironment(path);
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "orvane-cli: %s\n", qPrintable(problem));
        return false;
    }
    return true;
}

}  // namespace orvane::cli
