#pragma once

#include "shared/utils/ContentsType.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace orvane {

// The facts a detail page shows, taken from the panel's detail answer (its "info" map).
struct DetailInfo {
    QString plot;
    QString year;
    QString duration;       // "1hr 45min"
    QString languageCount;  // "2"
    QString rating;
    QString trailer;
    QString cover;
    QString genre;
    QString codec;

    struct Read {
        bool empty = true;     // no answer at all: the request failed
        bool hasInfo = false;  // an "info" map was there; without one the page keeps the record's own values
        bool failed = false;   // a value could not be read; the values before it were taken
    };

    // Takes the values over this one, in order, stopping at the first that cannot be read (a
    // duration that is not "h:m..."). The cover stays when the answer has none. codecDefault: what
    // a "video" map without "codec_name" gives.
    Read take(ContentsType kind, const QByteArray& answer, const QString& codecDefault);

    // "01:45:00" -> "1hr 45min"; empty text -> empty; nothing when it is not two whole numbers.
    static std::optional<QString> durationText(const QString& duration);
};

}  // namespace orvane
