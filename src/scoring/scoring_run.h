#pragma once
// The scoring run over the current round: checks, scoring, totals, average-plus rule,
// corrections, results files. One run for the screen and for the runs without one; what each
// shows of it is its observer's.
#include <cstdint>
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

// The stages of the run, in their order; done when the results files are written.
enum class ScoringStage : std::uint8_t {
  duplicateCheck,
  completenessCheck,
  topping,
  summing,
  writing,
  done,
};

// What the run tells as it goes. Every call does nothing unless overridden: the run behind
// --publish tells nobody and reads the outcome.
class ScoringObserver {
 public:
  ScoringObserver() = default;
  ScoringObserver(const ScoringObserver&) = delete;
  ScoringObserver& operator=(const ScoringObserver&) = delete;
  virtual ~ScoringObserver() = default;

  virtual void stageBegins(ScoringStage /*stage*/) {}
  // A board of the checks or of the topping, before it is handled.
  virtual void boardBegins(ScoringStage /*stage*/, int /*board*/) {}
  // The first fault of the checks: the run ends without scoring anything.
  virtual void checkFailed(int /*board*/, const CheckFault& /*fault*/) {}
  // A board with an odd number of results: the run ends at it.
  virtual void oddBoard(int /*board*/) {}
  // Reading the corrections file, saving the corrections the average-plus rule changed,
  // writing the results files: each outcome as it comes, the ok ones too.
  virtual void storageDone(const StorageOutcome& /*outcome*/) {}
  // The corrections the average-plus rule changed could not be written: whether the results
  // files are written all the same.
  virtual bool goOnWithoutSavedCorrections() { return false; }
};

struct ScoringOutcome {
  std::optional<CheckFault> fault;  // the first fault of the checks, on faultBoard
  int faultBoard = 0;
  int oddSidesBoard = 0;  // a board with an odd number of results, which cannot be scored
  // What reading the corrections file had to tell that did not stop the run (bad lines).
  std::vector<StorageOutcome> notices;
  StorageOutcome failure;  // a file that could not be read or written: the run stopped there
  std::vector<std::string> written;  // the files written, in order

  bool ok() const { return !fault && oddSidesBoard == 0 && failure.ok(); }
};

// Both checks over every board (every board through the player-twice check before any through
// the completeness check), then scoring, totals with the corrections and the results files.
// Nothing at all is written when a check fails.
ScoringOutcome scoreRound(Files& files, const Clock& clock, Tournament& t, ScoringState& s,
                          ScoringObserver& observer);
// The run with nobody told.
ScoringOutcome scoreRoundQuietly(Files& files, const Clock& clock, Tournament& t, ScoringState& s);

}  // namespace turnaj
