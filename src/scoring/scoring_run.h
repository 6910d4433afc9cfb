#pragma once
// The scoring run over the current round: checks, scoring, totals, average-plus rule,
// corrections, results files.
#include <string>

#include "core/storage_outcome.h"
#include "core/tournament.h"
#include "entry/entry_screen.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "scoring/corrections.h"
#include "scoring/totals.h"
#include "ui/ui.h"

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
void sumSessionTotals(Ui& ui, Files& files, const Tournament& t, ScoringState& s);

// Results files: base name + ".VY" / ".IV" + round.
std::string matchpointFileName(const Tournament& t, int round);
std::string impFileName(const Tournament& t, int round);
std::string formatMatchpointFile(const Tournament& t, const ContestantTotals& totals,
                                 DateTime when);
std::string formatImpFile(const Tournament& t, const ContestantTotals& totals, DateTime when);
// Writes both files of the current round; the first that fails ends the writing.
StorageOutcome writeResultsFiles(Files& files, const Clock& clock, const Tournament& t,
                                 const ContestantTotals& totals);

// True when the totals and results files are fresh; false when a check failed and the entry
// screen has been shown, or a results file could not be written.
bool scoringRun(Ui& ui, Files& files, const Clock& clock, Tournament& t, ScoringState& s,
                const PrintBoardHook& printBoard = {});

}  // namespace turnaj
