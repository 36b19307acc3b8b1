#pragma once

#include <QStringList>

namespace orvane::cli {

// Each returns the process exit code.
int storeCommand(const QStringList& args);
int envelopeCommand(const QStringList& args);
int i18nCommand(const QStringList& args);
int m3uCommand(const QStringList& args);
int catalogCommand(const QStringList& args);
int epgCommand(const QStringList& args);
int playCommand(const QStringList& args);
int usage();
// Applies the .env beside the binary (or ORVANE_ENV_FILE), as the player does; false after
// printing why it cannot.
bool loadEnvironment();

}  // namespace orvane::cli
