/*
 * Keeps at most one file lock, together with the name it was taken for, so asking again for the
 * same file succeeds at once.
 */
#include "core/tournament_lock.h"

namespace turnaj {

StorageOutcome TournamentLock::take(Files& files, const std::string& fileName) {
  if (holds(fileName)) return {};
  // Let go before the new attempt, so after a refusal or failure no lock is held.
  release();
  LockAttempt attempt = files.lockFile(fileName);
  switch (attempt.result) {
    case LockAttempt::Result::taken:
      lock_ = std::move(attempt.lock);
      fileName_ = fileName;
      return {};
    case LockAttempt::Result::heldElsewhere:
      return {StorageFailure::heldElsewhere, fileName};
    case LockAttempt::Result::failed:
      break;
  }
  return {StorageFailure::readFailed, fileName, 0, attempt.error};
}

void TournamentLock::release() {
  lock_.reset();
  fileName_.clear();
}

}  // namespace turnaj
