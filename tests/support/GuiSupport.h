#pragma once

#include "TestSupport.h"

#include <QImage>
#include <QQuickItem>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

namespace orvane::test {

// The first visible item with this object name, depth first.
inline QQuickItem* findItem(QQuickItem* from, const QString& name) {
    if (!from) return nullptr;
    if (from->objectName() == name && from->isVisible()) return from;
    for (QQuickItem* child : from->childItems())
        if (QQuickItem* hit = findItem(child, name)) return hit;
    return nullptr;
}

// Start-up reads its settings and keeps its user data in the temporary folder, never the user's.
// (Not QStandardPaths' test mode: its folders under ~/.qttest outlive the run, and a catalogue
// cached there by an earlier run points at that run's panel.)
inline bool useTemporaryAppData(const QTemporaryDir& dir) {
    QStandardPaths::setTestModeEnabled(false);
    qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
    qputenv("XDG_CACHE_HOME", dir.filePath("cache").toUtf8());
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
    qputenv("ORVANE_ENV_FILE", dir.filePath(".env").toUtf8());
    return dir.isValid() && writeFile(dir.filePath(".env"), "API_URL=http://127.0.0.1:9/\n");
}

// Share of sampled pixels in the middle of the picture that are not black.
inline double litShare(const QImage& image) {
    int lit = 0, all = 0;
    for (int y = image.height() / 4; y < image.height() * 3 / 4; y += 8)
        for (int x = image.width() / 4; x < image.width() * 3 / 4; x += 8) {
            ++all;
            lit += qGray(image.pixel(x, y)) > 30;
        }
    return all ? double(lit) / all : 0;
}

}  // namespace orvane::test
