/*
 * Finds the current box's row and derives the progress figures from it and the row before.
 */
#include "game/ui/StarBoxProgress.h"

#include "game/tables/TDStarBoxConfigTable.h"

#include <algorithm>

namespace Fenmark::Game {

// With Counts 10 and 25, the second box and 18 stars give remaining 7, step 15 and value 8. At 30
// stars remaining is -5, and value stops at the full 15.
StarBoxProgress StarBoxProgress::Compute(int currentStarBoxID, int currentStarCount) {
    StarBoxProgress progress;
    const auto& rows = TDStarBoxConfigTable::dataList();
    const auto box = std::find_if(rows.begin(), rows.end(),
                                  [currentStarBoxID](const TDStarBoxConfig& row) { return row.iD() == currentStarBoxID; });
    if (box == rows.end()) return progress;
    progress.hasBox = true;
    progress.remaining = box->count() - currentStarCount;
    // The box before is the table's previous row: ids need not run without gaps.
    progress.step = box == rows.begin() ? box->count() : box->count() - std::prev(box)->count();
    progress.value = progress.step - std::max(progress.remaining, 0);
    return progress;
}

}  // namespace Fenmark::Game
