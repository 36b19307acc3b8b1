#pragma once

#include "shared/utils/ContentsType.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace orvane {

// The content kinds by name for QML (ContentsType.Channel), with the C++ enum's values; QML reads
// enum values only when they start with a capital.
namespace ContentKinds {
Q_NAMESPACE
QML_NAMED_ELEMENT(ContentsType)
enum Kind {
    Movie = int(ContentsType::movie),
    Episod = int(ContentsType::episod),
    Series = int(ContentsType::series),
    Channel = int(ContentsType::channel),
    Program = int(ContentsType::program),
    None = int(ContentsType::none),
    M3u = int(ContentsType::m3u),
    File = int(ContentsType::file),
};
Q_ENUM_NS(Kind)
}  // namespace ContentKinds

}  // namespace orvane
