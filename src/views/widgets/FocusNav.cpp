/*
 * Computes the next position for an arrow key from the row sizes alone; it keeps no state of its
 * own.
 */
#include "FocusNav.h"

namespace orvane {

// A row out of range counts as size 0, so Left and Right leave it unchanged. Example: with sizes
// {3,0,5} and from {0,2}, Right stays at {0,2} and Down skips the empty row to {2,0}.
FocusNav::Pos FocusNav::move(const QList<int>& rowSizes, Pos from, AppKey key) {
    const int rows = int(rowSizes.size());
    const int size = from.row >= 0 && from.row < rows ? rowSizes[from.row] : 0;
    switch (key) {
        case AppKey::Left:
        case AppKey::Right:
            if (size == 0) return from;
            if (from.index < 0) return {from.row, 0};
            if (key == AppKey::Left) return {from.row, qMax(from.index - 1, 0)};
            return {from.row, qMin(from.index + 1, size - 1)};
        case AppKey::Down:
            for (int r = from.row + 1; r < rows; ++r)
                if (rowSizes[r] > 0) return {r, 0};
            return from;
        case AppKey::Up:
            // qMin clamps a row past the end, so Up from row 7 with three rows starts looking at
            // row 2.
            for (int r = qMin(from.row, rows) - 1; r >= 0; --r)
                if (rowSizes[r] > 0) return {r, 0};
            return from;
        default:
            return from;
    }
}

}  // namespace orvane
