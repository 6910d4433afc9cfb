#pragma once
// The session totals of the current round with its corrections, rebuilt from scratch on every
// scoring run.
#include "core/storage_outcome.h"
#include "core/tournament.h"
#include "platform/files.h"
#include "scoring/corrections.h"
#include "scoring/totals.h"

namespace turnaj {

// What the scoring runs keep between them: the totals of the last run and the corrections.
struct ScoringState {
  ContestantTotals totals{};
  Corrections corrections;
};

// Pure totals over the scored travellers (no corrections): step 3 of summing.
void sumBoardResults(const Tournament& t, ContestantTotals& totals);
// Adds the current round's corrections and forms the means.
void finishTotals(const Tournament& t, ContestantTotals& totals, const Corrections& c);
// The session totals with the corrections: the sums, the corrections file read, the
// average-plus rule (the file saved when the rule changed the corrections), the means.
struct SummedTotals {
  StorageOutcome loaded;  // reading the corrections file
  bool correctionsChanged = false;
  StorageOutcome saved;  // saving them, when the rule changed them
};
SummedTotals sumTotals(Files& files, const Tournament& t, ScoringState& s);

}  // namespace turnaj
