/*
 * Defines the catalogue state that ContentBloc publishes. It holds a status enum registered with
 * Qt's meta-object system, the ids of the special categories, and ContentState itself.
 * ContentState is replaced rather than edited: copyWith takes a Change whose set fields overwrite
 * a copy. Equality decides whether two states count as the same.
 */
#pragma once

#include "models/ActiveSource.h"
#include "models/CategoryModel.h"
#include "models/ChannelModel.h"
#include "models/ContentModel.h"
#include "models/ProgramModel.h"

#include <QList>
#include <QObject>

#include <optional>

namespace orvane {

namespace ContentProcess {
// Q_NAMESPACE together with Q_ENUM_NS below registers the enum with the meta-object system, so its
// names can be read at runtime; both need this enclosing namespace.
Q_NAMESPACE
enum class ContentProcessStatus {
    // ContentBloc exposes the status as a plain int through statusValue, so the order here fixes
    // the numbers readers see: INIT is 0, LOADING 1, FAILED 3.
    INIT,
    LOADING,
    LOADED,
    FAILED,
    SEARCH,
    SEARCHED,
    LIKE,
    LIKED,
    WATCH,
    WATCHED,
    CLEAR,
    CLEARED,
    SELECTED_CATEGORY,
    SELECTED_CONTENT,
    SELECT_PROGRAM,
    SELECTED_PROGRAM,
    UPDATE_PROGRAMS,
    UPDATED_PROGRAMS,
};
Q_ENUM_NS(ContentProcessStatus)
}  // namespace ContentProcess
using ContentProcess::ContentProcessStatus;

// Inline, so every translation unit shares the one list.
inline const QStringList kSpecialCategoryIds = {QStringLiteral("all"), QStringLiteral("recent"),
                                                QStringLiteral("continue-watching"),
                                                QStringLiteral("favorites")};

// The catalogue of the selected playlist and the live TV selection. Records are shared, so a
// list compares by identity of its records.
struct ContentState {
    ContentProcessStatus status = ContentProcessStatus::INIT;
    ActiveSource source;  // where the catalogue came from: its streams play from there too
    QList<CategoryPtr> movieCategories;
    QList<CategoryPtr> seriesCategories;
    QList<CategoryPtr> channelCategories;
    QList<ContentPtr> movies;
    QList<ContentPtr> series;
    QList<ChannelPtr> channels;
    QString secondSearchTitle;
    // -1 stands for no selection, here and in the two indices below.
    int selectedChannelCategoryIndex = -1;
    int selectedChannelIndex = -1;
    // Empty optional means no programmes have been given, as distinct from an empty list. Once set
    // it cannot return to empty through copyWith, because an unset Change field means keep.
    std::optional<QList<ProgramPtr>> programs;
    int selectedProgramIndex = -1;

    // Every field is optional; a field left unset keeps the current value, so a Change only names
    // what differs.
    struct Change {
        std::optional<ContentProcessStatus> status;
        std::optional<ActiveSource> source;
        std::optional<QList<CategoryPtr>> movieCategories, seriesCategories, channelCategories;
        std::optional<QList<ContentPtr>> movies, series;
        std::optional<QList<ChannelPtr>> channels;
        std::optional<QString> secondSearchTitle;
        std::optional<int> selectedChannelCategoryIndex, selectedChannelIndex;
        std::optional<QList<ProgramPtr>> programs;
        std::optional<int> selectedProgramIndex;
    };
    // Copies the whole state and overwrites only the fields set in c. The lists hold shared
    // pointers, so the copy shares records with the original. For example, copyWith with only
    // status LOADING set keeps every list and index as they were.
    ContentState copyWith(Change c) const {
        ContentState s = *this;
        if (c.status) s.status = *c.status;
        if (c.source) s.source = std::move(*c.source);
        if (c.movieCategories) s.movieCategories = std::move(*c.movieCategories);
        if (c.seriesCategories) s.seriesCategories = std::move(*c.seriesCategories);
        if (c.channelCategories) s.channelCategories = std::move(*c.channelCategories);
        if (c.movies) s.movies = std::move(*c.movies);
        if (c.series) s.series = std::move(*c.series);
        if (c.channels) s.channels = std::move(*c.channels);
        if (c.secondSearchTitle) s.secondSearchTitle = std::move(*c.secondSearchTitle);
        if (c.selectedChannelCategoryIndex) s.selectedChannelCategoryIndex = *c.selectedChannelCategoryIndex;
        if (c.selectedChannelIndex) s.selectedChannelIndex = *c.selectedChannelIndex;
        // Moves the whole optional, which keeps s.programs set; c is a by-value parameter, so
        // leaving it moved-from is harmless.
        if (c.programs) s.programs = std::move(c.programs);
        if (c.selectedProgramIndex) s.selectedProgramIndex = *c.selectedProgramIndex;
        return s;
    }

    // The search text, the programmes and the programme index do not take part.
    bool operator==(const ContentState& o) const {
        return status == o.status && source == o.source && movieCategories == o.movieCategories &&
               seriesCategories == o.seriesCategories && channelCategories == o.channelCategories &&
               movies == o.movies && series == o.series && channels == o.channels &&
               selectedChannelCategoryIndex == o.selectedChannelCategoryIndex &&
               selectedChannelIndex == o.selectedChannelIndex;
    }
};

}  // namespace orvane
