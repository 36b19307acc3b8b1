// Arbitrary bytes as an M3U playlist. Besides crashes and sanitizer reports, the catalogue must
// equal the plain regex reading of the rules, read in parts or on threads it must equal the
// whole, and every text must be a sound QString.
#include "M3uPlainReading.h"
#include "repositories/content/M3uParser.h"

#include <QJsonDocument>

#include <cstdint>
#include <cstdio>
#include <memory>

using namespace orvane;

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "m3u_fuzz: %s\n", what);
        __builtin_trap();
    }
}

void sound(const QString& s) {
    if (!s.isEmpty()) check(s.utf16()[s.size()] == 0, "text without its terminating zero");
}

const M3uLists& lists() {
    static const M3uLists l = [] {
        M3uLists x;
        x.movie.favorites = {"0", "2"};
        x.movie.watched = {"1"};
        x.channel.favorites = {"0", "3"};
        x.channel.watched = {"2"};
        x.series.favorites = {"Show"};
        x.episod.watched = {"Show-1", "Show-2"};
        return x;
    }();
    return l;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const M3uResult r = M3uParser::parse(text, lists());

    // The same text in parts, as a caller with a small buffer passes it; the part size follows
    // from the input so that every size gets tried.
    const qsizetype part = size ? 1 + qsizetype(data[size / 2] % 61) : 1;
    M3uParser parser(lists());
    QByteArray pending;
    for (qsizetype at = 0; at < qsizetype(size); at += part) {
        pending += text.mid(at, part);
        const qsizetype done = parser.feed(pending);
        check(done >= 0 && done <= pending.size(), "feed used more than it was given");
        pending.remove(0, done);
    }
    const M3uResult streamed = parser.finish(pending);

    // Read on three threads, with records pointing into a text of their own.
    const auto owned = std::make_shared<const QByteArray>(text.constData(), text.size());
    const M3uResult split = M3uParser::parse(*owned, lists(), owned, 3);

    for (const ChannelPtr& c : r.channels) {
        sound(c->id());
        sound(c->title());
        sound(c->icon());
        sound(c->m3uUrl());
    }
    for (const ContentPtr& m : r.movies) {
        sound(m->title());
        sound(m->icon());
        sound(m->m3uUrl());
    }
    for (const ContentPtr& s : r.series) {
        check(s->seasons() && !s->seasons()->isEmpty() && s->episods() && !s->episods()->isEmpty(),
              "series without episodes");
        for (const EpisodPtr& e : *s->episods()) {
            sound(e->title());
            sound(e->m3uUrl());
            check(e->seriesId() == s->id(), "episode of another series");
        }
    }

    const QByteArray expected =
        QJsonDocument(test::plainReading(text, lists())).toJson(QJsonDocument::Compact);
    const QByteArray actual = QJsonDocument(test::json(r)).toJson(QJsonDocument::Compact);
    check(actual == expected, "differs from the plain reading");
    check(QJsonDocument(test::json(streamed)).toJson(QJsonDocument::Compact) == actual,
          "parts differ from the whole");
    check(QJsonDocument(test::json(split)).toJson(QJsonDocument::Compact) == actual,
          "threads differ from one");
    return 0;
}
