// The scoring run over the current round: both checks over every board, then scoring, summing
// and the results files, telling its observer as it goes.
#include "scoring/scoring_run.h"

#include <algorithm>

#include "scoring/board_scoring.h"
#include "scoring/checks.h"
#include "scoring/results_file.h"

namespace turnaj {

namespace {

using BoardCheck = std::optional<CheckFault> (*)(const Tournament&, int);

struct CheckStage {
  ScoringStage stage;
  BoardCheck find;
};

// scoreRound takes one entry over every board before it starts the next, so the order here decides
// which fault is reported when there are several.
constexpr CheckStage kChecks[] = {
    {ScoringStage::duplicateCheck, findDuplicatePlayer},
    {ScoringStage::completenessCheck, findIncompleteLine},
};

// The totals with the corrections; false when the run stops there.
bool sumWithCorrections(Files& files, const Tournament& t, ScoringState& s,
                        ScoringObserver& observer, ScoringOutcome& out) {
  // When the observer hears of the loading and saving, both are already done and the totals in s
  // are final. Its answer below decides only whether the run goes on to the results files.
  const SummedTotals summed = sumTotals(files, t, s);
  observer.storageDone(summed.loaded);
  if (summed.correctionsChanged) observer.storageDone(summed.saved);
  // Without the director's corrections the totals would be wrong.
  if (s.corrections.readFailed) {
    // The readFailed flag decides here, not the outcome of the load. If loaded is ok while the
    // flag stands, a failure naming the corrections file is made, so that the run cannot count as
    // ok.
    out.failure = summed.loaded.ok()
                      ? StorageOutcome{StorageFailure::readFailed, s.corrections.fileName}
                      : summed.loaded;
    return false;
  }
  // A load with something to tell, but without readFailed, is only a notice and the run goes on.
  if (!summed.loaded.ok()) out.notices.push_back(summed.loaded);
  if (summed.correctionsChanged) {
    // The base observer answers false, so scoreRoundQuietly stops here after a failed write.
    if (summed.saved.failure == StorageFailure::writeFailed &&
        !observer.goOnWithoutSavedCorrections()) {
      out.failure = summed.saved;
      return false;
    }
    if (summed.saved.ok()) out.written.push_back(s.corrections.fileName);
  }
  return true;
}

}  // namespace

ScoringOutcome scoreRound(Files& files, const Clock& clock, Tournament& t, ScoringState& s,
                          ScoringObserver& observer) {
  ScoringOutcome out;
  const int boards = std::min<int>(t.boards(), kMaxBoards);
  for (const CheckStage& check : kChecks) {
    observer.stageBegins(check.stage);
    for (int b = 1; b <= boards; ++b) {
      observer.boardBegins(check.stage, b);
      // Overwritten for each board and empty after one without a fault, so the loops run to their
      // end only if no check finds anything.
      out.fault = check.find(t, b);
      if (out.fault) {
        out.faultBoard = b;
        observer.checkFailed(b, *out.fault);
        return out;
      }
    }
  }

  observer.stageBegins(ScoringStage::topping);
  for (int b = 1; b <= boards; ++b) {
    observer.boardBegins(ScoringStage::topping, b);
    // Boards before an odd one have already been through the scoring when the run stops; the
    // totals in s and the results files are not touched then.
    if (scoreBoardInPlace(t, b) == ScoreOutcome::oddSides) {
      out.oddSidesBoard = b;
      observer.oddBoard(b);
      return out;
    }
  }

  observer.stageBegins(ScoringStage::summing);
  if (!sumWithCorrections(files, t, s, observer, out)) return out;

  observer.stageBegins(ScoringStage::writing);
  out.failure = writeResultsFiles(files, clock, t, s.totals);
  observer.storageDone(out.failure);
  if (!out.failure.ok()) return out;
  out.written.push_back(matchpointFileName(t, t.currentRound));
  out.written.push_back(impFileName(t, t.currentRound));
  observer.stageBegins(ScoringStage::done);
  return out;
}

ScoringOutcome scoreRoundQuietly(Files& files, const Clock& clock, Tournament& t, ScoringState& s) {
  ScoringObserver nobody;
  return scoreRound(files, clock, t, s, nobody);
}

}  // namespace turnaj
