#pragma once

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

}  // namespace orvane::test
