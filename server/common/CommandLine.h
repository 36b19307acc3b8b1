#pragma once

#include "ServerRunner.h"

#include <QString>
#include <QStringList>

#include <cstdio>

// The command line of the loopback services: "--help" or "-h", bare flags, "--name value" and
// "--name=value".
namespace orvane::server {

template <typename Options>
struct CommandLineResult {
    enum class Outcome { Run, Help, Error };
    Outcome outcome = Outcome::Error;
    Options options;
    QString error;
};

// Reads every argument into r.options through take(name, value) (value empty for a flag), which
// returns false for a name it does not know and sets r.error when the value is wrong. True when
// every argument was read; the checks on the options as a whole are the caller's.
template <typename Options, typename Take>
bool readArguments(const QStringList& arguments, const QStringList& flags, CommandLineResult<Options>& r,
                   Take take) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString name = arguments[i];
        if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
            r.outcome = CommandLineResult<Options>::Outcome::Help;
            return false;
        }
        QString value;
        const bool flag = flags.contains(name);
        if (!flag) {
            const qsizetype eq = name.indexOf(u'=');
            if (name.startsWith(QLatin1String("--")) && eq > 0) {
                value = name.mid(eq + 1);
                name = name.left(eq);
            } else if (i + 1 < arguments.size()) {
                value = arguments[++i];
            } else {
                r.error = QStringLiteral("%1 needs a value").arg(name);
                return false;
            }
        }
        // A flag given a value ("--flag=x") is no option either.
        if ((!flag && flags.contains(name)) || !take(name, value)) {
            r.error = QStringLiteral("unknown option %1").arg(name);
            return false;
        }
        if (!r.error.isEmpty()) return false;
    }
    return true;
}

// The --listen option's value; false with r.error set when it is not HOST:PORT.
template <typename Options>
bool readListen(const QString& value, CommandLineResult<Options>& r) {
    if (parseListen(value, r.options.host, r.options.port)) return true;
    r.error = QStringLiteral("--listen expects HOST:PORT, found \"%1\"").arg(value);
    return false;
}

// A service's main: its options from the arguments, then served until a stop signal. Help goes to
// stdout; a wrong command line ends with its reason and the usage, exit code 2.
template <typename CommandLine, typename Service>
int runFromArguments(const char* name, int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const auto command = CommandLine::parse(arguments);
    using Outcome = typename CommandLine::Result::Outcome;
    if (command.outcome == Outcome::Help) {
        std::fputs(qPrintable(CommandLine::usage()), stdout);
        return 0;
    }
    if (command.outcome == Outcome::Error) {
        std::fprintf(stderr, "%s: %s\n%s", name, qPrintable(command.error), qPrintable(CommandLine::usage()));
        return 2;
    }
    return serveUntilStopped<Service>(name, command.options);
}

}  // namespace orvane::server
