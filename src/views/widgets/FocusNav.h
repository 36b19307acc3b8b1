#pragma once

#include "AppKey.h"

#include <QList>

namespace orvane {

// Arrow moves over stacked rows of items: stop at the ends of a row, Left/Right from nothing
// focus the first item, Up/Down go to the first item of the nearest non-empty row.
struct FocusNav {
    struct Pos {
        int row = 0;
        int index = -1;
        bool operator==(const Pos&) const = default;
    };
    static Pos move(const QList<int>& rowSizes, Pos from, AppKey key);
};

}  // namespace orvane
