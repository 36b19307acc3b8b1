/*
 * Events a ContentBloc accepts, one plain struct per request, joined in the ContentEvent variant
 * that ContentBloc::add takes. The named methods on ContentBloc, such as loadContents or
 * selectChannel, each wrap their arguments in one of these structs. Each struct carries only the
 * data its handler needs.
 */
#pragma once

#include "models/ActiveSource.h"
#include "models/ProgramModel.h"
#include "shared/utils/ContentsType.h"

#include <QList>
#include <QString>

#include <variant>

namespace orvane {

struct LoadContents {
    ActiveSource source;
};
struct SearchContentTitle {
    QString text;
};
struct ClearContentSearch {
    // Defaults to false, so an event built without a value keeps the flag off.
    bool resetSelection = false;
};
struct LikedContent {
    ContentsType kind;
    QString id;
    bool value;
};
struct WatchedContent {
    ContentsType kind;
    QString id;
};
struct AddToContinueMovies {
    QString id;
    double progress;
};
struct RemoveFromContinueMovies {
    QString id;
};
struct ClearLocalContent {
    ContentsType kind;
};
struct SelectChannel {
    bool isCategory;
    int index;
};
struct UpdatePrograms {
    QList<ProgramPtr> programs;
};
struct SelectProgram {
    int index;
};
// Carries no data; the type alone is the request.
struct ClearContents {};

using ContentEvent =
    std::variant<LoadContents, SearchContentTitle, ClearContentSearch, LikedContent, WatchedContent,
                 AddToContinueMovies, RemoveFromContinueMovies, ClearLocalContent, SelectChannel,
                 UpdatePrograms, SelectProgram, ClearContents>;

}  // namespace orvane
