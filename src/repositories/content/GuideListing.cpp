/*
 * Turns a panel's guide answer into programmes. Each listing's start and end are parsed as local
 * time and shifted by offset. They are then written as timestamps onto a copy of the listing,
 * which is built into a ProgramModel.
 */
#include "GuideListing.h"

#include "shared/utils/LogCategories.h"

#include <QDateTime>

namespace orvane {

GuideListing GuideListing::read(simdjson::dom::element root, bool isOnlyReply, qint64 now, qint64 offset) {
    auto object = root.get_object();
    // A wrong shape (not an object, or no epg_listings array) gives a listing whose programs is
    // nothing.
    if (object.error()) return {};
    auto listings = object.value_unsafe().at_key("epg_listings");
    if (listings.error()) return {};
    auto array = listings.value_unsafe().get_array();
    if (array.error()) return {};
    GuideListing out;
    // An empty list, so an answer with no listings differs from one that cannot be read.
    out.programs = QList<ProgramPtr>();
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    auto seconds = [&](const JVal& v) -> std::optional<qint64> {
        if (!v.isString()) return std::nullopt;
        const QDateTime t = QDateTime::fromString(qstr(v.str), format);
        if (!t.isValid()) return std::nullopt;
        return t.toSecsSinceEpoch() + offset;
    };
    try {
        for (simdjson::dom::element e : array.value_unsafe()) {
            auto o = e.get_object();
            // One unreadable entry or time throws away the whole answer, not just that entry.
            if (o.error()) return {};
            DomMap listing(o.value_unsafe());
            const auto start = seconds(listing.get("start"));
            const auto stop = seconds(listing.get("end"));
            if (!start || !stop) return {};
            ValueMap copy(&listing);
            copy.setText("start_timestamp", QString::number(*start));
            copy.setText("stop_timestamp", QString::number(*stop));
            ProgramPtr p = ProgramModel::fromJson(copy);
            if (!isOnlyReply || p->hasArchive) out.programs->append(p);
            // Checked even for programmes dropped by isOnlyReply, and strictly: one starting
            // exactly at now is not current.
            if (!out.currentProgram && *start < now && now < *stop) out.currentProgram = p;
        }
    } catch (const RecordError& error) {
        qCWarning(lcCatalogue) << "guide answer failed:" << error.what();
        return {};
    }
    return out;
}

}  // namespace orvane
