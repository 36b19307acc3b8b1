#pragma once

#include "models/CategoryModel.h"
#include "models/ChannelModel.h"
#include "models/ContentModel.h"
#include "models/ViewingLists.h"

#include <QByteArrayView>
#include <QList>
#include <QStringList>

#include <memory>

namespace orvane {

// Favourites and watched marks of the four kinds an M3U playlist fills. Resume points are never
// read: every M3U movie and episode starts at 0.
struct M3uLists {
    ViewingLists movie, series, episod, channel;
};

// What the #EXTM3U line says for the whole playlist.
struct M3uHeader {
    QStringList guideUrls;  // url-tvg / x-tvg-url, in order
    double shiftHours = 0;  // tvg-shift: the default of every channel
    QString catchupType, catchupSource;
    int catchupDays = 0;
};

// The whole catalogue of one M3U playlist, in the order of the file.
struct M3uResult {
    QList<CategoryPtr> movieCategories, seriesCategories, channelCategories;
    QList<ContentPtr> movies, series;  // each series carries its seasons and episods
    QList<ChannelPtr> channels;
    qint64 oversizedEntries = 0;  // entries past M3uParser::kMaxEntryBytes, skipped
    qint64 droppedHeaders = 0;    // request headers of entries left out as unsafe
    M3uHeader header;
};

class M3uParser {
public:
    // An entry (its #EXTINF line and what follows up to the next one) longer than this is skipped:
    // no real entry comes near it, and read in parts it is never held whole.
    static constexpr qsizetype kMaxEntryBytes = qsizetype(1) << 20;

    // One pass over the UTF-8 text, split at entries over `parts` threads (0: one per core for a
    // large text). An entry that cannot be read is skipped and still uses up its entry number (the
    // record id). Never throws on any input but bad_alloc. With an owner, records point into the
    // text instead of copying what they keep of it, and owner keeps it alive for them.
    static M3uResult parse(QByteArrayView text, const M3uLists& lists, std::shared_ptr<const void> owner,
                           int parts = 0);
    // Records keep a reference to text.
    static M3uResult parse(const QByteArray& text, const M3uLists& lists);

    // The same parse over text that arrives in parts, for a caller reading a large file through a
    // small buffer. feed() reads every entry that is complete in `text` and returns how many
    // leading bytes it is done with; the caller passes the rest again in front of the next part,
    // and finally to finish(). The result equals parse() of the whole text. expectedBytes, the
    // size of the whole text when known, lets the lists be sized once.
    explicit M3uParser(const M3uLists& lists, qsizetype expectedBytes = 0);
    ~M3uParser();
    M3uParser(const M3uParser&) = delete;
    M3uParser& operator=(const M3uParser&) = delete;
    qsizetype feed(QByteArrayView text);
    M3uResult finish(QByteArrayView rest);

private:
    class Builder;
    std::unique_ptr<Builder> m_builder;
    // A playlist without any tvg- attribute is read with plain names; whether it has one is only
    // known at the end, so this second reading runs until the first tvg- turns up.
    std::unique_ptr<Builder> m_plain;
};

}  // namespace orvane
