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

    // The file beside the application, unless ORVANE_ENV_FILE names another one.
    static QString defaultPath();
};

}  // namespace orvane
