#pragma once

#include <QHash>
#include <QString>

namespace orvane {

// The deployment settings file: one KEY=VALUE per line; blank lines and lines starting with '#' are skipped.
class EnvFile {
public:
    struct Result {
        bool ok = false;
        QString error;
        QHash<QString, QString> values;
    };

    static Result load(const QString& path);
    static Result parse(const QByteArray& text, const QString& path);

    // ORVANE_ENV_FILE when set; else the file beside the application (a build folder), else the
    // installed one (<prefix>/share/orvane-player/.env beside <prefix>/bin).
    static QString defaultPath();
};

}  // namespace orvane
