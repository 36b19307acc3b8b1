#pragma once

#include "JsonMap.h"

#include <QString>

#include <memory>

namespace orvane {

// A person from TMDB.
struct CastModel {
    QString id;
    QString name;
    QString icon;

    // imageBase: the TMDB image address setting (scheme and host).
    static std::shared_ptr<CastModel> fromJson(const JsonMap& map, const QString& imageBase);
};
using CastPtr = std::shared_ptr<CastModel>;

// A movie of a person, from TMDB.
struct CastMovieModel {
    QString id;
    QString title;
    QString icon;
    QString overview;
    QString releaseDate;
    QString key;
    QString rating;

    static std::shared_ptr<CastMovieModel> fromJson(const JsonMap& map, const QString& imageBase);
};
using CastMoviePtr = std::shared_ptr<CastMovieModel>;

// The picture path shared by people and their movies.
inline const QString kTmdbImagePath = QStringLiteral("/t/p/w220_and_h330_face");

}  // namespace orvane
