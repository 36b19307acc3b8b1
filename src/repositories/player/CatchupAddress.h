#pragma once

#include "models/ChannelModel.h"

#include <QString>

#include <optional>

namespace orvane::catchup {

// A programme's archive address for an M3U channel with catch-up, or the reason there is none.
struct Address {
    std::optional<QString> url;
    QString problem;
};

// Whether the programme lies in the channel's archive: ended, and begun within its days.
bool inArchive(const M3uChannelInfo& info, qint64 start, qint64 stop, qint64 now);

// Builds the address by the channel's catch-up kind: "default" fills the catch-up source in,
// "append" adds it to the stream address, "shift" adds utc and lutc, "flussonic" rewrites the
// stream address to its archive form. Times are Unix seconds.
Address address(const M3uChannelInfo& info, qint64 start, qint64 stop, qint64 now);

// Fills the placeholders of a catch-up source: {utc}, {start}, {end}, {lutc}, {duration},
// {offset}, ${start}, ${end}, ${timestamp}, the date parts {Y} {m} {d} {H} {M} {S}, and
// {utc:Y-m-d H:M:S}-style formats. Nothing when a placeholder is unknown.
std::optional<QString> fill(const QString& pattern, qint64 start, qint64 stop, qint64 now, QString* problem);

}  // namespace orvane::catchup
