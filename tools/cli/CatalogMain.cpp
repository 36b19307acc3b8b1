// orvane-cli-catalog: "catalog" and "epg", started by orvane-cli with its arguments.
#include "CliCommands.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const QString group = args.isEmpty() ? QString() : args.takeFirst();
    if (group == QLatin1String("catalog")) return orvane::cli::catalogCommand(args);
    if (group == QLatin1String("epg")) return orvane::cli::epgCommand(args);
    return orvane::cli::usage();
}
