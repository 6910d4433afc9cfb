#pragma once
// The average-plus rule: a contestant who did better than 60% (or 3 IMPs) on the boards it
// played would lose by an adjusted 60%; an automatic correction lifts each such board to the
// contestant's own mean.
#include "core/tournament.h"
#include "scoring/corrections.h"
#include "scoring/totals.h"

namespace turnaj {

// The rule on raw sums: removes and re-adds the automatic corrections of the current round;
// returns true when it added any (the caller saves the file).
bool applyAveragePlusPure(const Tournament& t, ContestantTotals& totals, Corrections& c);

}  // namespace turnaj
