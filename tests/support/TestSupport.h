/*
 * Helpers the tests share: reading and writing whole files, running a program to its end with
 * optional standard input while collecting its exit code and both output streams, listing record
 * ids in order, and building a path under the build's binary directory.
 */
#pragma once

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <QStringList>

namespace orvane::test {

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    // A file that cannot be opened gives an empty array, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // A short write counts as a failure.
    return f.write(bytes) == bytes.size();
}

struct RunResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline RunResult run(const QString& program, const QStringList& args, const QByteArray& input = {},
                     const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                     int timeoutMs = 30000) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    RunResult r;
    if (!p.waitForStarted(timeoutMs)) return r;
    if (!input.isEmpty()) p.write(input);
    p.closeWriteChannel();
    // On a timeout the child is killed and reaped, and the result keeps exit code -1 with no
    // output; a crash also reports -1.
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// The ids of records (channels, categories, movies...) in list order.
template <typename Ptr>
QStringList ids(const QList<Ptr>& list) {
    QStringList out;
    for (const Ptr& p : list) {
        // Accepts records whose id is a method as well as records where it is a field.
        if constexpr (requires { p->id(); })
            out << p->id();
        else
            out << p->id;
    }
    return out;
}

inline QString binary(const char* name) {
    return QStringLiteral(ORVANE_BIN_DIR "/") + QLatin1String(name);
}

}  // namespace orvane::test
