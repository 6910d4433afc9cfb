#pragma once
// The scoring run over the current round: checks, scoring, totals, average-plus rule,
// corrections, results files.
#include <optional>
#include <string>
#include <vector>

#include "core/storage_outcome.h"
#include "core/tournament.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "scoring/checks.h"
#include "scoring/session_totals.h"

namespace turnaj {

// The scoring run of a run without a terminal: the same checks in the same order, then the same
// scoring, totals, corrections and results files, with nothing shown. Nothing at all is written
// when a check fails.
struct QuietScoring {
  std::optional<CheckFault> fault;  // the first fault of the checks, on faultBoard
  int faultBoard = 0;
  int oddSidesBoard = 0;  // a board with an odd number of results, which cannot be scored
  // What reading the corrections file had to tell that did not stop the run (bad lines).
  std::vector<StorageOutcome> notices;
  StorageOutcome failure;  // a file that could not be read or written: the run stopped there
  std::vector<std::string> written;  // the files written, in order

  bool ok() const { return !fault && oddSidesBoard == 0 && failure.ok(); }
};
QuietScoring scoreRoundQuietly(Files& files, const Clock& clock, Tournament& t, ScoringState& s);

}  // namespace turnaj
