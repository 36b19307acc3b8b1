#pragma once

#include "models/CategoryModel.h"
#include "models/ChannelModel.h"
#include "models/ContentModel.h"
#include "models/ViewingLists.h"

#include <QByteArrayView>
#include <QList>

#include <functional>

namespace orvane {

// Favourites and watched marks of the four kinds an M3U playlist fills. Resume points are never
// read: every M3U movie and episode starts at 0.
struct M3uLists {
    ViewingLists movie, series, episod, channel;
};

// The whole catalogue of one M3U playlist, in the order of the file.
struct M3uResult {
    QList<CategoryPtr> movieCategories, seriesCategories, channelCategories;
    QList<ContentPtr> movies, series;  // each series carries its seasons and episods
    QList<ChannelPtr> channels;
};

class M3uParser {
public:
    // Told now and then how long a prefix of the text will not be read again, so that a caller
    // holding a file mapping can drop those pages while the records are being built.
    using Consumed = std::function<void(qsizetype)>;

    // One pass over the UTF-8 text. An entry that cannot be read is skipped and still uses up its
    // entry number (the record id). Never throws on any input.
    static M3uResult parse(QByteArrayView text, const M3uLists& lists, const Consumed& consumed = {});
};

}  // namespace orvane
