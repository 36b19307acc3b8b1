#pragma once

#include "shared/utils/ContentsType.h"

#include <QByteArray>
#include <QString>

namespace orvane {

// The texts a detail header shows, read from a panel's detail answer ("info" map).
struct ContentDetails {
    QString plot;
    QString year;
    QString duration;   // "1hr 45min"
    QString languages;  // a count, as text
    QString rating;
    QString trailer;  // a YouTube id
    QString cover;    // empty: keep the address the record had
    QString genre;
    QString codec;
    // False when the answer has no "info" map, or a duration could not be read; the texts read
    // before the duration stay.
    bool complete = false;

    bool isEmpty() const {
        return plot.isEmpty() && year.isEmpty() && duration.isEmpty() && languages.isEmpty() &&
               rating.isEmpty() && genre.isEmpty() && codec.isEmpty();
    }

    static ContentDetails read(ContentsType kind, const QByteArray& answer);
};

}  // namespace orvane
