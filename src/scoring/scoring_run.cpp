// The scoring run over the current round without a screen: both checks over every board, then
// scoring, summing and the results files.
#include "scoring/scoring_run.h"

#include <algorithm>

#include "scoring/board_scoring.h"
#include "scoring/checks.h"
#include "scoring/results_file.h"

namespace turnaj {

QuietScoring scoreRoundQuietly(Files& files, const Clock& clock, Tournament& t, ScoringState& s) {
  QuietScoring q;
  const int boards = std::min<int>(t.boards(), kMaxBoards);
  // Every board through the player-twice check before any through the completeness check.
  for (auto find : {findDuplicatePlayer, findIncompleteLine}) {
    for (int b = 1; b <= boards; ++b) {
      q.fault = find(t, b);
      if (q.fault) {
        q.faultBoard = b;
        return q;
      }
    }
  }
  for (int b = 1; b <= boards; ++b) {
    if (scoreBoardInPlace(t, b) == ScoreOutcome::oddSides) {
      q.oddSidesBoard = b;
      return q;
    }
  }
  const SummedTotals summed = sumTotals(files, t, s);
  if (s.corrections.readFailed) {
    q.failure = summed.loaded.ok()
                    ? StorageOutcome{StorageFailure::readFailed, s.corrections.fileName}
                    : summed.loaded;
    return q;
  }
  if (!summed.loaded.ok()) q.notices.push_back(summed.loaded);
  if (summed.correctionsChanged) {
    if (summed.saved.failure == StorageFailure::writeFailed) {
      q.failure = summed.saved;
      return q;
    }
    if (summed.saved.ok()) q.written.push_back(s.corrections.fileName);
  }
  q.failure = writeResultsFiles(files, clock, t, s.totals);
  if (q.failure.ok()) {
    q.written.push_back(matchpointFileName(t, t.currentRound));
    q.written.push_back(impFileName(t, t.currentRound));
  }
  return q;
}

}  // namespace turnaj
