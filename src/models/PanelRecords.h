#pragma once

#include "CategoryModel.h"
#include "ChannelModel.h"
#include "ContentModel.h"
#include "ViewingLists.h"

namespace orvane {

// Records from a panel's list entries, marked from the viewing lists. Each throws RecordError
// when a value has the wrong type; the list it belongs to then fails as a whole.
struct PanelRecords {
    static CategoryPtr category(const JsonMap& entry);
    // kind: movie ("get_vod_streams" entry) or series ("get_series" entry).
    static ContentPtr content(const JsonMap& entry, ContentsType kind, const ViewingLists& lists);
    // The same into a record made elsewhere (a default one).
    static void fillContent(ContentModel& record, const JsonMap& entry, ContentsType kind,
                            const ViewingLists& lists);
    static ChannelPtr channel(const JsonMap& entry, const ViewingLists& lists);
};

}  // namespace orvane
