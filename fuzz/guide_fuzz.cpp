// Arbitrary bytes as a channel's guide answer, with the clock and the panel's offset taken from
// the first bytes. Besides crashes: the archive-only reading is the full one filtered, both name
// the same programme as running, and moving the clock and the offset together moves every time
// by as much and changes nothing else.
#include "FuzzCheck.h"
#include "repositories/content/GuideListing.h"

#include <simdjson.h>

#include <cstdint>
#include <cstring>

using namespace orvane;
using orvane::fuzz::check;

namespace {

bool same(const ProgramPtr& a, const ProgramPtr& b, qint64 shift = 0) {
    if (!a || !b) return !a && !b;
    return a->id == b->id && a->title == b->title && a->description == b->description &&
           a->hasArchive == b->hasArchive && a->start.toLongLong() + shift == b->start.toLongLong() &&
           a->stop.toLongLong() + shift == b->stop.toLongLong();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 8) return 0;
    qint32 nowPart = 0;
    qint32 offset = 0;
    std::memcpy(&nowPart, data, 4);
    std::memcpy(&offset, data + 4, 4);
    // Guide times reach years 1 to 9999; the clock lies anywhere around them.
    const qint64 now = qint64(nowPart) * 128;
    static simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (parser.parse(reinterpret_cast<const char*>(data + 8), size - 8).get(root)) return 0;

    const GuideListing all = GuideListing::read(root, false, now, offset);
    const GuideListing archived = GuideListing::read(root, true, now, offset);
    constexpr qint64 kShift = 86400 * 3 + 17;
    const GuideListing moved = GuideListing::read(root, false, now + kShift, qint64(offset) + kShift);

    check(all.programs.has_value() == archived.programs.has_value() &&
              all.programs.has_value() == moved.programs.has_value(),
          "the readings disagree on whether the answer is readable");
    if (!all.programs) {
        check(!all.currentProgram && !archived.currentProgram, "a running programme in an unreadable answer");
        return 0;
    }
    QList<ProgramPtr> filtered;
    ProgramPtr running;
    for (const ProgramPtr& p : *all.programs) {
        check(p != nullptr, "a null programme");
        if (p->hasArchive) filtered.append(p);
        bool a = false;
        bool b = false;
        const qint64 start = p->start.toLongLong(&a);
        const qint64 stop = p->stop.toLongLong(&b);
        check(a && b, "a programme time is not a number");
        if (!running && start < now && now < stop) running = p;
    }
    check(same(all.currentProgram, running), "the running programme is not the first one running");
    check(same(archived.currentProgram, running), "the archive reading names another running programme");
    check(archived.programs->size() == filtered.size(), "the archive reading is not the full one filtered");
    for (qsizetype i = 0; i < filtered.size(); ++i)
        check(same(filtered[i], archived.programs->at(i)),
              "the archive reading is not the full one filtered");
    check(moved.programs->size() == all.programs->size(), "moving the clock changed the programmes");
    for (qsizetype i = 0; i < all.programs->size(); ++i)
        check(same(all.programs->at(i), moved.programs->at(i), kShift),
              "moving the clock moved a time wrongly");
    check(same(all.currentProgram, moved.currentProgram, kShift), "moving the clock changed what runs");
    return 0;
}
