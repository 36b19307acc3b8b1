#include "CliCommands.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return orvane::cli::usage();
    const QString group = args.takeFirst();
    if (group == QLatin1String("store"))
        return orvane::cli::storeCommand(args);
    if (group == QLatin1String("envelope"))
        return orvane::cli::envelopeCommand(args);
    if (group == QLatin1String("i18n"))
        return orvane::cli::i18nCommand(args);
    if (group == QLatin1String("m3u"))
        return orvane::cli::m3uCommand(args);
    if (group == QLatin1String("catalog"))
        return orvane::cli::catalogCommand(args);
    if (group == QLatin1String("epg"))
        return orvane::cli::epgCommand(args);
    if (group == QLatin1String("play"))
        return orvane::cli::playCommand(args);
    return orvane::cli::usage();
}
