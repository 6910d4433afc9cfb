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
#include "scoring/corrections.h"
#include "scoring/totals.h"

namespace turnaj {

struct ScoringState {
  ContestantTotals totals{};
  Corrections corrections;
};

// Pure totals over the scored travellers (no corrections): step 3 of summing.
void sumBoardResults(const Tournament& t, ContestantTotals& totals);
// Average-plus rule on raw sums: removes and re-adds the automatic corrections of the
// current round; returns true when it added any (the caller saves the file).
bool applyAveragePlusPure(const Tournament& t, ContestantTotals& totals, Corrections& c);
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

// Results files: base name + ".VY" / ".IV" + round.
std::string matchpointFileName(const Tournament& t, int round);
std::string impFileName(const Tournament& t, int round);
std::string formatMatchpointFile(const Tournament& t, const ContestantTotals& totals,
                                 DateTime when);
std::string formatImpFile(const Tournament& t, const ContestantTotals& totals, DateTime when);
// Writes both files of the current round; the first that fails ends the writing.
StorageOutcome writeResultsFiles(Files& files, const Clock& clock, const Tournament& t,
                                 const ContestantTotals& totals);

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
