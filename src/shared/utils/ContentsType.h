/*
 * Content kinds, known by name to Qt's meta-object system.
 */
#pragma once

#include <QObject>

namespace orvane {

Q_NAMESPACE

enum class ContentsType { movie, episod, series, channel, program, none, m3u, file };
Q_ENUM_NS(ContentsType)

}  // namespace orvane
