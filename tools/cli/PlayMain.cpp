// orvane-cli-play: "play", started by orvane-cli with its arguments; the only binary of the
// command-line tools that loads libmpv.
#include "CliCommands.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (!args.isEmpty() && args.takeFirst() == QLatin1String("play")) return orvane::cli::playCommand(args);
    return orvane::cli::usage();
}
