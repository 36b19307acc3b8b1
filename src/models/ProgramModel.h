#pragma once

#include "JsonMap.h"

#include <QString>

#include <memory>

namespace orvane {

// One programme-guide entry. Times are Unix seconds already corrected by the panel's offset.
struct ProgramModel {
    QString id;
    QString title;  // as received (Base64 for panel guides)
    QString start;
    QString stop;
    QString description;
    bool hasArchive = false;
    bool plainText = false;  // title and description as they are (XMLTV guides), not Base64

    static std::shared_ptr<ProgramModel> fromJson(const JsonMap& map);
};
using ProgramPtr = std::shared_ptr<ProgramModel>;

}  // namespace orvane
