#pragma once

#include "models/ProgramModel.h"

#include <QList>

#include <optional>

#include <simdjson.h>

namespace orvane {

// A channel's guide answer ({"epg_listings": [...]}) as programmes.
struct GuideListing {
    std::optional<QList<ProgramPtr>> programs;  // nothing when the answer cannot be read
    ProgramPtr currentProgram;                  // the first one running at `now`

    // Times are the panel's local "yyyy-MM-dd HH:mm:ss" moved by offset seconds; isOnlyReply
    // keeps only programmes with an archive.
    static GuideListing read(simdjson::dom::element root, bool isOnlyReply, qint64 now, qint64 offset);
};

}  // namespace orvane
