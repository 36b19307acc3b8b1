#include "CliCommands.h"
#include "shared/utils/FileSizeLimit.h"

#include <QCoreApplication>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include <unistd.h>

namespace {

// Commands that need the GUI or media libraries are separate binaries beside this one, so the
// others start without loading those libraries.
const char* helperFor(const char* group) {
    if (std::strcmp(group, "play") == 0) return "orvane-cli-play";
    if (std::strcmp(group, "catalog") == 0 || std::strcmp(group, "epg") == 0) return "orvane-cli-catalog";
    return nullptr;
}

// Replaces this process with the helper, the arguments unchanged; returns only on failure.
int runHelper(const char* name, char** argv) {
    char self[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    std::string path = n > 0 ? std::string(self, size_t(n)) : std::string(argv[0]);
    const size_t slash = path.rfind('/');
    path = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + name;
    argv[0] = path.data();
    ::execv(path.c_str(), argv);
    std::fprintf(stderr, "orvane-cli: cannot start %s: %s\n", path.c_str(), std::strerror(errno));
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    orvane::failWritesPastFileSizeLimit();
    if (argc > 1)
        if (const char* helper = helperFor(argv[1])) return runHelper(helper, argv);
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) return orvane::cli::usage();
    const QString group = args.takeFirst();
    if (group == QLatin1String("store")) return orvane::cli::storeCommand(args);
    if (group == QLatin1String("envelope")) return orvane::cli::envelopeCommand(args);
    if (group == QLatin1String("i18n")) return orvane::cli::i18nCommand(args);
    if (group == QLatin1String("m3u")) return orvane::cli::m3uCommand(args);
    return orvane::cli::usage();
}
