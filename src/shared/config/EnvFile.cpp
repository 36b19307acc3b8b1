#include "EnvFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// Set by the build from its install folders; the default is the usual bin and share layout.
#ifndef ORVANE_INSTALLED_DATA_DIR
#define ORVANE_INSTALLED_DATA_DIR "../share/orvane-player"
#endif

namespace orvane {

EnvFile::Result EnvFile::load(const QString& path) {
    Result r;
    QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        r.error = QStringLiteral("environment file not found: %1").arg(QDir::toNativeSeparators(path));
        return r;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        r.error = QStringLiteral("environment file cannot be read: %1 (%2)")
                      .arg(QDir::toNativeSeparators(path), f.errorString());
        return r;
    }
    const QByteArray text = f.readAll();
    if (text.trimmed().isEmpty()) {
        r.error = QStringLiteral("environment file is empty: %1").arg(QDir::toNativeSeparators(path));
        return r;
    }
    return parse(text, path);
}

EnvFile::Result EnvFile::parse(const QByteArray& text, const QString& path) {
    Result r;
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines[i]).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0) {
            r.error = QStringLiteral("environment file %1, line %2: expected KEY=VALUE, found \"%3\"")
                          .arg(QDir::toNativeSeparators(path))
                          .arg(i + 1)
                          .arg(line);
            r.values.clear();
            return r;
        }
        r.values.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    r.ok = true;
    return r;
}

QString EnvFile::defaultPath() {
    const QString custom = qEnvironmentVariable("ORVANE_ENV_FILE");
    if (!custom.isEmpty()) return custom;
    const QDir appDir(QCoreApplication::applicationDirPath());
    const QString beside = appDir.filePath(QStringLiteral(".env"));
    if (QFileInfo::exists(beside)) return beside;
    // An installed player keeps its read-only files in the data folder of its prefix; found relative
    // to the binary, so an unpacked package works wherever it lies.
    const QString installed =
        QDir::cleanPath(appDir.filePath(QStringLiteral(ORVANE_INSTALLED_DATA_DIR "/.env")));
    return QFileInfo::exists(installed) ? installed : beside;
}

}  // namespace orvane
