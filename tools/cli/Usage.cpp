/*
 * Prints the synopsis of every command group to stderr. The commands return its result whenever
 * their arguments do not fit.
 */
#include "CliCommands.h"

#include <cstdio>

namespace orvane::cli {

int usage() {
    std::fputs(
        "usage:\n"
        "  orvane-cli store dump --dir D --name N\n"
        "  orvane-cli store get --dir D --name N KEY\n"
        "  orvane-cli store put --dir D --name N KEY VALUE\n"
        "  orvane-cli store stat --dir D --name N\n"
        "  orvane-cli envelope encode|decode|alphabet\n"
        "  orvane-cli i18n codes\n"
        "  orvane-cli i18n dump CODE\n"
        "  orvane-cli m3u parse FILE [--summary]\n"
        "  orvane-cli catalog load --playlist-url URL --data-dir D [--playlist-id ID] [--measure-stalls]\n"
        "                       [--summary]   (counts and where the time went, instead of every record)\n"
        "  orvane-cli epg --playlist-url URL --channel ID [--archive-only] --data-dir D [--playlist-id ID]\n"
        "                 [--wait-seconds N]   (the catalogue, then an M3U guide: each waited for up to N "
        "s)\n"
        "  orvane-cli play URL [--seconds N] [--user-agent UA] [--first-frame]\n",
        stderr);
    // The same code the commands return when the store or the environment cannot be opened.
    return 2;
}

}  // namespace orvane::cli
