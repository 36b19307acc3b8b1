#pragma once

#include <QImage>
#include <QQuickItem>
#include <QString>

namespace orvane::test {

// The first visible item with this object name, depth first.
inline QQuickItem* findItem(QQuickItem* from, const QString& name) {
    if (!from)
        return nullptr;
    if (from->objectName() == name && from->isVisible())
        return from;
    for (QQuickItem* child : from->childItems())
        if (QQuickItem* hit = findItem(child, name))
            return hit;
    return nullptr;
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
